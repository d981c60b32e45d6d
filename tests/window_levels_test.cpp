// SPDX-License-Identifier: GPL-3.0-or-later
// New puzzles of a chosen level made while the window goes on, and checking the puzzle.
#include <QAccessibleActionInterface>
#include <QMimeData>
#include <QTest>
#include <atomic>
#include <thread>

#include "commands.h"
#include "puzzles.h"
#include "rating.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// Makes new puzzles and checks existing ones through the window's commands, and reads the outcome
// mostly from the message line. Some tests use the real puzzle maker and wait up to 30 seconds.
// Others put heldPuzzle in its place before starting, so that the window can be tried in the
// middle of making; they end the wait by setting the shared flag released or by cancelling with
// Escape. Because a new message may have the same text as the last, the tests clear the line where
// an old one could be mistaken for it.
const char* const hardPuzzle =
    "1..92....524.1...........7..5...81.2.........4.27...9..6...........3.945....71..6";

const char* const solvedGrid =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

// Looks for the exact label and runs its command directly, without opening the menu or asking
// whether the entry is allowed. QFAIL returns from this helper alone, so after an unknown label
// the calling test goes on with a failure recorded.
void runMenuCommand(WindowTest& w, const QString& text) {
    for (const Command& command : commandTable()) {
        if (QString::fromUtf8(command.text) == text) {
            command.run(*w.form);
            return;
        }
    }
    QFAIL(qPrintable("no menu entry " + text));
}

// A source that holds its puzzle back until released or cancelled, so that a test can act while
// a puzzle is being made.
std::atomic<bool> released{false};
// Runs on the maker's thread while the test sets the flags from its own, hence the atomics, looked
// at every millisecond. It ignores the level asked for. The result, a 5 in cell 1 and zeros
// elsewhere, is easy to recognise, and it is returned after a cancel as well, so the window itself
// has to discard it.
std::optional<Filling> heldPuzzle(int, bool, PuzzleRandom&, const std::atomic<bool>& cancel) {
    while (!released.load() && !cancel.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Filling puzzle{};
    puzzle[0] = 5;
    return puzzle;
}

}  // namespace

class WindowLevelsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls this before each test. The flag outlives a test, and left at true it would let
    // the next held puzzle through at once.
    void init() { released = false; }

    void newPuzzleOfEachLevelReplacesTheBoardAsOneStep() {
        WindowTest w;
        w.load(hardPuzzle);
        const std::string before = w.digits();
        const char* const entries[] = {"nieuwe puzzel: eenvoudig", "nieuwe puzzel: gemiddeld",
                                       "nieuwe puzzel: moeilijk", "nieuwe puzzel: zeer moeilijk"};
        // The levels count from 1 and the array from 0: level 1 takes entries[0], "eenvoudig".
        for (int level = levelEasy; level <= levelVeryHard; ++level) {
            runMenuCommand(w, QString::fromUtf8(entries[level - 1]));
            // Compared without waiting: the command returns while the puzzle is still being made.
            QCOMPARE(w.message(), QStringLiteral("puzzel wordt gemaakt..."));
            const QString made = QStringLiteral("nieuwe puzzel: niveau %1 (%2)")
                                     .arg(level)
                                     .arg(QString::fromStdString(levelName(level)));
            QTRY_COMPARE_WITH_TIMEOUT(w.message(), made, 30000);
            // The level is worked out again from the givens on the board, so the test does not
            // rest on what the message claims.
            const Rating rating = ratePuzzle(givensOnBoard(w.form->game.board()));
            QCOMPARE(rating.solutions, 1);
            QCOMPARE(rating.level, level);
            QCOMPARE(w.form->mode, modePlay);
            QCOMPARE(w.form->game.solveState(), ssFresh);
            // Nothing follows the colon, as a made puzzle has no name to show.
            QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
        }
        for (int level = levelEasy; level <= levelVeryHard; ++level) {
            w.press(Qt::Key_Z);  // a plain key: no undo
        }
        QVERIFY(w.digits() != before);
        for (int level = levelEasy; level <= levelVeryHard; ++level) {
            // One undo for each puzzle made. If a puzzle took two steps, these undos would stop at
            // a made puzzle and not reach the board loaded at the start.
            QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(w.digits(), before);
    }

    void controlNRepeatsTheLevelChosenLast() {
        WindowTest w;
        // No level has been chosen in this window yet, and Ctrl+N then makes one of level 2.
        QTest::keyClick(w.form.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(w.message(),
                                  QStringLiteral("nieuwe puzzel: niveau 2 (gemiddeld)"), 30000);
        runMenuCommand(w, QStringLiteral("nieuwe puzzel: eenvoudig"));
        QTRY_COMPARE_WITH_TIMEOUT(w.message(),
                                  QStringLiteral("nieuwe puzzel: niveau 1 (eenvoudig)"), 30000);
        // The message expected next is the same text as the one already shown; without clearing it
        // the wait would succeed before a second puzzle was made.
        w.form->msglabel->clear();
        QTest::keyClick(w.form.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(w.message(),
                                  QStringLiteral("nieuwe puzzel: niveau 1 (eenvoudig)"), 30000);
    }

    void whileMakingOtherCommandsAreRefusedAndEscapeCancels() {
        WindowTest w;
        // Set before Ctrl+N, so that the making started there uses the held source.
        w.form->newPuzzle->puzzleSource = heldPuzzle;
        w.load(hardPuzzle);
        const std::string before = w.digits();
        QTest::keyClick(w.form.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.message(), QStringLiteral("puzzel wordt gemaakt..."));
        QVERIFY(w.form->newPuzzle->beingMade());

        // The window answers at once while the puzzle is held back on its thread.
        const QString refused = QStringLiteral("wacht: puzzel wordt gemaakt (Escape breekt af)");
        w.type('4');
        QCOMPARE(w.message(), refused);
        w.form->msglabel->clear();
        w.click(w.form->clearBtn);
        QCOMPARE(w.message(), refused);
        w.form->msglabel->clear();
        w.chooseMode(modeAnalyse);
        QCOMPARE(w.message(), refused);
        // The refused choice must leave the form in the mode it had.
        QCOMPARE(w.form->mode, modeNew);
        w.form->msglabel->clear();
        QTest::keyClick(w.form.get(), Qt::Key_F7);
        QCOMPARE(w.message(), refused);
        QCOMPARE(w.digits(), before);

        w.press(Qt::Key_Escape);
        QCOMPARE(w.message(), QStringLiteral("nieuwe puzzel afgebroken"));
        QVERIFY(!w.form->newPuzzle->beingMade());
        // Released only after the cancel, followed by a short wait in which a late result could
        // arrive. Board and message must stay as Escape left them.
        released = true;
        QTest::qWait(50);
        QCOMPARE(w.digits(), before);
        QCOMPARE(w.message(), QStringLiteral("nieuwe puzzel afgebroken"));

        // Afterwards the keys work again.
        w.click(w.form->clearBtn);
        QCOMPARE(w.digits(), std::string(81, '0'));
    }

    // A screen reader's actions, the menu and a drop meet the refusal that keys and clicks meet:
    // none changes anything, and the puzzle lands as made.
    void whileMakingEveryWayIntoACommandIsRefused() {
        WindowTest w;
        w.form->newPuzzle->puzzleSource = heldPuzzle;
        w.load(hardPuzzle);
        // Play mode differs from the analyse mode tried below, so a mode change that slipped
        // through would show.
        w.chooseMode(modePlay);
        QTest::keyClick(w.form.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(w.form->newPuzzle->beingMade());
        const GameState before = w.form->game.state();
        const QString refused = QStringLiteral("wacht: puzzel wordt gemaakt (Escape breekt af)");
        const QString press = QAccessibleActionInterface::pressAction();
        QMimeData text;
        text.setText(QString::fromLatin1(solvedGrid));
        // Each row pairs a label for the failure message with an action. The lambdas hold
        // references to w, press and text, which all live until the end of the test.
        const struct {
            const char* way;
            std::function<void()> act;
        } ways[] = {
            {"the analyse mode's action", [&] { w.accessibleAction(w.form->selectbox, press, 2); }},
            {"opslaan's action", [&] { w.accessibleAction(w.form->saveBtn, press); }},
            {"openen's action", [&] { w.accessibleAction(w.form->openBtn, press); }},
            {"tonen's action",
             [&] {
                 w.accessibleAction(w.form->optionbox, QAccessibleActionInterface::toggleAction());
             }},
            {"the logo's action", [&] { w.accessibleAction(w.form->morvel, press); }},
            {"a cell's action",
             [&] {
                 w.accessibleAction(w.form->PaintBox1, QAccessibleActionInterface::setFocusAction(),
                                    49);
             }},
            {"the menu's analyse", [&] { w.triggerMenuEntry(QStringLiteral("analyse")); }},
            {"the menu's wissen", [&] { w.triggerMenuEntry(QStringLiteral("wissen")); }},
            {"dropped text", [&] { w.drop(text); }},
        };
        for (const auto& way : ways) {
            w.form->msglabel->clear();
            way.act();
            // Waits instead of comparing at once, since an action may reach the window through the
            // event loop. The label tells which row failed.
            QTRY_VERIFY2(w.message() == refused, way.way);
            QVERIFY2(w.form->game.state() == before, way.way);
            QCOMPARE(w.form->mode, modePlay);
            // The selection staying at cell 1 shows that the action on another cell had no effect.
            QCOMPARE(w.form->selCell, 1);
            QVERIFY(!w.form->optionbox->isChecked());
            QVERIFY(w.desktop.dialogs.empty());
            QVERIFY(w.desktop.opened.empty());
            // A refusal must not stop the making either, or the later rows would be tried on an
            // idle window.
            QVERIFY(w.form->newPuzzle->beingMade());
        }
        released = true;
        QTRY_COMPARE(w.message(), QStringLiteral("nieuwe puzzel: niveau 2 (gemiddeld)"));
        // The held puzzle arrives whole: its 5 and 80 empty cells, with nothing left of the puzzle
        // loaded before or of the refused actions.
        QCOMPARE(w.digits(), "5" + std::string(80, '0'));
        QCOMPARE(w.form->mode, modePlay);
    }

    void refusedInAnalyseMode() {
        WindowTest w;
        w.load(solvedGrid);
        const AnalysisScript script(w, {[&] { w.press(Qt::Key_Space); }});
        // The grid is full, so a single Space sees the analysis to its end within this call, and
        // the window stays in analyse mode for the command that follows.
        w.chooseMode(modeAnalyse);
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
        runMenuCommand(w, QStringLiteral("nieuwe puzzel: moeilijk"));
        QCOMPARE(w.message(), QStringLiteral("werkt niet in analyse mode"));
        QVERIFY(!w.form->newPuzzle->beingMade());
        QCOMPARE(w.digits(), std::string(solvedGrid));
    }

    void checkReportsWithoutChangingTheBoard() {
        WindowTest w;
        w.load(hardPuzzle);
        QTest::keyClick(w.form.get(), Qt::Key_F7);
        QCOMPARE(w.message(), QStringLiteral("één oplossing, niveau 3 (moeilijk)"));

        // The solution has 7 in cell 2 and 2 in cell 80; 3 is an option of both.
        w.chooseMode(modePlay);
        w.clickCell(80);
        w.type('3');
        w.clickCell(2);
        w.type('3');
        // Selects a cell that is neither of the two wrong ones, so that finding cell 2 selected
        // afterwards is the work of the check. Cell 80 was filled first, so the check does not
        // simply go to the oldest mistake.
        w.clickCell(50);
        const std::string before = w.digits();
        QTest::keyClick(w.form.get(), Qt::Key_F7);
        // The level is still 3 and the solution still single with two wrong digits on the board:
        // the player's digits are counted against the solution and do not enter into the rating.
        QCOMPARE(w.message(),
                 QStringLiteral("één oplossing, niveau 3 (moeilijk); 2 cijfers kloppen niet"));
        QCOMPARE(w.form->selCell, 2);
        QCOMPARE(w.digits(), before);

        w.load(readCollection("multi_solution.txt")[0]);
        QTest::keyClick(w.form.get(), Qt::Key_F7);
        QCOMPARE(w.message(), QStringLiteral("meer dan één oplossing"));
        w.load(readCollection("no_solution.txt")[0]);
        QTest::keyClick(w.form.get(), Qt::Key_F7);
        QCOMPARE(w.message(), QStringLiteral("geen oplossing"));
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowLevelsTest)
#include "window_levels_test.moc"
