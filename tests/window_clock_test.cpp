// SPDX-License-Identifier: GPL-3.0-or-later
// The clock, the pause and the record of solved games, on a clock the test moves: the time runs
// only in play mode in the active window, stops behind the pause and for good when the board is
// solved, starts at zero with a new puzzle and goes on after a kept game is resumed; a solved game
// shows in the statistics with its level and time.
#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "full_disk.h"
#include "game_unit.h"
#include "puzzles.h"
#include "qt_files.h"
#include "record_file.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// A solved grid with its last cell empty; typing 2 there solves it.
const std::string lastCellOpen =
    "48392165796734582125187649354813297672956413813679824537268951481425376969541738.";
const std::string easy =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

void pressCtrl(WindowTest& w, Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier) {
    QTest::keyClick(w.form.get(), key, Qt::ControlModifier | more);
}

void pressPause(WindowTest& w) {
    pressCtrl(w, Qt::Key_P, Qt::ShiftModifier);
}

void activate(QWidget& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The puzzle pasted and shown in play mode, in the active window.
void playPasted(WindowTest& w, const std::string& line) {
    activate(*w.form);
    QGuiApplication::clipboard()->setText(QString::fromStdString(line));
    pressCtrl(w, Qt::Key_V);
    QCOMPARE(w.form->mode, modePlay);
}

void pass(WindowTest& w, Milliseconds time) {
    w.desktop.now += time;
}

Milliseconds spent(const WindowTest& w) {
    return w.form->gameClock->spent();
}

QString clockLabel(const WindowTest& w) {
    return w.form->gameClock->label()->text();
}

// The last digit typed by the player, in cell 81: from cell 1, where a new puzzle leaves the
// selection, the one before it.
void solveLastCell(WindowTest& w) {
    QCOMPARE(w.form->selCell, 1);
    w.press(Qt::Key_Left);
    w.type('2');
    QVERIFY(digitsSolved(w.form->game.board()));
}

int levelOf(const std::string& line) {
    return ratePuzzle(fillingOfLine(line)).level;
}

QString tableCell(QDialog& dialog, const char* table, int row, int column) {
    auto* widget = dialog.findChild<QTableWidget*>(QString::fromLatin1(table));
    if (widget == nullptr || widget->item(row, column) == nullptr) {
        return QStringLiteral("<none>");
    }
    return widget->item(row, column)->text();
}

QDialog* openStatistics(WindowTest& w) {
    pressCtrl(w, Qt::Key_I);
    return w.form->findChild<QDialog*>();
}

// The names of the window's controls as a screen reader finds them.
QStringList spokenControls(const WindowTest& w) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(w.form.get());
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i) {
        names << root->child(i)->text(QAccessible::Name);
    }
    return names;
}

QString recordFile(const WindowTest& w) {
    return w.form->gameRecord->filePath();
}

// The games in the record's file; none when it is absent or damaged.
std::vector<SolvedGame> gamesOnDisk(const WindowTest& w) {
    return readRecordFile(QFile::encodeName(recordFile(w)).toStdString()).record.games();
}

}  // namespace

class WindowClockTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void runsOnlyInPlayInTheActiveWindow() {
        WindowTest w;
        w.load(easy);
        activate(*w.form);
        pass(w, minutes{3});
        QCOMPARE(spent(w), Milliseconds{0});  // new-game mode: the puzzle is being typed
        w.chooseMode(modePlay);
        QVERIFY(w.form->gameClock->running());
        pass(w, seconds{65});
        QCOMPARE(spent(w), seconds{65});

        QWidget other;
        other.show();
        activate(other);
        QVERIFY(!w.form->gameClock->running());
        QCOMPARE(clockLabel(w), QStringLiteral("tijd 1:05"));
        pass(w, minutes{10});
        QCOMPARE(spent(w), seconds{65});

        activate(*w.form);
        pass(w, seconds{5});
        QCOMPARE(spent(w), seconds{70});
        w.form->showMinimized();
        QTRY_VERIFY(!w.form->gameClock->running());
        pass(w, minutes{1});
        QCOMPARE(spent(w), seconds{70});
        w.form->showNormal();
        activate(*w.form);
        QVERIFY(w.form->gameClock->running());

