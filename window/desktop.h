// SPDX-License-Identifier: GPL-3.0-or-later
// What the window asks of the desktop: file dialogs, message boxes, the browser, the print dialog,
// the folder for the program's own data and the time of a monotonic clock. Tests answer in the
// desktop's place, so that no modal window ever opens under them and nothing is written outside
// their own folders.
#ifndef VAKKOOR_WINDOW_DESKTOP_H
#define VAKKOOR_WINDOW_DESKTOP_H

#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>

class QPrinter;
class QWidget;

namespace vakkoor {

// A file dialog's settings, and the full name chosen in it the last time.
struct TFileDialog {
    QString title;
    QString filter;         // entries "description (patterns)" separated by ";;"
    QString defaultSuffix;  // appended to a typed name without one; empty: none
    bool forSaving = false;
    QString fileName;  // the full name chosen last; empty before the first choice
};

class Desktop {
  public:
    virtual ~Desktop() = default;

    // Shows the dialog in startFolder with offeredName (no folder; empty: none) filled in; on a
    // choice stores the full name in dialog.fileName and answers true. A dialog for saving asks
    // before it replaces a file.
    virtual bool execute(QWidget* parent, TFileDialog& dialog, const QString& startFolder,
                         const QString& offeredName) = 0;
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
    // Asks question with one button for each of choices and one to cancel; answers the index of
    // the choice, -1 when the user cancels or closes the question.
    virtual int ask(QWidget* parent, const QString& title, const QString& question,
                    const QStringList& choices) = 0;
    // Opens the address in the desktop's program for it; false when no program opened it.
    virtual bool openUrl(const QUrl& address) = 0;
    // Shows the print dialog for printer; true when the user chose to print.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // The folder where the program keeps its own files, such as the game of the last session.
    virtual QString dataFolder() = 0;
    // A clock that never goes back and stands still while the machine sleeps.
    virtual std::chrono::milliseconds monotonicTime() = 0;
};

// The real desktop: Qt's dialogs and message box, the default browser, and the user's data
// folder.
class QtDesktop : public Desktop {
  public:
    bool execute(QWidget* parent, TFileDialog& dialog, const QString& startFolder,
                 const QString& offeredName) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    int ask(QWidget* parent, const QString& title, const QString& question,
            const QStringList& choices) override;
    bool openUrl(const QUrl& address) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    QString dataFolder() override;
    std::chrono::milliseconds monotonicTime() override;
};

}  // namespace vakkoor

#endif
