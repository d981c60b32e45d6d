// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept between sessions: written after a change and when the window closes, resumed
// with Ctrl+R as one step; nothing to resume after an empty or solved board or from a broken
// file; a folder that cannot be written told once, and a failed write leaving the file before.
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "full_disk.h"
#include "game_file.h"
#include "options.h"
#include "puzzles.h"
#include "qt_files.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// Follows one kept game through several windows. Each test opens WindowTest objects one after
// another on the same data folder, and inner blocks destroy one window before the next is built,
// so what passes between them is on disk. Methods ending in _data supply rows for the test of the
// same name, some of them as Closing callables that act on a window. The results are read from the
// form's state, from its message line and from the bytes of the kept file, which keptText rebuilds
// from the running game.
const QString welcome = QStringLiteral("welkom bij de Vakkoor : ");

QString keptFile(const QString& folder) {
    return folder + QStringLiteral("/vorig-spel");
}

// The text of the game as it stands, as the kept file should hold it.
QByteArray keptText(const WindowTest& w) {
    return QByteArray::fromStdString(
        gameFileText({w.form->game.state(), w.form->gameClock->kept()}));
}

void pressCtrl(WindowTest& w, Qt::Key key) {
    QTest::keyClick(w.form.get(), key, Qt::ControlModifier);
}

// A solved grid with its last cell empty; typing 2 there solves it.
const std::string lastCellOpen =
    "48392165796734582125187649354813297672956413813679824537268951481425376969541738.";

// Ways the window closes: through its command and through the window system.
using Closing = std::function<void(WindowTest&)>;

}  // namespace

class WindowKeepTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void typedDigitsComeBackAfterARestart_data() {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("Ctrl+Q") << Closing([](WindowTest& w) { pressCtrl(w, Qt::Key_Q); });
        // windowHandle() is null until the widget has a native window, so this row needs the form
        // to have been shown by the time it runs.
        QTest::newRow("window system")
            << Closing([](WindowTest& w) { w.form->windowHandle()->close(); });
    }

    void typedDigitsComeBackAfterARestart() {
        QFETCH(Closing, closing);
        QTemporaryDir data;
        std::string typed;
        {
            WindowTest first({}, data.path());
            first.type('5');
            first.type('3');
            // A copy of the digits, since the window they came from is gone before they are
            // compared.
            typed = first.digits();
            closing(first);
            QVERIFY(!first.form->isVisible());
        }
        WindowTest second({}, data.path());
        // The kept game is not loaded by itself: the second window opens with an empty board in
        // modeNew, and the digits come back on Ctrl+R.
        QCOMPARE(second.digits(), std::string(81, '0'));
        QCOMPARE(second.form->mode, modeNew);
        QCOMPARE(second.message(), welcome);
        pressCtrl(second, Qt::Key_R);
        QCOMPARE(second.digits(), typed);
        QCOMPARE(second.message(), QStringLiteral("vorig spel hervat"));
        // Resuming leaves the window in play mode, though the digits were typed in a window that
        // was never switched to it.
        QCOMPARE(second.form->mode, modePlay);
        QCOMPARE(second.form->selCell, 1);
        // A single undo takes back both digits together. Were the resume recorded digit by digit,
        // one of them would still stand here.
        pressCtrl(second, Qt::Key_Z);
        QCOMPARE(second.digits(), std::string(81, '0'));
    }

    void everyPartOfTheGameIsKept() {
        QTemporaryDir data;
        QTemporaryDir files;
        const QString collection = files.filePath(QStringLiteral("week 3.txt"));
        const std::vector<std::string> lines = readCollection("norvig_easy50.txt");
        // Three puzzles, so that one PageDown lands on the middle one and there is still a next
        // one to reach after resuming.
        writeBytes(collection,
                   QByteArray::fromStdString(lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n"));
        GameState before;
        QString caption;
        {
            WindowTest first({}, data.path());
            // The answer has to be in place before Ctrl+O asks for a file.
            first.desktop.answers = {collection};
            pressCtrl(first, Qt::Key_O);
            first.press(Qt::Key_PageDown);
            first.showOptions(true);
            // An option taken away by hand and a player's digit, in two cells with a choice.
            std::vector<std::uint8_t> open;
            for (std::uint8_t nr = 1; nr <= 81; ++nr) {
                // At least two options are needed, so that the cell still has one left after an
                // option is taken away.
                if (first.cell(nr).digit == 0 && optionCount(first.cell(nr).options) > 1) {
                    open.push_back(nr);
                }
            }
            // With two or more cells, front() and back() are different cells, and the removed
            // option and the typed digit cannot fall on the same one.
            QVERIFY(open.size() >= 2);
            // Reads the options at the moment of the call. The result serves as a digit: it goes
            // into digitMask and is added to '0' for the key to type, so a cell with options 3 and
            // 7 gives 3 and the key '3'.
            const auto lowestOption = [&first](std::uint8_t nr) {
                return static_cast<std::uint8_t>(lowestBit(first.cell(nr).options));
            };
            const std::uint8_t option = lowestOption(open.front());
            first.clickCell(open.front(), option, Qt::RightButton);
            QVERIFY((first.cell(open.front()).options & digitMask(option)) == 0);
            first.clickCell(open.back());
            first.type(static_cast<char>('0' + lowestOption(open.back())));
            QCOMPARE(first.cell(open.back()).kind, ckPlayer);
            // State and caption are taken before closing, because the form does not outlive this
            // block.
            before = first.form->game.state();
            caption = first.caption();
            first.form->close();
        }
        WindowTest second({}, data.path());
        pressCtrl(second, Qt::Key_R);
        QVERIFY(second.form->game.state() == before);
        QCOMPARE(second.caption(), caption);
        // Positions count from 0: the collection opened at 0 and the one PageDown made it 1, the
        // line lines[1].
        QCOMPARE(second.form->game.collection().position, std::size_t{1});
        // The collection goes on from the kept place.
        second.press(Qt::Key_PageDown);
        QCOMPARE(second.givens(), givensToLine(boardOfLine(lines[2])));
    }

    // Nothing here asks for a write or closes the window. QTRY_COMPARE keeps the event loop
    // running and compares again until the keeper has written by itself; the second digit shows
    // that it does so after a later change too.
    void aChangeIsWrittenWithoutClosing() {
        WindowTest w;
        const QString file = keptFile(w.desktop.dataFolder());
        w.type('7');
        QTRY_COMPARE(contents(file), keptText(w));
        w.type('4');
        QTRY_COMPARE(contents(file), keptText(w));
        // The file is replaced whole, never left beside a temporary one.
        QCOMPARE(QDir(w.desktop.dataFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("vorig-spel")});
    }

    void theStartingGameStaysUntilTheGameChanges() {
        QTemporaryDir data;
        {
            WindowTest first({}, data.path());
            first.type('6');
            first.form->close();
        }
        // Read after the first window is gone, so that whatever it wrote while closing is
        // included.
        const QByteArray kept = contents(keptFile(data.path()));
        {
            // Started, looked at and closed: the game before stays.
            WindowTest idle({}, data.path());
            // Showing the options alters the view and not the game, so closing this window must
            // not put its empty board over the kept game.
            idle.showOptions(true);
            idle.form->close();
        }
        QCOMPARE(contents(keptFile(data.path())), kept);
    }

    void nothingToResumeAfterAnEmptyOrSolvedBoard_data() {
        QTest::addColumn<Closing>("ending");
        QTest::newRow("wiped") << Closing([](WindowTest& w) {
            w.type('8');
            pressCtrl(w, Qt::Key_Delete);
        });
        QTest::newRow("solved") << Closing([](WindowTest& w) {
            w.load(lastCellOpen);
            w.chooseMode(modePlay);
            // Cell 81 is the one open cell, and the Left key brings the selection there; typed in
            // another cell, the 2 would not complete the grid.
            w.press(Qt::Key_Left);
            w.type('2');
            // In a lambda a failing QCOMPARE returns from the lambda alone: the failure is
            // recorded, but the calling test runs on.
            QCOMPARE(w.message(), QStringLiteral("spel opgelost"));
        });
    }

    void nothingToResumeAfterAnEmptyOrSolvedBoard() {
        QFETCH(Closing, ending);
        QTemporaryDir data;
        {
            // This window leaves a game to resume. Without it the test would pass merely because
            // no file had ever been written, and would not show that an ended game does away with
            // the earlier one.
            WindowTest earlier({}, data.path());
            earlier.type('9');
            earlier.form->close();
        }
        {
            WindowTest last({}, data.path());
            ending(last);
            last.form->close();
        }
        WindowTest w({}, data.path());
        QTest::keyClick(w.form.get(), Qt::Key_F10, Qt::ShiftModifier);
        const auto entries = w.form->commandMenu->actions();
        // The label ends at the tab and the shortcut follows it, so matching up to the tab fixes
        // the whole label whatever the shortcut is.
        const auto resume = std::find_if(entries.begin(), entries.end(), [](QAction* action) {
            return action->text().startsWith(QStringLiteral("vorig spel hervatten\t"));
        });
        QVERIFY(resume != entries.end());
        QVERIFY(!(*resume)->isEnabled());
        w.form->commandMenu->close();
        pressCtrl(w, Qt::Key_R);
        QCOMPARE(w.message(), QStringLiteral("er is geen vorig spel"));
        QCOMPARE(w.digits(), std::string(81, '0'));
        // A refused resume must not leave an undo step behind.
        QVERIFY(!w.form->game.canUndo());
    }

    void aDamagedFileIsSetAsideAndTold_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        const std::string whole = [] {
            Game game;
            game.enterDigit(1, 5, Mode::modeNew);
            return gameFileText({game.state(), {}});
        }();
        const auto replaced = [&whole](const std::string& from, const std::string& to) {
            std::string changed = whole;
            changed.replace(changed.find(from), from.size(), to);
            return QByteArray::fromStdString(changed);
        };
        QByteArray crlf = QByteArray::fromStdString(whole);
        crlf.replace("\n", "\r\n");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("het bestand is leeg");
        QTest::newRow("cut short") << QByteArray::fromStdString(whole.substr(0, whole.size() / 2))
                                   << QStringLiteral("het bestand is afgebroken");
        QTest::newRow("CR LF line ends") << crlf << QStringLiteral("de regels eindigen op CR LF");
        QTest::newRow("a puzzle line")
            << QByteArray::fromStdString(readCollection("norvig_easy50.txt").front() + "\n")
            << QStringLiteral("de eerste regel is niet \"vakkoor-spel 2\"");
        QTest::newRow("a wrong header")
            << replaced("vakkoor-spel 2", "vakkoor-spel 9")
            << QStringLiteral("de eerste regel is niet \"vakkoor-spel 2\"");
        QTest::newRow("a place beyond the collection")
            << replaced("verzameling 0 0", "verzameling 3 0")
            << QStringLiteral("de plaats in de verzameling ligt erbuiten");
        QTest::newRow("binary") << QByteArray("\x00\xff\x01vakkoor-spel 1\x00", 18)
                                << QStringLiteral("de eerste regel is niet \"vakkoor-spel 2\"");
    }

    void aDamagedFileIsSetAsideAndTold() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        QTemporaryDir data;
        const QString aside = keptFile(data.path()) + QStringLiteral(".beschadigd");
        writeBytes(aside, "an older damaged file");
        writeBytes(keptFile(data.path()), bytes);
        WindowTest w({}, data.path());
        QVERIFY(w.desktop.errors.isEmpty());
        QCOMPARE(w.message(), QStringLiteral("vorig spel is beschadigd (") + fault +
                                  QStringLiteral("), bewaard als ") + aside);
        QCOMPARE(contents(aside), bytes);
        QVERIFY(!QFile::exists(keptFile(data.path())));
        pressCtrl(w, Qt::Key_R);
        QCOMPARE(w.message(), QStringLiteral("er is geen vorig spel"));
        QCOMPARE(w.digits(), std::string(81, '0'));
        // A change starts a new file; the damaged one stays aside.
        w.type('1');
        w.form->gameKeeper->writeNow();
        QCOMPARE(contents(keptFile(data.path())), keptText(w));
        QCOMPARE(contents(aside), bytes);
    }

    void aSolverStateTheBoardDoesNotBearOutStartsAfresh() {
        QTemporaryDir data;
        // "Found" over a board whose free cells all hold a 1: no solution at all.
        Game game;
        game.loadPuzzle(Puzzle::ofGivens(fillingOfLine(readCollection("norvig_easy50.txt")[0])),
                        {});
        GameState claimed = game.state();
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            if (claimed.board.at(nr).kind == ckFree) {
                claimed.board.at(nr).digit = 1;
            }
        }
        claimed.solveState = ssFound;
        claimed.solutionCount = 65535;
        writeBytes(keptFile(data.path()), QByteArray::fromStdString(gameFileText({claimed, {}})));
        WindowTest w({}, data.path());
        QCOMPARE(
            w.message(),
            QStringLiteral("vorig spel: de oplosser klopt niet met het bord en begint opnieuw"));
        pressCtrl(w, Qt::Key_R);
        QCOMPARE(w.givens(), readCollection("norvig_easy50.txt")[0]);
        pressCtrl(w, Qt::Key_Return);
        QCOMPARE(w.message(), QStringLiteral("oplossing  1"));
        QVERIFY(digitsSolved(w.form->game.board()));
        pressCtrl(w, Qt::Key_Return);
        QCOMPARE(w.message(), QStringLiteral("geen oplossing"));
    }

    void whatIsNoFileIsLeftAloneAndTold_data() {
        QTest::addColumn<std::function<void(const QString&)>>("make");
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe") << std::function<void(const QString&)>([](const QString& path) {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }) << QStringLiteral("een pijp");
        QTest::newRow("a link to /dev/zero")
            << std::function<void(const QString&)>([](const QString& path) {
                   QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
               })
            << QStringLiteral("een apparaat");
        QTest::newRow("a folder") << std::function<void(const QString&)>([](const QString& path) {
            QVERIFY(QDir().mkdir(path));
        }) << QStringLiteral("een map");
    }

    void whatIsNoFileIsLeftAloneAndTold() {
        QFETCH(std::function<void(const QString&)>, make);
        QFETCH(QString, kind);
        QTemporaryDir data;
        const QString kept = keptFile(data.path());
        make(kept);
        QElapsedTimer started;
        started.start();
        WindowTest w({}, data.path());
        QVERIFY2(started.elapsed() < 1000, "the window waited for the kept game");
        QCOMPARE(w.message(), QStringLiteral("vorig spel is geen gewoon bestand: ") + kept +
                                  QStringLiteral(" is ") + kind +
                                  QStringLiteral("; dit spel wordt niet bewaard"));
        pressCtrl(w, Qt::Key_R);
        QCOMPARE(w.message(), QStringLiteral("er is geen vorig spel"));
        // Nothing is written into it or over it.
        w.type('1');
        w.form->gameKeeper->writeNow();
        w.form->close();
        const QFileInfo after(kept);
        QVERIFY(after.isSymLink() || (after.exists() && !after.isFile()));
        QCOMPARE(
            QDir(data.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("vorig-spel")});
    }

    void aSecondWindowKeepsItsGameUnderItsOwnName() {
        QTemporaryDir data;
        const QString shared = keptFile(data.path());
        const QString own = shared + QStringLiteral("-2");
        auto first = std::make_unique<WindowTest>(std::vector<std::string>{}, data.path());
        first->type('5');
        first->form->gameKeeper->writeNow();
        WindowTest second({}, data.path());
        QCOMPARE(second.message(),
                 QStringLiteral("een ander venster bewaart het vorige spel; dit spel wordt "
                                "bewaard als ") +
                     own);
        second.type('7');
        second.form->gameKeeper->writeNow();
        QCOMPARE(contents(shared), keptText(*first));
        QCOMPARE(contents(own), keptText(second));
        // Ctrl+R brings the first window's game as it is now, not as it was at the start.
        first->type('3');
        first->form->gameKeeper->writeNow();
        pressCtrl(second, Qt::Key_R);
        QCOMPARE(second.message(), QStringLiteral("vorig spel hervat"));
        QCOMPARE(second.digits(), first->digits());
        // After the first window is gone the second still writes only its own file.
        const QByteArray firstsLast = keptText(*first);
        first->form->close();
        first.reset();
        second.type('9');
        second.form->gameKeeper->writeNow();
        QCOMPARE(contents(shared), firstsLast);
        QCOMPARE(contents(own), keptText(second));
        // A later window keeps the shared file again.
        second.form->close();
        WindowTest third({}, data.path());
        QCOMPARE(third.message(), welcome);
        QCOMPARE(third.form->gameKeeper->filePath(), shared);
    }

    void resumingIsRefusedInAnalyseMode() {
        QTemporaryDir data;
        {
            // There has to be a game to resume, or the refusal below could come from its absence
            // instead of from the mode.
            WindowTest first({}, data.path());
            first.type('2');
            first.form->close();
        }
        WindowTest w({}, data.path());
        w.load(lastCellOpen.substr(0, 80) + "2");
        // The script must stand before the mode is chosen, since chooseMode runs the analysis and
        // its wait for a key is answered from within that call.
        const AnalysisScript script(w, {[&] { w.press(Qt::Key_Space); }});
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        const GameState analysed = w.form->game.state();
        pressCtrl(w, Qt::Key_R);
        QCOMPARE(w.message(), QStringLiteral("werkt niet in analyse mode"));
        QVERIFY(w.form->game.state() == analysed);
    }

    void aFolderThatCannotBeWrittenIsToldOnce() {
        QTemporaryDir dir;
        // Below a plain file no folder can be made, whoever runs the test.
        writeBytes(dir.filePath(QStringLiteral("bestand")), "geen map");
        WindowTest w({}, dir.filePath(QStringLiteral("bestand/vakkoor")));
        // In play mode a digit brings its own message, which replaces the warning; a repeated
        // warning would then be noticed.
        w.chooseMode(modePlay);
        w.type('5');
        QTRY_COMPARE(w.message(), QStringLiteral("vorig spel kan niet bewaard worden"));
        w.type('3');
        QCOMPARE(w.message(), QStringLiteral("volgende zet..."));
        // A second attempt in the same unwritable folder. The message of the last move has to
        // survive it, because the failure was already told.
        w.form->gameKeeper->writeNow();
        QCOMPARE(w.message(), QStringLiteral("volgende zet..."));
        // The game goes on, and closing asks nothing.
        QCOMPARE(w.digits().substr(0, 2), std::string("53"));
        w.form->close();
        QVERIFY(w.desktop.errors.isEmpty());
    }

    void aWaitingAnalysisStepKeepsItsMessage() {
        QTemporaryDir dir;
        writeBytes(dir.filePath(QStringLiteral("bestand")), "geen map");
        WindowTest w({}, dir.filePath(QStringLiteral("bestand/vakkoor")));
        w.load(lastCellOpen.substr(0, 80) + "2");
        QString atWait;
        const AnalysisScript script(w, {[&] {
                                        // Longer than the keeper waits before it writes.
                                        QTest::qWait(1500);
                                        // Read before the Space, while the analysis is still
                                        // waiting; afterwards the held-back warning may take the
                                        // line.
                                        atWait = w.message();
                                        w.press(Qt::Key_Space);
                                    }});
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        QCOMPARE(atWait, QStringLiteral("spel opgelost"));
        // The failure is put off and not lost: once the analysis is over, the warning appears.
        QTRY_COMPARE(w.message(), QStringLiteral("vorig spel kan niet bewaard worden"));
    }

    void aWriteThatFailsMidwayLeavesTheFileBefore() {
        WindowTest w;
        const QString file = keptFile(w.desktop.dataFolder());
        w.chooseMode(modePlay);
        w.type('5');
        w.form->gameKeeper->writeNow();
        const QByteArray before = contents(file);
        // Makes sure the first write succeeded, so that the later comparison is with a good file
        // and not with a missing one.
        QCOMPARE(before, keptText(w));
        w.type('3');
        {
            // The disk counts as full for the life of this object, so the block ends before the
            // checks and the write that must succeed.
            const FullDisk full;
            w.form->gameKeeper->writeNow();
        }
        QCOMPARE(w.message(), QStringLiteral("vorig spel kan niet bewaard worden"));
        // The file still holds the game with the 5 alone, although the board has the 3 as well.
        QCOMPARE(contents(file), before);
        QCOMPARE(QDir(w.desktop.dataFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("vorig-spel")});
        // Once the disk has room the next write succeeds.
        w.type('4');
        w.form->gameKeeper->writeNow();
        QCOMPARE(contents(file), keptText(w));
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowKeepTest)
#include "window_keep_test.moc"
