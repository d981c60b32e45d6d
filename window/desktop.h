// SPDX-License-Identifier: GPL-3.0-or-later
// What the window asks of the desktop: file dialogs, message boxes and the browser. Tests answer
// in the desktop's place, so that no modal window ever opens under them.
#ifndef VAKKOOR_WINDOW_DESKTOP_H
#define VAKKOOR_WINDOW_DESKTOP_H

#include <QString>
#include <QUrl>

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
    // Opens the address in the desktop's program for it; false when no program opened it.
    virtual bool openUrl(const QUrl& address) = 0;
};

// The real desktop: Qt's dialogs and message box, and the default browser.
class QtDesktop : public Desktop {
  public:
    bool execute(QWidget* parent, TFileDialog& dialog, const QString& startFolder,
                 const QString& offeredName) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    bool openUrl(const QUrl& address) override;
};

}  // namespace vakkoor

#endif