        // Another mode halts it; undo never turns it back.
        w.chooseMode(modeNew);
        pass(w, minutes{1});
        QCOMPARE(spent(w), seconds{70});
        w.chooseMode(modePlay);
        w.clickCell(1);
        w.type(static_cast<char>('0' + lowestBit(w.cell(1).options)));
        pass(w, seconds{10});
        pressCtrl(w, Qt::Key_Z);
        QCOMPARE(spent(w), seconds{80});
    }

    void aNewPuzzleStartsAtZero() {
        WindowTest w;
        const std::vector<std::string> lines = readCollection("norvig_easy50.txt");
        playPasted(w, lines[0] + "\n" + lines[1] + "\n");
        pass(w, minutes{4});
        QCOMPARE(spent(w), minutes{4});
        w.press(Qt::Key_PageDown);
        QCOMPARE(spent(w), Milliseconds{0});
        pass(w, seconds{9});
        // The same puzzle pasted once more is a new game as well.
        playPasted(w, lines[1]);
        QCOMPARE(spent(w), Milliseconds{0});
        QVERIFY(w.form->gameClock->running());
        pass(w, seconds{3});
        QCOMPARE(spent(w), seconds{3});
    }

    void thePauseCoversTheBoardUntilTheKeyOrAClick() {
        WindowTest w;
        playPasted(w, easy);
        pass(w, seconds{10});
        pressPause(w);
        QLabel* cover = w.form->gameClock->cover();
        QVERIFY(w.form->gameClock->paused());
        QVERIFY(cover->isVisible());
        QCOMPARE(cover->geometry(), w.form->PaintBox1->geometry());
        const QString paused = QStringLiteral("gepauzeerd: druk op Ctrl+Shift+P om verder te gaan");
        QCOMPARE(cover->text(), paused);
        // A screen reader hears it on the message line and finds it over the board.
        QCOMPARE(w.message(), paused);
        QCOMPARE(spokenControls(w).count(paused), 2);
        pass(w, minutes{5});
        QCOMPARE(spent(w), seconds{10});

        // Nothing is entered: no digit, no button, no menu command.
        const GameState before = w.form->game.state();
        w.clickCell(1);
        w.type('4');
        w.click(w.form->clearBtn);
        w.triggerMenuEntry(QStringLiteral("oplossen"));
        QVERIFY(w.form->game.state() == before);
        QCOMPARE(w.message(), paused);
        QVERIFY(w.form->gameClock->paused());

        // A click on the board goes on.
        QTest::mouseClick(cover, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QVERIFY(!w.form->gameClock->paused());
        QVERIFY(!cover->isVisible());
        QCOMPARE(w.message(), QStringLiteral("verder: de klok loopt weer"));
        QVERIFY(!spokenControls(w).contains(paused));
        pass(w, seconds{2});
        QCOMPARE(spent(w), seconds{12});
        // And so does the same key.
        pressPause(w);
        pass(w, seconds{30});
        pressPause(w);
        QVERIFY(!w.form->gameClock->paused());
        pass(w, seconds{1});
        QCOMPARE(spent(w), seconds{13});
        w.type('4');
        QVERIFY(!(w.form->game.state() == before));

        // Outside play there is nothing to pause.
        w.chooseMode(modeNew);
        pressPause(w);
        QVERIFY(!w.form->gameClock->paused());
        QCOMPARE(w.message(), QStringLiteral("pauze kan alleen tijdens een spel in play mode"));
    }

    void aSolvedGameStopsTheClockAndShowsInTheStatistics() {
        WindowTest w;
        playPasted(w, lastCellOpen);
        pressCtrl(w, Qt::Key_H);
        pass(w, minutes{12} + seconds{34});
        solveLastCell(w);
        const int level = levelOf(lastCellOpen);
        QCOMPARE(w.message(), QStringLiteral("spel opgelost"));
        QCOMPARE(clockLabel(w),
                 QStringLiteral("opgelost in 12:34 — beste tijd voor niveau %1").arg(level));
        QVERIFY(w.form->gameClock->finished());
        pass(w, minutes{20});
        QCOMPARE(spent(w), minutes{12} + seconds{34});
        // Undone and solved again: the clock stays stopped and the game counts once.
        pressCtrl(w, Qt::Key_Z);
        QVERIFY(!w.form->gameClock->running());
        w.type('2');
        QCOMPARE(spent(w), minutes{12} + seconds{34});

        QDialog* dialog = openStatistics(w);
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QVERIFY(tableCell(*dialog, "perNiveau", 0, 0).startsWith(QString::number(level)));
        QCOMPARE(tableCell(*dialog, "perNiveau", 0, 1), QStringLiteral("1"));
        QCOMPARE(tableCell(*dialog, "perNiveau", 0, 2), QStringLiteral("1"));
        QCOMPARE(tableCell(*dialog, "perNiveau", 0, 3), QStringLiteral("12:34"));
        QCOMPARE(tableCell(*dialog, "perNiveau", 0, 4), QStringLiteral("12:34"));
        QCOMPARE(tableCell(*dialog, "laatsteSpellen", 0, 2), QStringLiteral("12:34"));
        QCOMPARE(tableCell(*dialog, "laatsteSpellen", 0, 3), QStringLiteral("1"));  // one tip
        QCOMPARE(tableCell(*dialog, "laatsteSpellen", 0, 4), QStringLiteral("zonder hulp"));
        QCOMPARE(tableCell(*dialog, "laatsteSpellen", 0, 5),
                 QString::fromStdString(givensToLine(boardOfLine(lastCellOpen))));
        QCOMPARE(tableCell(*dialog, "laatsteSpellen", 1, 0), QStringLiteral("<none>"));
        // Tab walks from table to table to the button, Escape closes it; the window takes
        // commands again after.
        QCOMPARE(dialog->focusWidget()->objectName(), QStringLiteral("perNiveau"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget()->objectName(), QStringLiteral("laatsteSpellen"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        auto* button = qobject_cast<QPushButton*>(dialog->focusWidget());
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("sluiten"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(w.form->findChild<QDialog*>() == nullptr);
        pressCtrl(w, Qt::Key_Z);
        QCOMPARE(w.cell(81).digit, 0);

        // A slower game of the same level is no best time.
        playPasted(w, lastCellOpen);
        pass(w, minutes{20});
        solveLastCell(w);
        QCOMPARE(clockLabel(w), QStringLiteral("opgelost in 20:00"));
        const std::vector<SolvedGame> games = gamesOnDisk(w);
        QCOMPARE(games.size(), std::size_t{2});
        QCOMPARE(games.back().level, level);
    }

    void helpMakesAGameNoBestAndTheSolverAloneRecordsNothing() {
        WindowTest w;
        playPasted(w, lastCellOpen);
        pass(w, minutes{1});
        pressCtrl(w, Qt::Key_Return);
        QVERIFY(digitsSolved(w.form->game.board()));
        QVERIFY(w.form->gameClock->finished());
        QCOMPARE(clockLabel(w), QStringLiteral("tijd 1:00"));
        // Nor is a whole grid pasted in play mode anybody's game.
        playPasted(w, lastCellOpen.substr(0, 80) + "2");
        QVERIFY(w.form->gameClock->finished());
        QVERIFY(!QFile::exists(recordFile(w)));

        // The analysis on the way: recorded with help, never the best time.
        playPasted(w, lastCellOpen);
        {
            AnalysisScript script(w, {[&w] { w.press(Qt::Key_Escape); }});
            w.press(Qt::Key_F4);
            QVERIFY(!script.overran);
        }
        QCOMPARE(w.form->mode, modePlay);
        pass(w, seconds{5});
        solveLastCell(w);
        QCOMPARE(clockLabel(w), QStringLiteral("opgelost in 0:05"));
        QDialog* dialog = openStatistics(w);
        QVERIFY(dialog != nullptr);
        QCOMPARE(tableCell(*dialog, "perNiveau", 0, 1), QStringLiteral("1"));
        QCOMPARE(tableCell(*dialog, "perNiveau", 0, 2), QStringLiteral("0"));
        QCOMPARE(tableCell(*dialog, "perNiveau", 0, 3), QStringLiteral("–"));
        QCOMPARE(tableCell(*dialog, "laatsteSpellen", 0, 4), QStringLiteral("met hulp"));
        dialog->close();
    }

    void aKeptGameResumesItsTimeTipsAndHelp() {
        QTemporaryDir data;
        {
            WindowTest first({}, data.path());
            playPasted(first, easy);
            pressCtrl(first, Qt::Key_H);
            {
                AnalysisScript script(first, {[&first] { first.press(Qt::Key_Escape); }});
                first.press(Qt::Key_F4);
                QVERIFY(!script.overran);
            }
            QCOMPARE(first.form->mode, modePlay);
            first.clickCell(1);
            first.type(static_cast<char>('0' + lowestBit(first.cell(1).options)));
            pass(first, minutes{2} + seconds{5});
            first.form->close();
        }
        WindowTest second({}, data.path());
        activate(*second.form);
        pressCtrl(second, Qt::Key_R);
        QCOMPARE(second.message(), QStringLiteral("vorig spel hervat"));
        QCOMPARE(spent(second), minutes{2} + seconds{5});
        QCOMPARE(second.form->gameClock->tipsUsed(), 1);
        QVERIFY(second.form->gameClock->helped());
        QVERIFY(second.form->gameClock->running());
        pass(second, seconds{10});
        QCOMPARE(spent(second), minutes{2} + seconds{15});
    }

    void theSwitchIsKeptForTheNextRun() {
        QTemporaryDir data;
        {
            WindowTest first({}, data.path());
            QVERIFY(first.form->gameClock->label()->isVisible());
            pressCtrl(first, Qt::Key_K);
            QVERIFY(!first.form->gameClock->label()->isVisible());
            QVERIFY(!menuEntry(first, QStringLiteral("klok tonen"))->isChecked());
        }
        WindowTest second({}, data.path());
        QVERIFY(!second.form->gameClock->label()->isVisible());
        pressCtrl(second, Qt::Key_K);
        QVERIFY(second.form->gameClock->label()->isVisible());
    }

    void aDamagedRecordIsSetAsideAndReported() {
        WindowTest w;
        const QByteArray foreign("geen lijst\n\x01\x02");
        writeBytes(recordFile(w), foreign);
        playPasted(w, lastCellOpen);
        solveLastCell(w);
        QCOMPARE(w.desktop.errors.size(), 1);
        QVERIFY(w.desktop.errors.front().contains(QStringLiteral("beschadigd")));
        QCOMPARE(contents(recordFile(w) + QStringLiteral(".beschadigd")), foreign);
        const std::vector<SolvedGame> games = gamesOnDisk(w);
        QCOMPARE(games.size(), std::size_t{1});
    }

    void aGameThatCannotBeWrittenWaitsForTheNextWrite() {
        WindowTest w;
        playPasted(w, lastCellOpen);
        pass(w, minutes{4});
        {
            const FullDisk full;
            solveLastCell(w);
        }
        QCOMPARE(w.desktop.errors.size(), 1);
        QVERIFY(w.desktop.errors.front().contains(QStringLiteral("kunnen niet bewaard worden")));
        QVERIFY(!QFile::exists(recordFile(w)));
        playPasted(w, lastCellOpen);
        pass(w, minutes{5});
        solveLastCell(w);
        // The first game was still the best: the second is judged against it.
        QCOMPARE(clockLabel(w), QStringLiteral("opgelost in 5:00"));
        const std::vector<SolvedGame> games = gamesOnDisk(w);
        QCOMPARE(games.size(), std::size_t{2});
        QCOMPARE(games.front().time, Milliseconds{minutes{4}});
        QCOMPARE(w.desktop.errors.size(), 1);
    }

    void twoWindowsKeepEachOthersGames() {
        QTemporaryDir data;
        WindowTest first({}, data.path());
        WindowTest second({}, data.path());
        playPasted(first, lastCellOpen);
        playPasted(second, lastCellOpen);
        activate(*first.form);
        pass(first, minutes{3});
        solveLastCell(first);
        activate(*second.form);
        pass(second, minutes{2});
        solveLastCell(second);
        // The second is faster: its best time counts the first window's game.
        QCOMPARE(clockLabel(second), QStringLiteral("opgelost in 2:00 — beste tijd voor niveau %1")
                                         .arg(levelOf(lastCellOpen)));
        QDialog* dialog = openStatistics(first);
        QVERIFY(dialog != nullptr);
        QCOMPARE(tableCell(*dialog, "perNiveau", 0, 1), QStringLiteral("2"));
        QCOMPARE(tableCell(*dialog, "laatsteSpellen", 0, 2), QStringLiteral("2:00"));
        QCOMPARE(tableCell(*dialog, "laatsteSpellen", 1, 2), QStringLiteral("3:00"));
        dialog->close();
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowClockTest)
#include "window_clock_test.moc"
