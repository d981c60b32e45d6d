// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the window: every kind of change, back to the start and forth again.
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "analysis.h"
#include "game_unit.h"
#include "io_unit.h"
#include "puzzles.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// Line 1 of norvig_easy50.txt; cell 1 is empty with 4 among its options.
std::string easyPuzzle() {
    return readCollection("norvig_easy50.txt").front();
}

// The puzzle line saved under name, in the form the name asks for.
QString writePuzzleFile(const QTemporaryDir& dir, const QString& name, const std::string& line) {
    // The line goes through a Game because writePuzzle takes a board, and encodeName turns the Qt
    // path into the bytes the file system expects.
    Game game;
    game.loadPuzzle(parsePuzzleLine(line, "test"), {});
    const QString path = dir.filePath(name);
    writePuzzle(game.board(), QFile::encodeName(path).toStdString());
    return path;
}

void undoKey(WindowTest& w) {
    QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
}

// Redo has two shortcuts, Ctrl+Y and Ctrl+Shift+Z; callers pick one so that both get used.
void redoKey(WindowTest& w, bool withY) {
    if (withY) {
        QTest::keyClick(w.form.get(), Qt::Key_Y, Qt::ControlModifier);
    } else {
        QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
}

// The first free cell with at least two options, and one of them.
std::pair<std::uint8_t, std::uint8_t> cellWithTwoOptions(const WindowTest& w) {
    // Starts at 2 because the caller uses cell 1 for its own digits. Two options are needed since
    // a right click does not remove a cell's last one, and the step would then change nothing.
    for (std::uint8_t nr = 2; nr <= 81; ++nr) {
        const TCell& cell = w.cell(nr);
        if (cell.kind == ckFree && cell.digit == 0 && optionCount(cell.options) >= 2) {
            for (std::uint8_t d = 1; d <= 9; ++d) {
                if (cell.options & digitMask(d)) {
                    return {nr, d};
                }
            }
        }
    }
    // No cell has number 0, so the caller can test the first value to see that the search failed.
    return {0, 0};
}

}  // namespace

