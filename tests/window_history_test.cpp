// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the window: every kind of change, back to the start and forth again.
#include <QFile>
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

QString writePuzzleFile(const QTemporaryDir& dir, const QString& name, const std::string& line) {
    const PuzzleImage image = parsePuzzleLine(line, "test");
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(image.data()), qint64(image.size())) !=
            qint64(image.size())) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

void undoKey(WindowTest& w) {
    QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
}

void redoKey(WindowTest& w, bool withY) {
    if (withY) {
        QTest::keyClick(w.form.get(), Qt::Key_Y, Qt::ControlModifier);
    } else {
        QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
}

// The first free cell with at least two options, and one of them.
std::pair<std::uint8_t, std::uint8_t> cellWithTwoOptions() {
    for (std::uint8_t nr = 2; nr <= 81; ++nr) {
        const TCell& cell = cellAtNr(nr);
        if (cell.kind == ckFree && cell.digit == 0 && optionCount(cell.options) >= 2) {
            for (std::uint8_t d = 1; d <= 9; ++d) {
                if (cell.options & digitMask(d)) {
                    return {nr, d};
                }
            }
        }
    }
    return {0, 0};
}

}  // namespace

class WindowHistoryTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyChangeIsUndoneAndRedone() {
        QTemporaryDir dir;
        const QString path = writePuzzleFile(dir, QStringLiteral("puzzel.sdk"), easyPuzzle());
        WindowTest w;
        std::vector<GameState> states{shownGame()};
        QStringList names;
        const auto change = [&](const char* name, const std::function<void()>& action) {
            action();
            names << QString::fromLatin1(name);
            states.push_back(shownGame());
            QVERIFY2(states.back() != states[states.size() - 2], name);
        };

