// SPDX-License-Identifier: GPL-3.0-or-later
// Every command from its key and from the menu, against its button; the menu's entries and when
// they are disabled; the help page's list of them.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <functional>
#include <map>

#include "analysis.h"
#include "commands.h"
#include "game_unit.h"
#include "puzzles.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// Line 1 of multi_solution.txt has exactly two solutions.
std::string twoSolutions() {
    // The solver must find a second solution after the one setUp shows, so that a solve key has
    // something left to change.
    return readCollection("multi_solution.txt").front();
}

// All 81 cells are filled, so an analysis has nothing to work out and stops at a single wait,
// which one press of Space ends.
std::string solvedGrid() {
    return "483921657967345821251876493548132976729564138"
           "136798245372689514814253769695417382";
}

// What a command can change, as the user sees it.
struct Seen {
    // The fields are filled by position in seen(), so their order here and there must stay the
    // same.
    GameState game;
    QString message;
    Mode mode;
    std::uint8_t selected;
    bool optionsShown;
    // Dialogs and pages are counted, not compared by content: a key that opens the wrong page
    // shows up only through the other fields.
    std::size_t dialogs;
    std::size_t pagesOpened;
    // Tells whether the window was closed, the visible effect of the quit key.
    bool visible;
    // The painted canvas, so a difference in drawing counts even when the game state agrees.
    QImage board;

    // A new field must be added here too, or a difference in it goes unnoticed.
    bool operator==(const Seen& o) const {
        return game == o.game && message == o.message && mode == o.mode && selected == o.selected &&
               optionsShown == o.optionsShown && dialogs == o.dialogs &&
               pagesOpened == o.pagesOpened && visible == o.visible && board == o.board;
    }
};

// The image is a copy that Qt shares until one side is painted on, so later drawing in the window
// does not alter a snapshot already taken.
Seen seen(const WindowTest& w) {
    return {w.form->game.state(),
            w.message(),
            w.form->mode,
            w.form->selCell,
            w.form->optionbox->isChecked(),
            w.desktop.dialogs.size(),
            w.desktop.opened.size(),
            w.form->isVisible(),
            w.form->PaintBox1->canvas};
}

// A puzzle with two solutions, the first of them shown, the options shown, in mode m; the
// analyse mode after an analysis of a solved grid ended.
void setUp(WindowTest& w, Mode m) {
    // The analysis gets a branch of its own because choosing that mode runs the analysis to its
    // end before the call returns.
    if (m == modeAnalyse) {
        w.load(solvedGrid());
        // The script must exist before the mode is chosen: its step is run from within the wait,
        // and without it nothing would press Space.
        const AnalysisScript script(w, {[&] { w.press(Qt::Key_Space); }});
        w.chooseMode(modeAnalyse);
        // A failed QVERIFY leaves only this function; the test that called it goes on, with the
        // failure recorded.
        QVERIFY(!script.overran);
        return;
    }
    w.load(twoSolutions());
    w.showOptions(true);
    // Solving is refused outside play mode, so play comes first and the wanted mode m is set last,
    // with the solution already on the board.
    w.chooseMode(modePlay);
    w.click(w.form->solveBtn);
    w.chooseMode(m);
}

void pressKey(WindowTest& w, QKeyCombination key) {
    // QTest takes the key and its modifiers apart, so Ctrl+O is sent as Key_O with the control
    // modifier.
    QTest::keyClick(w.form.get(), key.key(), key.keyboardModifiers());
}