// Each test makes changes through the window and keeps copies of the game's state, then walks back
// and forth with the keys and compares the state after each step with its copy. The steps in the
// history must match the changes one to one: one too few or too many shifts every later
// comparison. Message, caption and drawn board are checked beside the state, because undo has to
// bring those along too.
class WindowHistoryTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Thirteen changes give fourteen states, with states[i] the one after the change names[i - 1].
    // The undo loop walks them down to the first, the redo loop up again.
    void everyChangeIsUndoneAndRedone() {
        QTemporaryDir dir;
        const QString path = writePuzzleFile(dir, QStringLiteral("puzzel.sdk"), easyPuzzle());
        WindowTest w;
        std::vector<GameState> states{w.form->game.state()};
        QStringList names;
        const auto change = [&](const char* name, const std::function<void()>& action) {
            action();
            names << QString::fromLatin1(name);
            states.push_back(w.form->game.state());
            // A change that leaves the state as it was would make no difference to undo, and the
            // walk back could not tell whether it was recorded.
            QVERIFY2(states.back() != states[states.size() - 2], name);
        };

        change("openen", [&] {
            w.desktop.answers = {path};
            w.click(w.form->openBtn);
        });
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : puzzel.sdk"));
        // Not wrapped in change: showing the options is no step in the history, and the count of
        // undos below would be off by one if it were.
        w.showOptions(true);
        change("digit typed", [&] { w.type('4'); });
        // Looked up only after the 4 is typed, since that digit also takes options away from other
        // cells.
        const auto [optionCell, option] = cellWithTwoOptions(w);
        QVERIFY(optionCell != 0);
        change("option removed", [&] { w.clickCell(optionCell, option, Qt::RightButton); });
        // The right click left its cell selected, so the key goes there and puts the removed
        // option back rather than placing a digit. For option 7, '0' + 7 is the character '7'.
        change("option typed back", [&] { w.type(char('0' + option)); });
        // Removed once more so that the reset that follows has an option to bring back.
        change("option removed again", [&] { w.clickCell(optionCell, option, Qt::RightButton); });
        change("reset", [&] { w.click(w.form->recalcbutton); });
        change("digit erased", [&] {
            w.clickCell(1);
            w.press(Qt::Key_Delete);
        });
        change("digit clicked", [&] { w.clickCell(1, 4); });
        // However many digits the analysis places before Escape ends it, it is recorded as a
        // single change.
        change("analysis", [&] {
            const AnalysisScript script(
                w, {[&] { w.press(Qt::Key_Space); }, [&] { w.press(Qt::Key_Space); },
                    [&] { w.press(Qt::Key_Escape); }});
            w.chooseMode(modeAnalyse);
            QVERIFY(!script.overran);
        });
        change("oplossen", [&] { w.click(w.form->solveBtn); });
        change("org. speler", [&] { w.click(w.form->userBtn); });
        change("originineel", [&] { w.click(w.form->orgBtn); });
        change("wissen", [&] { w.click(w.form->clearBtn); });
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));

        // The picture after the last change is kept, to be compared with the one that redo arrives
        // at.
        paintBoard(*w.form);
        const QImage last = w.form->PaintBox1->canvas;
        // With fourteen states i runs from 13 to 1. The first undo takes back "wissen", names[12],
        // and must give states[12].
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            undoKey(w);
            QVERIFY2(w.form->game.state() == states[i - 1], qPrintable(names[int(i) - 1]));
            QCOMPARE(w.message(), QStringLiteral("ongedaan gemaakt"));
        }
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
        QVERIFY(!w.shows(w.form->PaintBox1->rect(), clMaroon));
        // One undo more than there are steps only gives a message; the state stays at the first
        // one.
        undoKey(w);
        QCOMPARE(w.message(), QStringLiteral("niets om ongedaan te maken"));
        QVERIFY(w.form->game.state() == states.front());

        for (std::size_t i = 1; i < states.size(); ++i) {
            // Even steps use Ctrl+Y and odd ones Ctrl+Shift+Z, so both shortcuts work on the same
            // history.
            redoKey(w, i % 2 == 0);
            QVERIFY2(w.form->game.state() == states[i], qPrintable(names[int(i) - 1]));
            QCOMPARE(w.message(), QStringLiteral("opnieuw gedaan"));
        }
        redoKey(w, false);
        QCOMPARE(w.message(), QStringLiteral("niets om opnieuw te doen"));
        QCOMPARE(w.form->PaintBox1->canvas, last);
    }

    // Cell 2 gets a 2, loses it by undo and gets a 3 instead. From then on the 2 can no longer be
    // reached, neither forward nor back.
    void aNewChangeDropsTheRedoSteps() {
        WindowTest w;
        w.type('1');
        w.type('2');
        undoKey(w);
        QCOMPARE(w.cell(2).digit, 0);
        QVERIFY(!w.shows(cellRect(2), clMaroon));
        QCOMPARE(w.form->selCell, 3);  // undo leaves the selection where it is
        // The selection still stands on cell 3, so one step left is needed to type into cell 2.
        w.press(Qt::Key_Left);
        w.type('3');
        redoKey(w, true);
        QCOMPARE(w.message(), QStringLiteral("niets om opnieuw te doen"));
        QCOMPARE(w.cell(2).digit, 3);
        // Two undos empty the board: one for the 3 and one for the 1. Were the dropped 2 still in
        // the history, a digit would be left.
        undoKey(w);
        undoKey(w);
        QCOMPARE(w.digits(), std::string(81, '0'));
    }

    void theAnalysisIsOneStepAndUndoWaitsForIt() {
        WindowTest w;
        w.load(easyPuzzle());
        const GameState before = w.form->game.state();
        const AnalysisScript script(
            w, {
                   [&] { w.press(Qt::Key_Space); },
                   [&] {
                       // Taken in the middle of the run, when the board already differs from
                       // before. Undo and redo must not touch this half-finished state.
                       const GameState during = w.form->game.state();
                       undoKey(w);
                       QCOMPARE(w.message(), QStringLiteral("verlaat analyse mode"));
                       redoKey(w, true);
                       QCOMPARE(w.message(), QStringLiteral("verlaat analyse mode"));
                       QVERIFY(w.form->game.state() == during);
                       QVERIFY(during != before);
                       // The refused keys leave the analysis waiting, so this step still has to
                       // press Space to let it go on.
                       w.press(Qt::Key_Space);
                   },
                   [&] { w.press(Qt::Key_Escape); },
               });
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        // A second run, ended at its first key, is recorded too: it takes two undos to get back to
        // before, one for each run.
        const AnalysisScript second(w, {[&] { w.press(Qt::Key_Escape); }});
        w.chooseMode(modeAnalyse);
        QVERIFY(!second.overran);
        undoKey(w);
        undoKey(w);
        QVERIFY(w.form->game.state() == before);
        QCOMPARE(w.message(), QStringLiteral("ongedaan gemaakt"));
    }

    // The dropped file replaces board, file name and solver state together, and one undo must
    // bring the old board and name back together.
    void aPuzzleThatReplacesTheBoardIsOneStep() {
        QTemporaryDir dir;
        const QString path = writePuzzleFile(dir, QStringLiteral("reeks.txt"), easyPuzzle());
        WindowTest w;
        w.type('5');
        w.chooseMode(modePlay);
        w.click(w.form->solveBtn);  // a solver that is not fresh
        QCOMPARE(w.form->game.solveState(), ssFound);
        const GameState before = w.form->game.state();
        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(path)});
        w.drop(file);
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : reeks.txt"));
        QCOMPARE(w.digits(), emptyBoardOf(easyPuzzle()));
        QCOMPARE(w.form->game.solveState(), ssFresh);
        QCOMPARE(w.form->mode, modePlay);
        QCOMPARE(w.message(), QStringLiteral("nieuwe zet..."));
        // Cell 3 is a given in the puzzle from the file. Before the drop it was none, so maroon
        // there shows which of the two boards is drawn.
        QVERIFY(w.shows(cellRect(3), clMaroon));
        const GameState replaced = w.form->game.state();
        undoKey(w);
        QVERIFY(w.form->game.state() == before);
        QCOMPARE(w.form->game.label().fileName, std::string());
        QVERIFY(!w.shows(cellRect(3), clMaroon));
        redoKey(w, true);
        QVERIFY(w.form->game.state() == replaced);
    }

    // A pointer resting on an option while a key fills its cell places nothing over the digit.
    void aClickAfterTheCellWasFilledDoesNotOverwrite() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        w.showOptions(true);
        std::uint8_t typed = 1;
        // Finds the lowest option of cell 1 other than 4. The cell must have such an option, or
        // the loop would run on past 9.
        while (typed == 4 || !(w.cell(1).options & digitMask(typed))) {
            ++typed;
        }
        // Leaves 4 as the remembered hover option, which the key typed next makes out of date.
        w.hover(1, 4);
        QCOMPARE(w.form->hoverOption, 4);
        w.type(char('0' + typed));  // cell 1 is selected: the key places its digit
        QCOMPARE(w.cell(1).digit, typed);
        // The point lies inside the frame of option 4, which is 12 by 16, and no mouse move is
        // sent since the hover. The click must look at the cell as it is now: it selects cell 1
        // and leaves the digit.
        QTest::mouseClick(w.form->PaintBox1, Qt::LeftButton, {}, optionFrame(1, 4) + QPoint(7, 8));
        QCOMPARE(w.cell(1).digit, typed);
        QCOMPARE(w.form->selCell, 1);
        QVERIFY(w.shows(cellRect(1), clBlack));
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowHistoryTest)
#include "window_history_test.moc"