        change("openen", [&] {
            w.desktop.answers = {path};
            w.click(w.form->openBtn);
        });
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : puzzel.sdk"));
        w.showOptions(true);
        change("digit typed", [&] { w.type('4'); });
        const auto [optionCell, option] = cellWithTwoOptions();
        QVERIFY(optionCell != 0);
        change("option removed", [&] { w.clickCell(optionCell, option, Qt::RightButton); });
        change("option typed back", [&] { w.type(char('0' + option)); });
        change("option removed again", [&] { w.clickCell(optionCell, option, Qt::RightButton); });
        change("reset", [&] { w.click(w.form->recalcbutton); });
        change("digit erased", [&] {
            w.clickCell(1);
            w.press(Qt::Key_Delete);
        });
        change("digit clicked", [&] { w.clickCell(1, 4); });
        change("analysis", [&] {
            const AnalysisScript script({[&] { w.press(Qt::Key_Space); },
                                         [&] { w.press(Qt::Key_Space); },
                                         [&] { w.press(Qt::Key_Escape); }});
            w.chooseMode(modeAnalyse);
            QVERIFY(!script.overran);
        });
        change("oplossen", [&] { w.click(w.form->solveBtn); });
        change("org. speler", [&] { w.click(w.form->userBtn); });
        change("originineel", [&] { w.click(w.form->orgBtn); });
        change("wissen", [&] { w.click(w.form->clearBtn); });
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));

        paintBoard();
        const QImage last = w.form->PaintBox1->canvas;
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            undoKey(w);
            QVERIFY2(shownGame() == states[i - 1], qPrintable(names[int(i) - 1]));
            QCOMPARE(w.message(), QStringLiteral("ongedaan gemaakt"));
        }
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
        QVERIFY(!w.shows(w.form->PaintBox1->rect(), clMaroon));
        undoKey(w);
        QCOMPARE(w.message(), QStringLiteral("niets om ongedaan te maken"));
        QVERIFY(shownGame() == states.front());

        for (std::size_t i = 1; i < states.size(); ++i) {
            redoKey(w, i % 2 == 0);
            QVERIFY2(shownGame() == states[i], qPrintable(names[int(i) - 1]));
            QCOMPARE(w.message(), QStringLiteral("opnieuw gedaan"));
        }
        redoKey(w, false);
        QCOMPARE(w.message(), QStringLiteral("niets om opnieuw te doen"));
        QCOMPARE(w.form->PaintBox1->canvas, last);
    }

    void aNewChangeDropsTheRedoSteps() {
        WindowTest w;
        w.type('1');
        w.type('2');
        undoKey(w);
        QCOMPARE(cellAtNr(2).digit, 0);
        QVERIFY(!w.shows(cellRect(2), clMaroon));
        QCOMPARE(selCell, 3);  // undo leaves the selection where it is
        w.press(Qt::Key_Left);
        w.type('3');
        redoKey(w, true);
        QCOMPARE(w.message(), QStringLiteral("niets om opnieuw te doen"));
        QCOMPARE(cellAtNr(2).digit, 3);
        undoKey(w);
        undoKey(w);
        QCOMPARE(boardDigits(), std::string(81, '0'));
    }

    void theAnalysisIsOneStepAndUndoWaitsForIt() {
        WindowTest w;
        w.load(easyPuzzle());
        const GameState before = shownGame();
        const AnalysisScript script({
            [&] { w.press(Qt::Key_Space); },
            [&] {
                const GameState during = shownGame();
                undoKey(w);
                QCOMPARE(w.message(), QStringLiteral("verlaat analyse mode"));
                redoKey(w, true);
                QCOMPARE(w.message(), QStringLiteral("verlaat analyse mode"));
                QVERIFY(shownGame() == during);
                QVERIFY(during != before);
                w.press(Qt::Key_Space);
            },
            [&] { w.press(Qt::Key_Escape); },
        });
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        const AnalysisScript second({[&] { w.press(Qt::Key_Escape); }});
        w.chooseMode(modeAnalyse);
        QVERIFY(!second.overran);
        undoKey(w);
        undoKey(w);
        QVERIFY(shownGame() == before);
        QCOMPARE(w.message(), QStringLiteral("ongedaan gemaakt"));
    }

    void aPuzzleThatReplacesTheBoardIsOneStep() {
        WindowTest w;
        w.type('5');
        w.chooseMode(modePlay);
        solveState = ssNone;
        const GameState before = shownGame();
        replacePuzzle(parsePuzzleLine(easyPuzzle(), "test"), "reeks.txt");
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : reeks.txt"));
        QCOMPARE(boardDigits(), emptyBoardOf(easyPuzzle()));
        QCOMPARE(solveState, ssFresh);
        QCOMPARE(mode, modePlay);
        QCOMPARE(w.message(), QStringLiteral("nieuwe zet..."));
        QVERIFY(w.shows(cellRect(3), clMaroon));
        const GameState replaced = shownGame();
        undoKey(w);
        QVERIFY(shownGame() == before);
        QCOMPARE(fileName, std::string());
        QVERIFY(!w.shows(cellRect(3), clMaroon));
        redoKey(w, true);
        QVERIFY(shownGame() == replaced);
    }

    // A pointer resting on an option while a key fills its cell places nothing over the digit.
    void aClickAfterTheCellWasFilledDoesNotOverwrite() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        w.showOptions(true);
        std::uint8_t typed = 1;
        while (typed == 4 || !(cellAtNr(1).options & digitMask(typed))) {
            ++typed;
        }
        w.hover(1, 4);
        QCOMPARE(hoverOption, 4);
        w.type(char('0' + typed));  // cell 1 is selected: the key places its digit
        QCOMPARE(cellAtNr(1).digit, typed);
        QTest::mouseClick(w.form->PaintBox1, Qt::LeftButton, {}, optionFrame(1, 4) + QPoint(7, 8));
        QCOMPARE(cellAtNr(1).digit, typed);
        QCOMPARE(selCell, 1);
        QVERIFY(w.shows(cellRect(1), clBlack));
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowHistoryTest)
#include "window_history_test.moc"
