// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons, the options switch, help, the logo and the keyboard focus.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "buttons.h"
#include "game_unit.h"
#include "io_unit.h"
#include "puzzles.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// Line 1 of multi_solution.txt has exactly two solutions.
std::string twoSolutions() {
    // The front entry is read anew on each call, so the collection has to hold at least one
    // puzzle. The tests depend on its having two solutions and no more.
    return readCollection("multi_solution.txt").front();
}

std::string easyPuzzle() {
    return readCollection("norvig_easy50.txt").front();
}

// Trims the cell by 20 on the left, 10 above, 10 on the right and 3 below, so the three-pixel
// selection frame cannot be mistaken for the digit's colour. A cell of 61 by 61 leaves an area of
// 31 by 48.
bool showsKind(const WindowTest& w, std::uint8_t nr, const QColor& colour) {
    return w.shows(cellRect(nr).adjusted(20, 10, -10, -3), colour);
}

}  // namespace

class WindowButtonsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void solveShowsOneSolutionAfterAnother() {
        WindowTest w;
        const std::string puzzle = twoSolutions();
        w.load(puzzle);
        const std::string before = w.digits();
        // Play mode has not been chosen yet, so this click must be refused and must leave the
        // digits as they were.
        w.click(w.form->solveBtn);
        QCOMPARE(w.message(), QStringLiteral("niet in PLAY mode"));
        QCOMPARE(w.digits(), before);

        w.chooseMode(modePlay);
        // One message per click. The fourth click repeats the third, which shows that an exhausted
        // search stays exhausted instead of starting over.
        const QStringList expected = {
            QStringLiteral("oplossing  1"), QStringLiteral("oplossing  2"),
            QStringLiteral("geen oplossing"), QStringLiteral("geen oplossing")};
        std::vector<std::string> solutions;
        for (const QString& message : expected) {
            w.click(w.form->solveBtn);
            QCOMPARE(w.message(), message);
            // Digits are collected only while the solver reports a find, so the two clicks without
            // a solution add nothing and the size below must be exactly 2.
            if (w.form->game.solveState() == ssFound) {
                QVERIFY(isValidSolution(w.digits()));
                QVERIFY(keepsGivens(puzzle, w.digits()));
                solutions.push_back(w.digits());
            }
        }
        QCOMPARE(solutions.size(), std::size_t{2});
        QVERIFY(solutions[0] != solutions[1]);

