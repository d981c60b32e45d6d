// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis driven through the window: its steps on the board, the keys that go on and stop
// it, and everything else the user can do while a step waits.
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <utility>

#include "analysis.h"
#include "game_unit.h"
#include "io_unit.h"
#include "puzzles.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// Ends a step's message while the step is drawn, and then stands alone at the wait after it, so
// tests compare with it both ways.
const QString trailer = QString::fromLatin1(stepTrailer);
// The frame around an option that a step rests on.
const QColor stepGreen(0, 208, 0);

std::string easyPuzzle() {
    return readCollection("norvig_easy50.txt").front();
}

std::string solvedGrid() {
    // The 45 and 36 digits join into one line of 81, row by row from cell 1. No cell is open, so
    // an analysis of it goes to its closing message without a step.
    return "483921657967345821251876493548132976729564138"
           "136798245372689514814253769695417382";
}

// The digits that the options show, '0' where a cell has more or fewer than one.
std::string optionDigits(const WindowTest& w) {
    std::string digits;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const Mask options = w.cell(nr).options;
        char digit = '0';
        for (std::uint8_t d = 1; d <= 9; ++d) {
            // Equality, not a bit test: a cell left with 4 and 7 matches neither single mask and
            // stays '0', so an undecided cell cannot pass for a decided one.
            if (options == digitMask(d)) {
                digit = static_cast<char>('0' + d);
            }
        }
        digits += digit;
    }
    return digits;
}

// Every cell's kind, digit and options, the message line, the caption and the mode.
QString windowState(const WindowTest& w) {
    // One string makes two windows comparable in a single check. The selection and the pixels are
    // not part of it.
    QString state;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const TCell& cell = w.cell(nr);
        state += QStringLiteral("%1%2:%3 ")
                     .arg(static_cast<int>(cell.kind))
                     .arg(cell.digit)
                     .arg(cell.options);
    }
    return state + QStringLiteral("|%1|%2|%3")
                       .arg(w.message(), w.caption())
                       .arg(static_cast<int>(w.form->mode));
}

std::vector<std::function<void()>> spaces(WindowTest& w, int count) {
    return std::vector<std::function<void()>>(static_cast<std::size_t>(count),
                                              [&w] { w.press(Qt::Key_Space); });
}

}  // namespace

class WindowAnalysisTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void spaceRunsTheAnalysisToTheSolvedGame() {
        WindowTest w;
        w.load(easyPuzzle());
        // 400 is a generous supply, not an expected count; the test asks merely for more than
        // three waits.
        const AnalysisScript script(w, spaces(w, 400));
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
        // An analysis that runs to its end stays in its mode with no cell selected, unlike one
        // stopped by Escape, which goes to play with cell 1 selected.
        QCOMPARE(w.form->mode, modeAnalyse);
        QCOMPARE(w.form->selCell, 0);
        QVERIFY(w.form->optionbox->isChecked());
        const QStringList& seen = script.messagesAtWaits;
        QVERIFY(seen.size() > 3);
        QCOMPARE(seen.back(), QStringLiteral("spel opgelost"));
        // Waits come in pairs, the step's text with the trailer and then the bare trailer, with
        // the closing message left over. With 7 messages i takes 0, 2 and 4 and leaves the last
        // one alone; an even count would compare the closing message with the trailer and fail.
        for (int i = 0; i + 1 < seen.size(); i += 2) {
            QVERIFY2(seen[i].endsWith(trailer) && seen[i] != trailer, qPrintable(seen[i]));
            QCOMPARE(seen[i + 1], trailer);
        }
        // The message names the cells of row 1 except cell 6. It depends on the puzzle and on
        // which step the analysis finds first, so a change to either shows up here.
        QCOMPARE(seen.front(), QStringLiteral("rij 1:  Velden[1,2,3,4,5,7,8,9] (enige veld voor "
                                              "optie)") +
                                   trailer);
        QVERIFY(isValidSolution(optionDigits(w)));
        QVERIFY(keepsGivens(easyPuzzle(), optionDigits(w)));
        QVERIFY(!w.outlined(2, 2, 63, 63, clOrange));
    }

    void aStepIsDrawnThenApplied() {
        WindowTest w;
        w.load(easyPuzzle());
        // Filled at the first wait and read later, so both sets live outside the actions that
        // capture them by reference.
        std::set<Option> crossed;
        std::set<Option> resting;
        const AnalysisScript script(
            w, {
                   [&] {
                       crossed = framedOptions(w, clRed);
                       resting = framedOptions(w, stepGreen);
                       for (const Option& o : crossed) {
                           const QPoint f = optionFrame(o.first, o.second);
                           QCOMPARE(w.pixel(f.x() + 1, f.y() + 1), clLightRed);  // the cross
                           QVERIFY(w.cell(o.first).options & digitMask(o.second));
                       }
                       w.press(Qt::Key_Space);
                   },
                   [&] {
                       for (const Option& o : crossed) {
                           QCOMPARE(w.cell(o.first).options & digitMask(o.second), 0);
                           const QPoint f = optionFrame(o.first, o.second);
                           QCOMPARE(w.pixel(f.x(), f.y()), clWhite);
                       }
                       QVERIFY(framedOptions(w, stepGreen).empty());
                       w.press(Qt::Key_Escape);
                   },
               });
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        // The loops above pass over an empty set without checking anything, so the sets must be
        // shown to have held something.
        QVERIFY(!crossed.empty());
        QVERIFY(!resting.empty());
        // Two waits for one step: drawn, then applied. Escape at the second ends the analysis
        // before another step is drawn.
        QCOMPARE(script.messagesAtWaits.size(), 2);
    }

    void escapeCompletesTheStepAndSwitchesToPlay() {
        WindowTest w;
        w.load(easyPuzzle());
        std::set<Option> crossed;
        const AnalysisScript script(w, {[&] {
                                        crossed = framedOptions(w, clRed);
                                        w.press(Qt::Key_Escape);
                                    }});
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        // A single wait: Escape still applies the drawn step, as the loop below confirms, but
        // skips the wait that Space would lead to.
        QCOMPARE(script.messagesAtWaits.size(), 1);
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
        QCOMPARE(w.form->mode, modePlay);
        QCOMPARE(w.form->selCell, 1);
        QVERIFY(!crossed.empty());
        for (const Option& o : crossed) {
            QCOMPARE(w.cell(o.first).options & digitMask(o.second), 0);
        }
        // In play mode the keys move the selection again.
        w.press(Qt::Key_Space);
        QCOMPARE(w.form->selCell, 2);
    }

    void escapeWhileTheSolvedGameWaits() {
        WindowTest w;
        w.load(solvedGrid());
        const AnalysisScript script(w, {[&] { w.press(Qt::Key_Escape); }});
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        QCOMPARE(script.messagesAtWaits, QStringList{QStringLiteral("spel opgelost")});
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
        QCOMPARE(w.form->mode, modePlay);
        QCOMPARE(w.form->selCell, 1);
    }

    void anotherModeEndsTheAnalysis() {
        WindowTest w;
        w.load(easyPuzzle());
        // The new mode is chosen from within the waiting analysis, so the outer call still has to
        // unwind afterwards. It must leave the mode at the chosen one and not go to play, as it
        // does after Escape.
        const AnalysisScript script(w, {[&] { w.chooseMode(modeNew); }});
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        QCOMPARE(w.form->mode, modeNew);
        QCOMPARE(w.form->selCell, 1);
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(w.outlined(2 + i, 2 + i, 63 - i, 63 - i, clOrange));
        }
    }

    void commandsWaitForTheStep() {
        WindowTest w;
        w.load(easyPuzzle());
        const std::string digits = w.digits();
        Mask optionsBefore[82] = {};
        const AnalysisScript script(
            w, {
                   [&] {
                       for (std::uint8_t nr = 1; nr <= 81; ++nr) {
                           optionsBefore[nr] = w.cell(nr).options;
                       }
                       for (QPushButton* refused :
                            {w.form->clearBtn, w.form->recalcbutton, w.form->orgBtn,
                             w.form->userBtn, w.form->helpBtn, w.form->openBtn, w.form->saveBtn}) {
                           // Clearing the label first makes the check count for this button;
                           // otherwise the refusal of the one before would still stand there.
                           w.form->msglabel->clear();
                           w.click(refused);
                           QCOMPARE(w.message(), QStringLiteral("verlaat analyse mode"));
                       }
                       w.click(w.form->solveBtn);
                       QCOMPARE(w.message(), QStringLiteral("niet in PLAY mode"));
                       QTest::mouseClick(w.form->morvel, Qt::LeftButton);
                       w.showOptions(false);
                       QVERIFY(w.form->optionbox->isChecked());
                       w.type('7');
                       w.press(Qt::Key_Delete);
                       QCOMPARE(w.digits(), digits);
                       for (std::uint8_t nr = 1; nr <= 81; ++nr) {
                           QCOMPARE(w.cell(nr).options, optionsBefore[nr]);
                       }
                       w.press(Qt::Key_Space);
                   },
                   [&] { w.press(Qt::Key_Escape); },
               });
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        QCOMPARE(script.messagesAtWaits.size(), 2);
        // The bare trailer shows that Space went on with the same step, in spite of the refusals
        // in between.
        QCOMPARE(script.messagesAtWaits[1], trailer);
        QVERIFY(w.desktop.dialogs.empty());
        QCOMPARE(w.desktop.opened.size(), std::size_t{1});
        QCOMPARE(w.desktop.opened.front(), homeAddress());
    }

    // Escape and a command in one dispatch while the first step waits: the halted step lands on
    // the board it was found on, and the command then gives what it gives once no analysis
    // runs.
    void commandAfterEscapeActsOnTheUnwoundBoard() {
        const std::string puzzle = readCollection("forum_hardest_1106.txt").front();
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("ander.sdk"));
        Game easy;
        easy.loadPuzzle(parsePuzzleLine(easyPuzzle(), "test"), {});
        writePuzzle(easy.board(), other.toStdString());
        Game hardest;
        hardest.loadPuzzle(parsePuzzleLine(puzzle, "test"), {});
        // A free cell of column 9, the column of the first step, and one of its options.
        const std::uint8_t cell = 36;
        // Cell 36 is the ninth cell of row 4 (3 * 9 + 9). The check on its kind below fails if the
        // collection's first puzzle ever has a given there.
        const TCell& freeCell = hardest.board().at(cell);
        const auto digit = static_cast<std::uint8_t>(lowestBit(freeCell.options));
        QCOMPARE(freeCell.kind, ckFree);

        const std::vector<std::pair<const char*, std::function<void(WindowTest&)>>> commands = {
            {"wissen", [](WindowTest& w) { w.click(w.form->clearBtn); }},
            {"openen",
             [&](WindowTest& w) {
                 // The prepared answer to the open dialog. The last check of the loop wants it
                 // used up, which shows that the dialog was really asked for.
                 w.desktop.answers = {other};
                 w.click(w.form->openBtn);
             }},
            {"originineel", [](WindowTest& w) { w.click(w.form->orgBtn); }},
            {"oplossen", [](WindowTest& w) { w.click(w.form->solveBtn); }},
            {"a digit in the column", [&](WindowTest& w) { w.clickCell(cell, digit); }},
        };
        // Two runs for each command: one gives it after the analysis has returned, the other right
        // after Escape inside the wait. The window states of both must be the same.
        for (const auto& [name, command] : commands) {
            QString expected;
            {
                WindowTest w;
                w.load(puzzle);
                {
                    // The script ends with this scope, so the command that follows runs without
                    // it.
                    const AnalysisScript script(w, {[&] { w.press(Qt::Key_Escape); }});
                    w.chooseMode(modeAnalyse);
                }
                command(w);
                expected = windowState(w);
            }
            WindowTest w;
            w.load(puzzle);
            const AnalysisScript script(w, {[&] {
                                            // Nothing runs between key and command, so the command
                                            // arrives before the waiting step has unwound.
                                            w.press(Qt::Key_Escape);
                                            command(w);
                                        }});
            w.chooseMode(modeAnalyse);
            QVERIFY(!script.overran);
            QVERIFY2(windowState(w) == expected, name);
            QVERIFY2(w.desktop.answers.empty(), name);
        }
    }

    void closingTheWindowEndsTheAnalysis() {
        WindowTest w;
        w.load(easyPuzzle());
        const AnalysisScript script(w, {[&] { w.form->close(); }});
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        QCOMPARE(script.messagesAtWaits.size(), 1);
        QVERIFY(!w.form->isVisible());
        QVERIFY(!w.form->analysisRun->waits());
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
    }

    void analyseChosenWhileAStepWaits() {
        WindowTest w;
        w.load(easyPuzzle());
        const AnalysisScript script(w, {
                                           [&] { w.chooseMode(modeAnalyse); },
                                           [&] { w.press(Qt::Key_Escape); },
                                       });
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        const QStringList& seen = script.messagesAtWaits;
        QCOMPARE(seen.size(), 2);
        // The analysis starts afresh on the board as it is, with its first step.
        QVERIFY2(seen[1].endsWith(trailer) && seen[1] != trailer, qPrintable(seen[1]));
        QCOMPARE(w.form->mode, modePlay);
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
        QVERIFY(!w.form->analysisRun->waits());
    }

    void selectorRowsAndTheEndedAnalysis() {
        WindowTest w;
        w.load(solvedGrid());
        const struct {
            int y;
            Mode mode;
        } rows[] = {{29, modeNew}, {30, modePlay}, {59, modePlay}, {0, modeNew}, {45, modePlay}};
        for (const auto& row : rows) {
            QTest::mouseClick(w.form->selectbox, Qt::RightButton, {}, QPoint(3, row.y));
            QCOMPARE(w.form->mode, row.mode);
            QCOMPARE(w.form->selCell, 1);
        }
        w.press(Qt::Key_Right);
        QTest::mouseClick(w.form->selectbox, Qt::LeftButton, {}, QPoint(50, 59));
        QCOMPARE(w.form->selCell, 1);
        QCOMPARE(w.message(), QStringLiteral("nieuwe zet..."));

        AnalysisScript script(w, spaces(w, 1));
        QTest::mouseClick(w.form->selectbox, Qt::LeftButton, {}, QPoint(50, 60));
        script.play();
        QVERIFY(!script.overran);
        QCOMPARE(script.messagesAtWaits, QStringList{QStringLiteral("spel opgelost")});
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
        QCOMPARE(w.form->mode, modeAnalyse);
        QCOMPARE(w.form->selCell, 0);
        QVERIFY(w.outlined(2, 2, 63, 63, clWhite));
        // The ended analysis: the keys and the board do nothing, the options stay shown.
        w.press(Qt::Key_Space);
        w.press(Qt::Key_Delete);
        w.clickCell(40);
        QCOMPARE(w.form->selCell, 0);
        QCOMPARE(w.digits(), solvedGrid());
        w.click(w.form->optionbox);
        QVERIFY(w.form->optionbox->isChecked());
        w.click(w.form->solveBtn);
        QCOMPARE(w.message(), QStringLiteral("niet in PLAY mode"));
        w.chooseMode(modePlay);
        QCOMPARE(w.form->selCell, 1);
        QVERIFY(w.outlined(2, 2, 63, 63, clOrange));
    }
};

}  // namespace vakkoor::testing

// Provides main. The moc output follows because the class is declared in a .cpp file, so its
// meta-object code has to be compiled as part of it.
QTEST_MAIN(vakkoor::testing::WindowAnalysisTest)
#include "window_analysis_test.moc"
