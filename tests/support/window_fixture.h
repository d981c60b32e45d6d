// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh window for each window test, driven by real key and mouse events, with a desktop that
// answers the dialogs and records what the window asked of it.
#ifndef VAKKOOR_TESTS_WINDOW_FIXTURE_H
#define VAKKOOR_TESTS_WINDOW_FIXTURE_H

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMimeData>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "short_names.h"

namespace vakkoor::testing {

class FakeDesktop : public Desktop {
  public:
    struct Shown {
        QString title;
        QString filter;
        QString defaultSuffix;
        bool forSaving;
        QString startFolder;
        QString offered;  // the name filled in, without its folder
    };

    bool execute(QWidget* parent, TFileDialog& dialog, const QString& startFolder,
                 const QString& offeredName) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    // Records the question and gives the next of choices.
    int ask(QWidget* parent, const QString& title, const QString& question,
            const QStringList& choices) override;
    bool openUrl(const QUrl& address) override;
    // Prints to the next PDF file of printFiles, set as the printer's output.
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    QString dataFolder() override;
    std::chrono::milliseconds monotonicTime() override { return now; }

    std::deque<QString> answers;  // full names the user chooses in turn; empty: cancel
    // Runs while a file dialog shows, before its answer, as whatever the user does meanwhile.
    std::function<void()> whileShown;
    bool opensPages = true;  // false: as a desktop without a program for web pages
    std::vector<Shown> dialogs;
    QStringList errors;
    QStringList questions;
    std::deque<int> choices;  // the user's answers to the questions in turn; empty: cancel
    std::vector<QUrl> opened;
    std::deque<QString> printFiles;  // PDF files chosen in the print dialog in turn; empty: cancel
    int printDialogs = 0;
    // The data folder: a fresh one of the test's own unless a test names another.
    QTemporaryDir ownDataFolder;
    QString dataFolderPath = ownDataFolder.path();
    // The clock the window's time is measured by: it moves only when a test moves it.
    std::chrono::milliseconds now{1000000};
};

class AnalysisScript;

class WindowTest {
  public:
    // args: the command line after the program's name; dataFolder: where the game is kept
    // between sessions, empty for a fresh folder of the test's own.
    explicit WindowTest(const std::vector<std::string>& args = {},
                        const QString& dataFolder = QString());

    FakeDesktop desktop;
    std::unique_ptr<TForm1> form;
    // Fails the test and stops an analysis that waits with no script to answer it.
    QTimer unansweredWaits;
    // The script alive now, which answers the analysis' waits after every input of this test.
    AnalysisScript* script = nullptr;

    // Puts a puzzle line on the board as givens with fresh options and a fresh solver, and shows
    // it; the label, the history and the collection stay.
    void load(const std::string& line);
    // Gives the game the label of a file of that name, as a save under it does.
    void labelAs(const std::string& fileName);

    // The game's cell nr, to look at or to set up by hand.
    TCell& cell(std::uint8_t nr) const;
    // The 81 digits of the board in cell order, "0" for an empty cell.
    std::string digits() const;
    // The 81-character line of the givens, "." for every other cell.
    std::string givens() const;

    void press(Qt::Key key);
    void type(char ch);
    void click(QWidget* control);
    // Moves the pointer to option d of cell nr (or to the cell's corner for d = 0) and clicks.
    void hover(std::uint8_t nr, std::uint8_t d = 0);
    void clickCell(std::uint8_t nr, std::uint8_t d = 0, Qt::MouseButton button = Qt::LeftButton);
    void chooseMode(Mode m);
    void showOptions(bool shown);
    // Drags data onto the board and drops it there.
    void drop(QMimeData& data);
    // Asks for an action (QAccessibleActionInterface's pressAction(), toggleAction(), ...) of
    // control, or of its accessible child at index, as a screen reader does.
    void accessibleAction(QWidget* control, const QString& action, int child = -1);
    // Triggers the menu's entry for the command of that text, as a screen reader can.
    void triggerMenuEntry(const QString& text);

    QString message() const;
    QString caption() const;
    QColor pixel(int x, int y) const;  // of the board's canvas, top-left device pixel
    // True when some pixel of area on the board's canvas has exactly colour.
    bool shows(const QRect& area, const QColor& colour) const;
    // True when the one-pixel outline x1..x2-1, y1..y2-1 has colour all round.
    bool outlined(int x1, int y1, int x2, int y2, const QColor& colour) const;

  private:
    // After every input: a script alive answers the waits of an analysis it started.
    void answerWaits();
};

// The colour of the logical pixel x, y of a picture of the screen (its top-left device pixel).
QColor logicalPixel(const QImage& image, int x, int y);

// Where option d's 12 x 16 frame stands: its left and top edge.
QPoint optionFrame(std::uint8_t nr, std::uint8_t d);

using Option = std::pair<std::uint8_t, std::uint8_t>;  // cell, digit

// The options framed in colour on the board's canvas.
std::set<Option> framedOptions(const WindowTest& w, const QColor& colour);

// The entry of the command menu with that text, the key column left aside; nullptr for none.
QAction* menuEntry(const WindowTest& w, const QString& text);

// Runs the actions in turn, each when the window's analysis waits for a key: right after the
// input that started it (the release of a key or a button, an input of the fixture's own), or
// at the next turn of the event loop. When they are used up while it still waits, it stops the
// analysis and notes the failure. Keeps the message shown at every wait.
class AnalysisScript {
  public:
    AnalysisScript(WindowTest& w, std::vector<std::function<void()>> actions);
    ~AnalysisScript();
    AnalysisScript(const AnalysisScript&) = delete;
    AnalysisScript& operator=(const AnalysisScript&) = delete;

    // Answers the waits until the analysis has ended.
    void play();

    QStringList messagesAtWaits;
    bool overran = false;  // the analysis waited for more than the actions

  private:
    WindowTest& w;
    std::vector<std::function<void()>> actions;
    std::size_t next = 0;
    bool playing = false;  // an action's own input comes back to play()
    QTimer timer;
    std::unique_ptr<QObject> releaseWatch;
};

}  // namespace vakkoor::testing

#endif
