// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the form with its controls and handlers, the board painting, the modes, the
// mouse and keyboard, the command buttons and the file commands.
#ifndef VAKKOOR_WINDOW_UNIT1_H
#define VAKKOOR_WINDOW_UNIT1_H

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "board_ops.h"
#include "desktop.h"
#include "drawing.h"
#include "history.h"
#include "io_unit.h"
#include "paint_box.h"

namespace vakkoor {

extern std::uint8_t mode;  // modeNew, modePlay or modeAnalyse

// Key codes of the keys the board answers to.
constexpr std::uint16_t vkBack = 8;
constexpr std::uint16_t vkEscape = 27;
constexpr std::uint16_t vkSpace = 32;
constexpr std::uint16_t vkLeft = 37;
constexpr std::uint16_t vkUp = 38;
constexpr std::uint16_t vkRight = 39;
constexpr std::uint16_t vkDown = 40;
constexpr std::uint16_t vkDelete = 46;

// Results of the file commands.
constexpr std::uint8_t frCancelled = 0;
constexpr std::uint8_t frDone = 1;
constexpr std::uint8_t frFailed = 2;

class TForm1 : public QWidget {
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
    QMenu* commandMenu;

    void FormPaint(QPainter& painter);
    void PaintBox1Paint();
    void clearBtnClick();
    void PaintBox1MouseDown(Qt::MouseButton button, int X, int Y);
    void PaintBox1MouseMove(int X, int Y);
    void PaintBox1MouseUp(Qt::MouseButton button, int X, int Y);
    void FormKeyDown(std::uint16_t key);
    void FormKeyPress(char key);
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

    // The window caption: "Vakkoor : " and the current file name.
    void showFileCaption();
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

extern TForm1* Form1;

// Board painting, on PaintBox1's canvas.
extern const std::uint8_t optionDX[10];  // entries 1..9
extern const std::uint8_t optionDY[10];
QRect cellRect(std::uint8_t nr);  // right and bottom exclusive
void fillCell(std::uint8_t nr, const QColor& c);
void drawCellContent(std::uint8_t nr);
void paintCell(std::uint8_t nr);
void paintBoard();
void paintGrid();
void frameCell(std::uint8_t nr, const QColor& c);
void selectCell(std::uint8_t nr);
void frameOption(std::uint8_t nr, std::uint8_t d, const QColor& c);
void crossOption(std::uint8_t nr, std::uint8_t d);
void redDigit(std::uint8_t nr, std::uint8_t d);

// Modes.
void setMode(std::uint8_t m);
QString modeCaption(std::uint8_t m);  // as the selector shows it
void drawModeMarker(QPainter& painter, int y);

// Pointer and keyboard.
std::uint8_t cellAt(std::int16_t X, std::int16_t Y);
void trackMouse(std::int16_t X, std::int16_t Y);
void nextCell();
void eraseDigit();
// False when the rules refuse d in nr; then nothing changes.
bool enterDigit(std::uint8_t nr, std::uint8_t d);
void addOption(std::uint8_t nr, std::uint8_t d);
void removeOption(std::uint8_t nr, std::uint8_t d);

// Files.
std::uint8_t saveGame();
std::uint8_t openGame();

// The undo history. The game as the window shows it now, file name and caption included.
GameState shownGame();

// Runs change, which changes the game, as one step of the history: a step only when the game
// changed, so that "ongedaan maken" puts back everything it changed. Returns what change
// returns. Every change a user makes goes through here; steps do not nest.
template <typename Change>
auto recordStep(Change change) {
    const GameState before = shownGame();
    if constexpr (std::is_void_v<decltype(change())>) {
        change();
        history.record(before, shownGame());
    } else {
        auto result = change();
        history.record(before, shownGame());
        return result;
    }
}

// A puzzle replaces the board, as one step that "ongedaan maken" takes back whole: image goes
// onto the board, fileName := name and the caption shows it, the solver starts afresh, play mode
// with cell 1 selected, the options follow the digits and the board is repainted. This is what
// "openen" does with a file it read; every other way of getting a puzzle in (paste, drop, the
// next puzzle of a collection, a generated one) calls it after its own refusals, e.g. those of
// "openen" while the analysis has the board.
void replacePuzzle(const PuzzleImage& image, const std::string& name);

// The addresses that "help" and the logo open.
QUrl helpAddress();
QUrl homeAddress();

}  // namespace vakkoor

#endif