        // Going back to the original also restarts the search: the next solve gives number 1
        // again, with the same digits, and not a third attempt.
        w.click(w.form->orgBtn);
        w.click(w.form->solveBtn);
        QCOMPARE(w.message(), QStringLiteral("oplossing  1"));
        QCOMPARE(w.digits(), solutions[0]);
        // The string counts from 0 and cells count from 1: a first empty character at index 0
        // means cell 1. That cell was filled by the solver, hence fuchsia.
        const std::uint8_t solverCell =
            static_cast<std::uint8_t>(std::string(puzzle).find_first_of(".0") + 1);
        QVERIFY(showsKind(w, solverCell, clFuchsia));
    }

    void repeatedGivenGetsNoSolutionAtOnce() {
        // Both grids break the rules from the start. In the first, the 6 stands in cells 23 and
        // 41, both in column 5.
        const std::string puzzles[] = {
            "........8..3...4...9..6.2......79.4....360..................................79..1",
            "......4...7..2..6..................4...4....4...3........8...9....26..9....26...3"};
        for (const std::string& puzzle : puzzles) {
            WindowTest w;
            w.load(puzzle);
            w.chooseMode(modePlay);
            w.click(w.form->solveBtn);
            // The very first click must already give up, without a solution shown before it.
            QCOMPARE(w.message(), QStringLiteral("geen oplossing"));
            QCOMPARE(w.digits(), emptyBoardOf(puzzle));
        }
    }

    void userButtonTakesOnlyTheSolversDigits() {
        WindowTest w;
        const std::string puzzle = easyPuzzle();
        w.load(puzzle);
        w.chooseMode(modePlay);
        // Typed after the switch to play mode, so the digit counts as the player's and not as a
        // given. Cell 1 is the selected cell of a newly loaded board.
        w.type('4');  // cell 1: the player's 4
        w.click(w.form->solveBtn);
        const std::string solved = w.digits();
        // "reset" with the solver's digits on the board: their cells keep a single option.
        w.click(w.form->recalcbutton);
        w.click(w.form->userBtn);
        QCOMPARE(w.message(), QString());
        QCOMPARE(w.form->game.solveState(), ssFresh);
        // Three kinds of cell are told apart: the player's own in black, the givens in maroon, and
        // the solver's, which must be empty again.
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            const TCell& cell = w.cell(nr);
            const char given = puzzle[nr - 1];
            if (nr == 1) {
                QCOMPARE(cell.digit, 4);
                QVERIFY(showsKind(w, nr, clBlack));
            } else if (given >= '1' && given <= '9') {
                QCOMPARE(cell.digit, given - '0');
                QVERIFY(showsKind(w, nr, clMaroon));
            } else {
                QCOMPARE(cell.digit, 0);
                // The options were recalculated while the board was full, and the user button does
                // not widen them again. A cell where the solver had put 7 keeps exactly
                // digitMask(7).
                QCOMPARE(cell.options, digitMask(static_cast<std::uint8_t>(solved[nr - 1] - '0')));
                QVERIFY(!showsKind(w, nr, clFuchsia));
            }
        }
    }

    void originalKeepsOnlyTheGivens() {
        WindowTest w;
        const std::string puzzle = easyPuzzle();
        w.load(puzzle);
        w.chooseMode(modePlay);
        w.type('4');
        // Moves the selection off cell 1, so the check on selCell below can tell a kept selection
        // from one put back at the start.
        w.clickCell(2);
        w.click(w.form->solveBtn);
        w.click(w.form->orgBtn);
        QCOMPARE(w.message(), QString());
        QCOMPARE(w.form->selCell, 2);
        QCOMPARE(w.form->mode, modePlay);
        const std::string onlyGivens = w.digits();
        for (std::size_t i = 0; i < 81; ++i) {
            // The puzzle may write an empty cell as a dot, while digits() writes 0.
            QCOMPARE(onlyGivens[i], puzzle[i] == '.' ? '0' : puzzle[i]);
        }
        // With the player's 4 gone from cell 1, both 4 and 5 have to be possible there again.
        QVERIFY(w.cell(1).options & digitMask(4));
        QVERIFY(w.cell(1).options & digitMask(5));
        QVERIFY(!showsKind(w, 1, clBlack));
    }

    void resetBringsBackRemovedOptions() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        w.showOptions(true);
        w.clickCell(1, 5, Qt::RightButton);
        QCOMPARE(w.cell(1).options & digitMask(5), 0);
        // A marker text: if it is still there after the click, the reset wrote no message of its
        // own.
        w.form->msglabel->setText(QStringLiteral("x"));
        w.click(w.form->recalcbutton);
        QVERIFY(w.cell(1).options & digitMask(5));
        // The option must also be drawn again, so the small area of the 5 within cell 1 is
        // searched for grey.
        QVERIFY(w.shows(QRect(optionFrame(1, 5), QSize(12, 16)), clGrey));
        QCOMPARE(w.message(), QStringLiteral("x"));
        QCOMPARE(w.form->selCell, 1);
    }

    void clearEmptiesTheBoardAndKeepsTheMode() {
        WindowTest w;
        w.load(easyPuzzle());
        // Gives the caption a file name, so that its removal by the clear button can be seen.
        w.labelAs("oud.sdk");
        w.chooseMode(modePlay);
        w.clickCell(40);
        w.click(w.form->clearBtn);
        QCOMPARE(w.form->mode, modePlay);
        QCOMPARE(w.form->selCell, 1);
        QCOMPARE(w.message(), QString());
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
        QCOMPARE(w.digits(), std::string(81, '0'));
        QVERIFY(!w.shows(cellRect(3), clMaroon));
        // Three nested outlines make up the selection frame of cell 1: corners 2 and 63, then 3
        // and 62, then 4 and 61.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(w.outlined(2 + i, 2 + i, 63 - i, 63 - i, clOrange));
        }
    }

    void helpAndLogoOpenOurOwnPages() {
        WindowTest w;
        w.click(w.form->helpBtn);
        QTest::mouseClick(w.form->morvel, Qt::LeftButton);
        // Both clicks are recorded in order, help first and the logo's page second, which the loop
        // below relies on.
        QCOMPARE(w.desktop.opened.size(), std::size_t{2});
        // Where the build put the pages, beside the program as installed.
        const QDir share(QStringLiteral(VAKKOOR_BUILD_DATADIR "/help"));
        const QString pages[] = {QStringLiteral("index.html"), QStringLiteral("over.html")};
        for (std::size_t i = 0; i < 2; ++i) {
            const QUrl& opened = w.desktop.opened[i];
            QVERIFY(opened.isLocalFile());
            QCOMPARE(opened.toLocalFile(), QDir::cleanPath(share.absoluteFilePath(pages[i])));
            QVERIFY2(QFileInfo::exists(opened.toLocalFile()), qPrintable(opened.toLocalFile()));
        }
    }

    // Without a program for web pages the message line says so and where the page is, so that
    // it can be opened by hand; nothing else changes.
    void aPageThatNoProgramOpensIsNamedInTheMessage() {
        WindowTest w;
        w.desktop.opensPages = false;
        const GameState before = w.form->game.state();
        QTest::keyClick(w.form.get(), Qt::Key_F1);
        QCOMPARE(w.message(),
                 unopenedPageMessage(*w.form->msglabel, QStringLiteral("help"), helpAddress()));
        QTest::mouseClick(w.form->morvel, Qt::LeftButton);
        QCOMPARE(w.message(), unopenedPageMessage(*w.form->msglabel, QStringLiteral("over Vakkoor"),
                                                  homeAddress()));
        QCOMPARE(w.desktop.opened, (std::vector<QUrl>{helpAddress(), homeAddress()}));
        QVERIFY(w.form->game.state() == before);
        QCOMPARE(w.form->mode, modeNew);
    }

    // The message names the page's file whole and its folder, shortened in the middle when the
    // line is too short for it, so that the whole message fits the line.
    void theUnopenedPagesPlaceFitsTheMessageLine_data() {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QString>("shown");  // the text after the lead, when nothing is cut
        QTest::addColumn<bool>("whole");     // short enough to be shown uncut
        const QString longFolder = QStringLiteral("/opt/") + QString(40, QLatin1Char('a')) +
                                   QStringLiteral("/") + QString(40, QLatin1Char('b')) +
                                   QStringLiteral("/help");
        QTest::newRow("installed")
            << QUrl::fromLocalFile(QStringLiteral("/usr/share/games/vakkoor/help/index.html"))
            << QStringLiteral("index.html in /usr/share/games/vakkoor/help") << true;
        QTest::newRow("deep folder")
            << QUrl::fromLocalFile(longFolder + QStringLiteral("/index.html"))
            << QStringLiteral("index.html in ") + longFolder << false;
        QTest::newRow("web address")
            << QUrl(QStringLiteral("https://example.org/") + QString(120, QLatin1Char('x')))
            << QStringLiteral("https://example.org/") + QString(120, QLatin1Char('x')) << false;
    }

    void theUnopenedPagesPlaceFitsTheMessageLine() {
        QFETCH(QUrl, address);
        QFETCH(QString, shown);
        QFETCH(bool, whole);
        WindowTest w;
        const QLabel& line = *w.form->msglabel;
        const QString message = unopenedPageMessage(line, QStringLiteral("help"), address);
        const QString lead = QStringLiteral("help: geen webbrowser; open zelf ");
        QVERIFY2(message.startsWith(lead), qPrintable(message));
        QVERIFY2(
            QFontMetrics(line.font()).horizontalAdvance(message) <= line.contentsRect().width(),
            qPrintable(message));
        const QString place = message.mid(lead.size());
        QCOMPARE(place == shown, whole);
        if (whole) {
            return;
        }
        // Cut in the middle only: the file's name and the start and end of the folder stay.
        QVERIFY2(place.contains(QChar(0x2026)), qPrintable(place));
        const QString before = place.section(QChar(0x2026), 0, 0);
        const QString after = place.section(QChar(0x2026), 1);
        QVERIFY(before.size() > 10 && shown.startsWith(before));
        QVERIFY(after.size() > 3 && shown.endsWith(after));
        if (address.isLocalFile()) {
            QVERIFY(place.startsWith(QStringLiteral("index.html in /")));
        }
    }

    void noControlTakesTheKeyboard() {
        WindowTest w;
        // Without an active window there is no focus widget, and the focus checks would prove
        // nothing.
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        QWidget* controls[] = {w.form->openBtn,   w.form->saveBtn,  w.form->helpBtn,
                               w.form->optionbox, w.form->solveBtn, w.form->clearBtn,
                               w.form->selectbox};
        for (QWidget* control : controls) {
            // Read before the click, because clicking the options box itself changes it.
            const bool ticked = w.form->optionbox->isChecked();
            w.click(control);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus == nullptr || focus == w.form.get());
            // The keys go to the window, never to the control last clicked.
            const std::uint8_t expected =
                w.form->selCell == 81 ? 1 : static_cast<std::uint8_t>(w.form->selCell + 1);
            QTest::keyClick(focus != nullptr ? focus : w.form.get(), Qt::Key_Space);
            QCOMPARE(w.form->selCell, expected);
            QTest::keyClick(focus != nullptr ? focus : w.form.get(), Qt::Key_Down);
            // The tick may differ from before only if the options box was the control clicked. Had
            // Space reached that box, it would have flipped back and this would fail.
            QCOMPARE(w.form->optionbox->isChecked(), ticked != (control == w.form->optionbox));
        }
        // One dialog for the open button and one for the save button; the keys sent afterwards
        // must not have pressed either again.
        QCOMPARE(w.desktop.dialogs.size(), std::size_t{2});
    }
};

}  // namespace vakkoor::testing

// The class with Q_OBJECT lives in this source file, so the moc output has to be included below it
// or the program does not link.
QTEST_MAIN(vakkoor::testing::WindowButtonsTest)
#include "window_buttons_test.moc"
