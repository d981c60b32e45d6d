// SPDX-License-Identifier: GPL-3.0-or-later
// The form: its controls and handlers over one game, and the window's own state: the selection,
// the pointer, the mode and the analysis. The parts that draw on it, guard it, make puzzles for
// it and help the player build on this header; the form holds them by their own.
#ifndef VAKKOOR_WINDOW_FORM_H
#define VAKKOOR_WINDOW_FORM_H

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis.h"
#include "analysis_run.h"
#include "desktop.h"
#include "game.h"
#include "picture_doubts.h"
#include "step_marks.h"

namespace vakkoor {

class BoardScreen;
class CommandGuard;
class GameClock;
class GameKeeper;
class GameRecord;
class NewPuzzle;
class PlayHelp;
class TPaintBox;

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // args are the command line, the program's own name first.
    TForm1(Desktop& desktop, const std::vector<std::string>& args);
    ~TForm1() override;

    TPaintBox* PaintBox1 = nullptr;
    QPushButton* clearBtn = nullptr;
    QLabel* msglabel = nullptr;
    QCheckBox* optionbox = nullptr;
    QPushButton* orgBtn = nullptr;
    QPushButton* solveBtn = nullptr;
    QPushButton* userBtn = nullptr;
    TPaintBox* morvel = nullptr;
    TFileDialog OpenDialog1;
    TFileDialog SaveDialog1;
    QPushButton* openBtn = nullptr;
    QPushButton* saveBtn = nullptr;
    QPushButton* helpBtn = nullptr;
    QPushButton* recalcbutton = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    TPaintBox* selectbox = nullptr;

    Desktop& desktop;
    // Every command of the window with its key; see commands.h.
    QMenu* commandMenu = nullptr;

    // The puzzle in play; every change of it is one of its operations.
    Game game;
    // The step-by-step analysis of the game's board, and the run of it that analyse mode
    // shows through boardScreen and drives with the space bar and escape.
    Analysis analysis{game.board()};
    std::unique_ptr<BoardScreen> boardScreen;
    std::unique_ptr<AnalysisRun> analysisRun;
    // The selected cell, and the cell and option under the pointer; 0 for none.
    std::uint8_t selCell = 0;
    std::uint8_t hoverCell = 0;
    std::uint8_t hoverOption = 0;
    Mode mode = Mode::modeNew;
    // "nieuwe puzzel": the puzzle being made, the level chosen last and what makes them.
    std::unique_ptr<NewPuzzle> newPuzzle;
    // The game kept for the next session, and the one the last session kept.
    std::unique_ptr<GameKeeper> gameKeeper;
    // The marks an analysis step or a tip drew over each cell, until the cell is painted again.
    StepMarksShown stepMarks;
    // "tip", "fouten tonen" and "markeren": help while playing, drawn over the board.
    std::unique_ptr<PlayHelp> playHelp;
    // The cells of the last puzzle read from a picture that the player should check.
    PictureDoubts pictureDoubts;
    // Asked before every command, whichever way it comes; see command_guard.h.
    std::unique_ptr<CommandGuard> commandGuard;
    // The solved games of every window, in the data folder.
    std::unique_ptr<GameRecord> gameRecord;
    // The time spent on the puzzle, and the pause; see game_clock.h.
    std::unique_ptr<GameClock> gameClock;

    // Called after every operation on the game: the help while playing brought up to date, the
    // board repainted, a screen reader told of every cell whose name changed, and the caption
    // from the game's label.
    void boardChanged();
    // What the parts ask of one another through the form, so that none needs another's header:
    // the colours that help while playing gives a cell, whether a puzzle is being made, and the
    // notices a screen reader gets of a painted cell, the selection and the mode.
    QColor cellBackground(std::uint8_t nr) const;
    QColor cellTextColour(std::uint8_t nr, const QColor& plain) const;
    bool shownWrong(std::uint8_t nr) const;
    std::uint8_t shownTakenOut(std::uint8_t nr) const;
    bool tintsShown() const;
    bool puzzleBeingMade() const;
    void hideTip();
    void tipTaken();
    void cellRepainted(std::uint8_t nr);
    void selectionRepainted();
    void modeSwitched(Mode oldMode);

    // After an operation that put a new puzzle on the board (opened, pasted, dropped, the next of
    // a collection or a new one): it is shown in play mode with cell 1 selected.
    void puzzleReplaced();

    void FormPaint(QPainter& painter);
    void PaintBox1Paint();
    void clearBtnClick();
    void PaintBox1MouseDown(Qt::MouseButton button, int X, int Y);
    void PaintBox1MouseMove(int X, int Y);
    // The board's own keys: the arrows, space, Backspace, Delete and Escape.
    void FormKeyDown(Qt::Key key);
    // The digits typed.
    void FormKeyPress(char key);
    // Alt+1 ... Alt+9: option d of the selected cell out, or back in, as the mouse does it.
    void toggleOption(std::uint8_t d);
    void FormCreate(const std::vector<std::string>& args);
    void optionboxClick();
    void solveBtnClick();
    void orgBtnClick();
    void userBtnClick();
    void openBtnClick();
    void saveBtnClick();
    void helpBtnClick();
    void FormClose();
    void morvelClick();
    void recalcbuttonClick();
    void selectboxPaint(QPainter& painter);
    void selectboxMouseDown(Qt::MouseButton button, int X, int Y);

    // "ongedaan maken" and "opnieuw doen": one step of the history back or forth.
    void undoChange();
    void redoChange();

    // Puzzles in and out: the clipboard's text as a puzzle, the puzzle's givens (or every
    // digit) onto the clipboard as an 81-character line, and the next (step 1) or previous
    // (step -1) puzzle of the collection last opened.
    void pastePuzzle();
    void copyPuzzle(bool everyDigit);
    void showCollectionPuzzle(int step);

    void setMessage(const QString& text);
    void showCommandMenu(const QPoint& globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A dropped file is opened, dropped text pasted.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QMenu* makeCommandMenu();
    QPoint menuPlaceForKeys() const;
};

}  // namespace vakkoor

#endif