// Keeps the order of the menu, which the comparisons in the tests rely on.
QStringList enabledEntries(const WindowTest& w) {
    QStringList enabled;
    for (QAction* action : w.form->commandMenu->actions()) {
        if (!action->isSeparator() && action->isEnabled()) {
            // The text holds the name, a tab and the key: "oplossen\tCtrl+Enter" gives "oplossen".
            enabled << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return enabled;
}

// Opens the menu with Shift+F10 and clicks the entry; an enabled entry closes the menu and its
// command runs. Answers whether it was enabled.
bool chooseFromMenu(WindowTest& w, const QString& text) {
    QTest::keyClick(w.form.get(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = w.form->commandMenu;
    QAction* action = menuEntry(w, text);
    // QVERIFY cannot be used in a function that returns a value, so a missing entry ends the
    // program with qFatal.
    if (!menu->isVisible() || action == nullptr) {
        qFatal("no menu entry %s", qPrintable(text));
    }
    // Read before the click, because the command that runs may itself enable or disable the entry.
    const bool enabled = action->isEnabled();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QCoreApplication::processEvents();
    // An enabled entry must have closed the menu and a disabled one must have left it open. Equal
    // values mean the opposite happened.
    if (menu->isVisible() == enabled) {
        qFatal("the menu entry %s did not act as its state says", qPrintable(text));
    }
    // Needed for the disabled entry, whose click leaves the menu open over the window.
    menu->close();
    return enabled;
}

// A right click through the window system, which turns it into a context-menu event.
void rightClick(WindowTest& w, QWidget* on, QPoint at) {
    // The click is sent to the native window, so the point has to be turned from the control's
    // coordinates into those of the window.
    const QPoint inWindow = on->mapTo(w.form.get(), at);
    QTest::mouseClick(w.form->windowHandle(), Qt::RightButton, {}, inWindow);
}

// Clicks the control of that name, or chooses that mode in the selector.
void useControl(WindowTest& w, const QString& name) {
    // Names match the second column of the key table. The modes and closing have no button to
    // click and are handled before the map is consulted.
    TForm1& f = *w.form;
    const std::map<QString, QWidget*> controls = {
        {"openBtn", f.openBtn},   {"saveBtn", f.saveBtn},
        {"solveBtn", f.solveBtn}, {"recalcbutton", f.recalcbutton},
        {"orgBtn", f.orgBtn},     {"userBtn", f.userBtn},
        {"clearBtn", f.clearBtn}, {"optionbox", f.optionbox},
        {"helpBtn", f.helpBtn},   {"morvel", f.morvel}};
    if (name == "nieuw spel") {
        w.chooseMode(modeNew);
    } else if (name == "play") {
        w.chooseMode(modePlay);
    } else if (name == "close") {
        f.close();
    } else {
        // A name that is not in the map makes at() throw, so a mistyped row cannot pass as a
        // control that does nothing.
        w.click(controls.at(name));
    }
}

const QStringList allEntries = {"openen",
                                "opslaan",
                                "nieuwe puzzel: eenvoudig",
                                "nieuwe puzzel: gemiddeld",
                                "nieuwe puzzel: moeilijk",
                                "nieuwe puzzel: zeer moeilijk",
                                "nieuwe puzzel: laatste niveau",
                                "volgende puzzel",
                                "vorige puzzel",
                                "vorig spel hervatten",
                                "afdrukken",
                                "puzzel plakken",
                                "puzzel kopiëren",
                                "alle cijfers kopiëren",
                                "controleren",
                                "ongedaan maken",
                                "opnieuw doen",
                                "nieuw spel",
                                "play",
                                "analyse",
                                "oplossen",
                                "reset",
                                "originineel",
                                "org. speler",
                                "wissen",
                                "opties tonen",
                                "tip",
                                "fouten tonen",
                                "markeren",
                                "pauze",
                                "klok tonen",
                                "verder met de analyse",
                                "analyse stoppen",
                                "statistiek",
                                "help",
                                "over Vakkoor",
                                "afsluiten"};

}  // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Fills the table for the slot of the same name without _data, which Qt Test then runs once
    // for each row.
    void eachKeyDoesWhatItsControlDoes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        const struct {
            QKeyCombination key;
            const char* control;
        } rows[] = {
            {Qt::CTRL | Qt::Key_O, "openBtn"},
            {Qt::CTRL | Qt::Key_S, "saveBtn"},
            {Qt::CTRL | Qt::Key_Return, "solveBtn"},
            {Qt::CTRL | Qt::Key_Enter, "solveBtn"},
            {Qt::Key_F5, "recalcbutton"},
            {Qt::CTRL | Qt::Key_G, "orgBtn"},
            {Qt::CTRL | Qt::SHIFT | Qt::Key_G, "userBtn"},
            {Qt::CTRL | Qt::Key_Delete, "clearBtn"},
            {Qt::CTRL | Qt::Key_T, "optionbox"},
            {Qt::Key_F1, "helpBtn"},
            {Qt::CTRL | Qt::Key_F1, "morvel"},
            {Qt::Key_F2, "nieuw spel"},
            {Qt::Key_F3, "play"},
            {Qt::CTRL | Qt::Key_Q, "close"},
        };
        for (const auto& row : rows) {
            // The row is named after key and control, so a failure says which pair it was.
            QTest::newRow(qPrintable(QKeySequence(row.key).toString() + " " + row.control))
                << row.key.toCombined() << QString::fromLatin1(row.control);
        }
    }

    void eachKeyDoesWhatItsControlDoes() {
        QFETCH(int, key);
        QFETCH(QString, control);
        // Guards against an empty success: if key and control both did nothing in each mode, the
        // snapshots would still be equal.
        bool changedSomewhere = false;
        for (const Mode m : allModes) {
            Seen byControl;
            {
                // The first window lives in a block of its own and is gone before the second is
                // made, so the two never compete for the keyboard.
                WindowTest w;
                setUp(w, m);
                useControl(w, control);
                byControl = seen(w);
            }
            WindowTest w;
            setUp(w, m);
            // Taken after the same preparation as the first window had, so any difference later
            // comes from the key alone.
            const Seen before = seen(w);
            pressKey(w, QKeyCombination::fromCombined(key));
            QVERIFY2(seen(w) == byControl,
                     qPrintable(QStringLiteral("mode %1").arg(static_cast<int>(m))));
            // One mode with a visible effect is enough, since a command may rightly be refused in
            // the others.
            changedSomewhere = changedSomewhere || !(seen(w) == before);
        }
        QVERIFY(changedSomewhere);
    }

    void analyseKeyStartsTheAnalysis() {
        WindowTest w;
        w.load(solvedGrid());
        // Made before the key is pressed, because the key press does not return until the analysis
        // has ended.
        const AnalysisScript script(w, {[&] { w.press(Qt::Key_Space); }});
        QTest::keyClick(w.form.get(), Qt::Key_F4);
        QVERIFY(!script.overran);
        // Exactly one wait, with the message that the puzzle is solved. The Space of the script
        // then ends the analysis and brings the closing message.
        QCOMPARE(script.messagesAtWaits, QStringList{QStringLiteral("spel opgelost")});
        QCOMPARE(w.form->mode, modeAnalyse);
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
    }

    void keysAndMenuWhileAStepWaits() {
        WindowTest w;
        w.load(readCollection("norvig_easy50.txt").front());
        w.type('4');  // a step to undo, refused all the same
        QStringList enabled;
        const AnalysisScript script(
            w, {
                   [&] {
                       const GameState board = w.form->game.state();
                       for (QKeyCombination key :
                            {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::Key_Delete,
                             QKeyCombination(Qt::Key_F5), Qt::CTRL | Qt::Key_G,
                             Qt::CTRL | Qt::SHIFT | Qt::Key_G, QKeyCombination(Qt::Key_F1),
                             Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_R,
                             Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_F, Qt::CTRL | Qt::Key_M}) {
                           w.form->msglabel->clear();
                           pressKey(w, key);
                           QCOMPARE(w.message(), QStringLiteral("verlaat analyse mode"));
                       }
                       pressKey(w, Qt::CTRL | Qt::Key_Return);
                       QCOMPARE(w.message(), QStringLiteral("niet in PLAY mode"));
                       // A tip has no refusal of its own: outside play mode its key does nothing.
                       pressKey(w, Qt::CTRL | Qt::Key_H);
                       QCOMPARE(w.message(), QStringLiteral("niet in PLAY mode"));
                       QVERIFY(w.form->game.state() == board);
                       QVERIFY(!w.form->playHelp->mistakesShown());
                       QVERIFY(!w.form->playHelp->marking());
                       QTest::keyClick(w.form.get(), Qt::Key_Menu);
                       QVERIFY(w.form->commandMenu->isVisible());
                       enabled = enabledEntries(w);
                       w.form->commandMenu->close();
                       QVERIFY(chooseFromMenu(w, QStringLiteral("analyse stoppen")));
                   },
               });
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        QCOMPARE(enabled, QStringList({"puzzel kopiëren", "alle cijfers kopiëren", "nieuw spel",
                                       "play", "analyse", "klok tonen", "verder met de analyse",
                                       "analyse stoppen", "over Vakkoor", "afsluiten"}));
        QCOMPARE(w.form->mode, modePlay);
        QVERIFY(w.desktop.dialogs.empty());
        QVERIFY(w.desktop.opened.empty());
    }

    void menuEntriesOnceTheAnalysisEnded() {
        WindowTest w;
        setUp(w, modeAnalyse);
        QTest::keyClick(w.form.get(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(enabledEntries(w),
                 QStringList({"afdrukken", "puzzel kopiëren", "alle cijfers kopiëren", "nieuw spel",
                              "play", "analyse", "reset", "originineel", "org. speler", "wissen",
                              "controleren", "fouten tonen", "markeren", "klok tonen", "statistiek",
                              "help", "over Vakkoor", "afsluiten"}));
        QVERIFY(!menuEntry(w, "opties tonen")->isEnabled());
        QVERIFY(menuEntry(w, "opties tonen")->isChecked());
        w.form->commandMenu->close();
    }

    void menuListsEveryCommandWithItsKey() {
        WindowTest w;
        QStringList texts;
        for (QAction* action : w.form->commandMenu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text();
            }
        }
        // Equal numbers, together with the search for each name below, rule out an entry that
        // allEntries does not know.
        QCOMPARE(texts.size(), allEntries.size());
        // Solving also answers to Return, but the menu names the key Enter.
        QVERIFY(texts.contains(QStringLiteral("oplossen\tCtrl+Enter")));
        QVERIFY(texts.contains(QStringLiteral("opnieuw doen\tCtrl+Shift+Z")));
        QVERIFY(texts.contains(QStringLiteral("verder met de analyse\tSpatie")));
        QVERIFY(texts.contains(QStringLiteral("afdrukken\tCtrl+P")));
        QVERIFY(texts.contains(QStringLiteral("org. speler\tCtrl+Shift+G")));
        for (const QString& entry : allEntries) {
            QVERIFY2(menuEntry(w, entry) != nullptr, qPrintable(entry));
        }
        // In play mode with a step to undo, no collection and no game of a last session, only the
        // collection's two, resuming, redo and the analysis' two are refused.
        w.type('5');
        w.chooseMode(modePlay);
        QTest::keyClick(w.form.get(), Qt::Key_Menu);
        // Starts from the full list and takes out what is enabled, so what remains keeps the order
        // of allEntries.
        QStringList refused = allEntries;
        for (const QString& entry : enabledEntries(w)) {
            refused.removeAll(entry);
        }
        QCOMPARE(refused,
                 QStringList({"volgende puzzel", "vorige puzzel", "vorig spel hervatten",
                              "opnieuw doen", "verder met de analyse", "analyse stoppen"}));
        w.form->commandMenu->close();
    }

    void rightClickOpensTheMenuBesideTheBoardOnly() {
        WindowTest w;
        // A point above the board, whose box begins at 72 from the top, and so on the bare window.
        rightClick(w, w.form.get(), QPoint(400, 20));
        QVERIFY(w.form->commandMenu->isVisible());
        w.form->commandMenu->close();
        // A button, a label and the logo: each must let the right click through to the window's
        // menu.
        const std::vector<QWidget*> beside = {w.form->clearBtn, w.form->msglabel, w.form->morvel};
        for (QWidget* control : beside) {
            rightClick(w, control, QPoint(5, 5));
            QVERIFY(w.form->commandMenu->isVisible());
            w.form->commandMenu->close();
        }
        // The logo opens its page for the left button only.
        QVERIFY(w.desktop.opened.empty());
        // The board and the selector keep their own right button.
        w.hover(30);
        // Four pixels inside the corner of cell 30. The right button selects that cell, and no
        // menu may open.
        rightClick(w, w.form->PaintBox1, cellRect(30).topLeft() + QPoint(4, 4));
        QCOMPARE(w.form->selCell, 30);
        // In the selector a right click chooses a mode, here play, instead of opening the menu.
        rightClick(w, w.form->selectbox, QPoint(50, 45));
        QCOMPARE(w.form->mode, modePlay);
        QVERIFY(!w.form->commandMenu->isVisible());
    }

    void aMenuEntryDoesWhatItsButtonDoes() {
        WindowTest w;
        // Entered in new-game mode, so the 5 is a given; that is why it must come back in maroon
        // after the undo.
        w.type('5');
        QVERIFY(chooseFromMenu(w, QStringLiteral("wissen")));
        QCOMPARE(w.cell(1).digit, 0);
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
        // Clearing the board is a step that undo can take back, so the digit returns along with
        // its message.
        QVERIFY(chooseFromMenu(w, QStringLiteral("ongedaan maken")));
        QCOMPARE(w.cell(1).digit, 5);
        QCOMPARE(w.message(), QStringLiteral("ongedaan gemaakt"));
        QVERIFY(w.shows(cellRect(1), clMaroon));
        QVERIFY(!chooseFromMenu(w, QStringLiteral("oplossen")));  // refused in new-game mode
        // The refused entry leaves the message of the undo in place.
        QCOMPARE(w.message(), QStringLiteral("ongedaan gemaakt"));
        QVERIFY(chooseFromMenu(w, QStringLiteral("play")));
        QCOMPARE(w.form->mode, modePlay);
        QVERIFY(chooseFromMenu(w, QStringLiteral("opties tonen")));
        QVERIFY(w.form->optionbox->isChecked());
        // Cell 2 is empty, so its options appear in grey once they are switched on.
        QVERIFY(w.shows(cellRect(2), clGrey));
    }

    void helpPageListsEveryCommandAndKey() {
        // Read from the build's data folder, so the page has to be built before this test runs.
        QFile page(QStringLiteral(VAKKOOR_BUILD_DATADIR "/help/index.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        // Driven by the command table: a command added there fails here until the help page has a
        // row for it.
        for (const Command& command : commandTable()) {
            const QString text = QString::fromUtf8(command.text);
            // The text is matched literally inside its table cell, so a name that is merely part
            // of a longer sentence does not count.
            QVERIFY2(html.contains(QStringLiteral("<td class=\"opdracht\">") + text + "</td>"),
                     qPrintable(text));
            // A command may have several keys, as solving has, and the page must show each of them
            // in the spelling of keyText.
            for (const QKeySequence& key : command.keys) {
                QVERIFY2(html.contains("<kbd>" + keyText(key) + "</kbd>"),
                         qPrintable(keyText(key)));
            }
        }
        // This key opens the menu itself, so it is looked for apart from the loop over the
        // commands.
        QVERIFY(html.contains(QStringLiteral("<kbd>Shift+F10</kbd>")));
    }
};

}  // namespace vakkoor::testing

// Runs the private slots in the order they are declared; the key comparison runs 14 times, once
// for each row of its table.
QTEST_MAIN(vakkoor::testing::WindowCommandsTest)
#include "window_commands_test.moc"
