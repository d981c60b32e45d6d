// SPDX-License-Identifier: GPL-3.0-or-later
// The keys, the digits and the mouse on the board, in new-game and play mode.
#include <QTest>

#include "game_unit.h"
#include "puzzles.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// Line 1 of norvig_easy50.txt; cell 1 is empty, cell 3 holds a given 3.
std::string easyPuzzle() {
    return readCollection("norvig_easy50.txt").front();
}

// An option's frame is drawn in red under the pointer and in white otherwise, so asking for white
// checks that an earlier frame was erased.
bool frameShown(const WindowTest& w, std::uint8_t nr, std::uint8_t d, const QColor& colour) {
    const QPoint f = optionFrame(nr, d);
    return w.outlined(f.x(), f.y(), f.x() + 12, f.y() + 16, colour);
}

// The frame is three pixels thick, checked as three nested rings: from 0 to 61 at the outside,
// then 1 to 60 and 2 to 59, counted from the cell's corner.
bool cellFramed(const WindowTest& w, std::uint8_t nr, const QColor& colour) {
    const QRect r = cellRect(nr);
    for (int i = 0; i < 3; ++i) {
        if (!w.outlined(r.left() + i, r.top() + i, r.left() + 61 - i, r.top() + 61 - i, colour)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The tests send keys, clicks and mouse moves to a fresh window and read back the selection, the
// cells and the colours drawn. Cells are numbered from 1 to 81 along the rows, and typing a digit
// that is accepted moves the selection on by one, so several tests click a cell again before the
// next key. What a key or button does depends on the mode: in new-game mode digits become givens,
// in play mode the player's. Whether the options are shown matters as well, since hidden ones can
// be neither clicked nor put back.
class WindowInputTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Up and Down move by nine and wrap within the column: 5 - 9 = -4, and 81 more gives 77. Left
    // and Right run on from row to row and join cell 81 to cell 1. Space and Backspace do the same
    // as Right and Left, while Escape and letters move nothing.
    void keysMoveTheSelectionAndWrap_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        const struct {
            const char* name;
            int from;
            Qt::Key key;
            int to;
        } cases[] = {
            {"up from 5", 5, Qt::Key_Up, 77},           {"down from 77", 77, Qt::Key_Down, 5},
            {"up from 20", 20, Qt::Key_Up, 11},         {"down from 20", 20, Qt::Key_Down, 29},
            {"left from 10", 10, Qt::Key_Left, 9},      {"left from 1", 1, Qt::Key_Left, 81},
            {"right from 81", 81, Qt::Key_Right, 1},    {"right from 9", 9, Qt::Key_Right, 10},
            {"space from 9", 9, Qt::Key_Space, 10},     {"space from 81", 81, Qt::Key_Space, 1},
            {"back from 10", 10, Qt::Key_Backspace, 9}, {"back from 1", 1, Qt::Key_Backspace, 81},
            {"escape", 40, Qt::Key_Escape, 40},         {"letter", 40, Qt::Key_A, 40},
        };
        for (const auto& c : cases) {
            QTest::newRow(c.name) << c.from << int(c.key) << c.to;
        }
    }

    void keysMoveTheSelectionAndWrap() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        // The same table holds in both modes, each with a window of its own so that nothing
        // carries over.
        for (const Mode m : {modeNew, modePlay}) {
            WindowTest w;
            w.chooseMode(m);
            w.clickCell(static_cast<std::uint8_t>(from));
            QCOMPARE(w.form->selCell, from);
            w.press(static_cast<Qt::Key>(key));
            QCOMPARE(w.form->selCell, to);
            QCOMPARE(w.form->mode, m);
            QVERIFY(cellFramed(w, static_cast<std::uint8_t>(to), clOrange));
            // The cell left behind must lose its orange frame. When the key moves nothing it is
            // the selected cell itself, which has to stay orange.
            if (from != to) {
                QVERIFY(cellFramed(w, static_cast<std::uint8_t>(from), clWhite));
            }
        }
    }

    void digitsTypedInNewGameAreGiven() {
        WindowTest w;
        w.type('5');
        QCOMPARE(w.cell(1).digit, 5);
        QCOMPARE(w.cell(1).kind, ckGiven);
        QCOMPARE(w.form->selCell, 2);
        // A filled cell keeps its own digit as its single option.
        QCOMPARE(w.cell(1).options, digitMask(5));
        // These share a row, column or box with cell 1: 2 and 9 the row, 10, 19 and 73 the column.
        // Cell 40, in row 5 and column 4, shares none and keeps its 5.
        for (std::uint8_t nr : {2, 9, 10, 19, 73}) {
            QCOMPARE(w.cell(nr).options & digitMask(5), 0);
        }
        QVERIFY(w.cell(40).options & digitMask(5));
        QVERIFY(w.shows(cellRect(1), clMaroon));
        // Not an option here, not a digit key, or no digit at all: nothing happens.
        for (char ch : {'5', '0', 'a', ' '}) {
            // Selected anew for each character, so that each is tried on the same empty cell.
            w.clickCell(2);
            w.type(ch);
            QCOMPARE(w.cell(2).digit, 0);
        }
        QCOMPARE(w.message(), QStringLiteral("welkom bij de Vakkoor : "));
    }

    void digitsTypedInPlayAreThePlayers() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        w.type('4');  // cell 1 of the puzzle: 4 is an option
        QCOMPARE(w.cell(1).digit, 4);
        QCOMPARE(w.cell(1).kind, ckPlayer);
        QCOMPARE(w.message(), QStringLiteral("volgende zet..."));
        QVERIFY(w.shows(cellRect(1), clBlack));
        QVERIFY(!w.shows(cellRect(1), clMaroon));
        // A digit typed on a given or a player's digit does nothing.
        for (std::uint8_t nr : {1, 3}) {
            const TCell before = w.cell(nr);
            w.clickCell(nr);
            w.type('8');
            QCOMPARE(w.cell(nr).digit, before.digit);
            QCOMPARE(w.cell(nr).kind, before.kind);
        }
    }

    void theLastDigitSolvesTheGame() {
        WindowTest w;
        std::string solved =
            "483921657967345821251876493548132976729564138"
            "136798245372689514814253769695417382";
        // Index 80 is cell 81, the last one; its digit in the solution is 2.
        solved[80] = '.';
        w.load(solved);
        w.chooseMode(modePlay);
        // Loading and choosing the mode leave cell 1 selected, and Left wraps from there to cell
        // 81.
        w.press(Qt::Key_Left);
        w.type('2');
        QCOMPARE(w.cell(81).digit, 2);
        QCOMPARE(w.message(), QStringLiteral("spel opgelost"));
    }

    // Typing an option that was removed puts it back in the cell but places no digit. That takes
    // shown options; with them hidden the key is ignored.
    void typingARemovedOptionPutsItBack() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        w.showOptions(true);
        w.clickCell(1, 4, Qt::RightButton);
        QCOMPARE(w.cell(1).options & digitMask(4), 0);
        QCOMPARE(w.form->selCell, 1);
        QVERIFY(!w.shows(QRect(optionFrame(1, 4), QSize(12, 16)), clGrey));
        w.type('4');
        QVERIFY(w.cell(1).options & digitMask(4));
        QCOMPARE(w.cell(1).digit, 0);
        QVERIFY(w.shows(QRect(optionFrame(1, 4), QSize(12, 16)), clGrey));
        // With the options hidden a digit that is not an option does nothing.
        w.clickCell(1, 4, Qt::RightButton);
        w.showOptions(false);
        w.clickCell(1);
        w.type('4');
        QCOMPARE(w.cell(1).options & digitMask(4), 0);
        // A digit the row forbids is put back all the same: the player decides.
        w.showOptions(true);
        // Cell 1 is still selected, as the ignored 4 did not move the selection. The 3 is
        // forbidden by the given 3 in cell 3, in the same row.
        w.type('3');
        QVERIFY(w.cell(1).options & digitMask(3));
    }

    void rightClickKeepsTheLastOption() {
        WindowTest w;
        w.chooseMode(modePlay);
        w.showOptions(true);
        // Set directly in the cell, so that 7 is the only option left and the right click has no
        // other to fall back on.
        w.cell(50).options = digitMask(7);
        w.clickCell(50, 7, Qt::RightButton);
        QCOMPARE(w.cell(50).options, digitMask(7));
        QCOMPARE(w.cell(50).digit, 0);
        // The refused removal still counts as a click on the cell and selects it.
        QCOMPARE(w.form->selCell, 50);
    }

    // In new-game mode clicking an option works like typing it: the digit becomes a given and the
    // selection moves on.
    void clickingAnOptionPlacesIt() {
        WindowTest w;
        w.load(easyPuzzle());
        w.showOptions(true);
        w.clickCell(1, 4);
        QCOMPARE(w.cell(1).digit, 4);
        QCOMPARE(w.cell(1).kind, ckGiven);
        QCOMPARE(w.form->selCell, 2);
        // New game: a right click places as well.
        w.clickCell(11, 2, Qt::RightButton);
        QCOMPARE(w.cell(11).digit, 2);
        QCOMPARE(w.form->selCell, 12);
        // Hidden options: a click only selects.
        w.showOptions(false);
        w.clickCell(20, 6);
        QCOMPARE(w.cell(20).digit, 0);
        QCOMPARE(w.form->selCell, 20);
    }

    void hoverFrameFollowsThePointer() {
        WindowTest w;
        w.showOptions(true);
        w.hover(41, 5);
        QVERIFY(frameShown(w, 41, 5, clRed));
        QCOMPARE(w.form->hoverCell, 41);
        QCOMPARE(w.form->hoverOption, 5);
        w.hover(41, 9);
        QVERIFY(frameShown(w, 41, 9, clRed));
        // The pointer stayed in the same cell, so the old frame has to be erased on a move between
        // options too, not only on leaving the cell.
        QVERIFY(frameShown(w, 41, 5, clWhite));
        // A given digit's cell has no options to hover.
        w.type('1');
        w.hover(1, 1);
        QCOMPARE(w.form->hoverCell, 1);
        // Zero stands for no option: the cell is found, but it is filled.
        QCOMPARE(w.form->hoverOption, 0);
        QVERIFY(frameShown(w, 41, 9, clWhite));
    }

    // Between the cells lie strips that belong to none. Along y = 30 cell 2 takes x from 70 to
    // 125, while 69 and 126 give 0. Points outside the board, such as -1 and 585, give 0 as well.
    void pointerPositionsOfTheCells() {
        const struct {
            int x;
            int y;
            int cell;
        } cases[] = {{64, 30, 0},    {65, 30, 0}, {69, 30, 0},  {70, 30, 2},   {125, 30, 2},
                     {126, 30, 0},   {30, 4, 0},  {30, 5, 1},   {584, 584, 0}, {583, 583, 0},
                     {575, 575, 81}, {-1, 30, 0}, {585, 30, 0}, {30, 70, 10}};
        for (const auto& c : cases) {
            QCOMPARE(cellAt(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y)),
                     c.cell);
        }
        WindowTest w;
        QTest::mouseMove(w.form->PaintBox1, QPoint(70, 30));
        QCOMPARE(w.form->hoverCell, 2);
        QTest::mouseClick(w.form->PaintBox1, Qt::LeftButton, {}, QPoint(70, 30));
        QCOMPARE(w.form->selCell, 2);
        QTest::mouseMove(w.form->PaintBox1, QPoint(126, 30));
        QCOMPARE(w.form->hoverCell, 0);
        // A click that hits no cell leaves the selection where it was, on cell 2.
        QTest::mouseClick(w.form->PaintBox1, Qt::LeftButton, {}, QPoint(126, 30));
        QCOMPARE(w.form->selCell, 2);
    }

    // Delete depends on the mode: in new-game mode it removes a given and works out the options
    // anew, in play mode it removes only the player's own digit.
    void deleteInEachMode() {
        WindowTest w;
        w.load(easyPuzzle());
        // New game: a given digit goes, and every hand-edited option comes back.
        w.chooseMode(modePlay);
        w.showOptions(true);
        // Removing options by hand belongs to play mode; in new-game mode a right click would
        // place the 4.
        w.clickCell(1, 4, Qt::RightButton);
        w.chooseMode(modeNew);
        w.clickCell(3);
        w.press(Qt::Key_Delete);
        QCOMPARE(w.cell(3).digit, 0);
        QCOMPARE(w.cell(3).kind, ckFree);
        QVERIFY(w.cell(1).options & digitMask(4));
        // The 3 was ruled out in cell 1 by the given just deleted from its row, so it becomes an
        // option again.
        QVERIFY(w.cell(1).options & digitMask(3));
        QCOMPARE(w.message(), QStringLiteral("nieuw spel invoeren"));
        // Play: a given digit stays, a player's digit goes; the prompt is shown either way.
        w.chooseMode(modePlay);
        w.clickCell(5);
        w.press(Qt::Key_Delete);
        QCOMPARE(w.cell(5).digit, 2);
        QCOMPARE(w.message(), QStringLiteral("volgende zet..."));
        w.clickCell(1);
        w.type('4');
        // Typing the 4 has already put up the same prompt, so it is cleared to show that Delete
        // sets it.
        w.form->msglabel->clear();
        // The typed digit moved the selection on, and Delete works on the selected cell.
        w.clickCell(1);
        w.press(Qt::Key_Delete);
        QCOMPARE(w.cell(1).digit, 0);
        QCOMPARE(w.message(), QStringLiteral("volgende zet..."));
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowInputTest)
#include "window_input_test.moc"
