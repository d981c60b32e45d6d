// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader sees it: the tree of accessible objects walked from the window,
// their names and states, and the events that tell of every change.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "analysis.h"
#include "commands.h"
#include "game_unit.h"
#include "puzzles.h"
#include "solution_count.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// Line 1 of norvig_easy50.txt: cell 1 is empty with the options 4 and 5, cell 3 holds a given 3;
// its solution starts with 4.
std::string easyPuzzle() {
    // The collection must hold at least one puzzle, as front() has no meaning on an empty one.
    // Many tests build on the facts above, so another first line would break the expected names
    // and reasons.
    return readCollection("norvig_easy50.txt").front();
}

// Analysis messages are compared with this text: the message of the first wait must end with it,
// and the message after a step is this text alone.
const QString trailer = QString::fromLatin1(stepTrailer);

// One event, copied while it is being delivered. The iface pointer serves to tell which object
// spoke, by comparing it with the pointers that the tree hands out.
struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* iface;
    // Stays empty when the event had no valid interface.
    QString name;  // at the moment of the event
    // Filled for StateChanged events only. A set bit means that this state changed, not that it is
    // now on.
    QAccessible::State changed;
};

// Records what the window tells the accessibility interface while it lives.
class EventSpy {
  public:
    // The list is shared by all spies, so a new one starts by emptying it and only one should live
    // at a time. Tests mostly create the spy after their setup, so that the events of loading and
    // choosing a mode are not counted.
    EventSpy() {
        heard.clear();
        previous = QAccessible::installUpdateHandler(&EventSpy::listen);
    }
    // Puts back the handler that was there before. Spies that overlap would have to end in the
    // reverse order of their creation for this to restore the right one.
    ~EventSpy() { QAccessible::installUpdateHandler(previous); }
    EventSpy(const EventSpy&) = delete;
    EventSpy& operator=(const EventSpy&) = delete;

    void clear() { heard.clear(); }

    // Returns copies in the order of arrival, so back() of the result is the latest event of that
    // type. A later clear() does not touch a result already taken.
    std::vector<Heard> of(QAccessible::Event type) const {
        std::vector<Heard> found;
        for (const Heard& h : heard) {
            if (h.type == type) {
                found.push_back(h);
            }
        }
        return found;
    }

    // Static because Qt takes a plain function as its update handler: listen has no object to
    // write to.
    static inline std::vector<Heard> heard;

  private:
    static void listen(QAccessibleEvent* event) {
        // Left before the interface is asked for, since the object behind the event is going away.
        // Such events do come in when a spy outlives its window.
        if (event->type() == QAccessible::ObjectDestroyed) {
            return;
        }
        QAccessibleInterface* iface = event->accessibleInterface();
        Heard h{event->type(), iface, QString(), {}};
        // The name is read now rather than when a test looks at the list, because by then a later
        // change may have replaced it. Two messages in a row are told apart this way.
        if (iface != nullptr && iface->isValid()) {
            h.name = iface->text(QAccessible::Name);
        }
        // The cast holds for this type alone; other events are of other classes and carry no
        // changed states.
        if (event->type() == QAccessible::StateChanged) {
            h.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        }
        heard.push_back(h);
    }

    QAccessible::UpdateHandler previous = nullptr;
};

// Qt keeps one interface for an object and returns it again on later queries, which is why the
// tests may compare interfaces by pointer.
QAccessibleInterface* windowRoot(const WindowTest& w) {
    return QAccessible::queryAccessibleInterface(w.form.get());
}

// The first object under parent, depth first, with that role and name.
QAccessibleInterface* find(QAccessibleInterface* parent, QAccessible::Role role,
                           const QString& name) {
    // A child is tested before its own descendants, and parent itself is never tested. The name
    // must match in full. Null means that nothing fits; helpers such as cell and modeRadio are
    // followed by a direct use of the result, so they need the object to be there.
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child->role() == role && child->text(QAccessible::Name) == name) {
            return child;
        }
        if (QAccessibleInterface* found = find(child, role, name)) {
            return found;
        }
    }
    return nullptr;
}

QAccessibleInterface* boardTable(const WindowTest& w) {
    return find(windowRoot(w), QAccessible::Table, QStringLiteral("bord"));
}

// Cells are numbered from 1 and children from 0: cell 40 is child 39.
QAccessibleInterface* cell(const WindowTest& w, std::uint8_t nr) {
    return boardTable(w)->child(nr - 1);
}

QString nameOf(const WindowTest& w, std::uint8_t nr) {
    return cell(w, nr)->text(QAccessible::Name);
}

QAccessibleInterface* modeRadio(const WindowTest& w, const QString& caption) {
    return find(windowRoot(w), QAccessible::RadioButton, caption);
}

// A snapshot of all the cells, taken before an action so that checkRetold can work out afterwards
// what the action changed.
std::map<std::uint8_t, QString> allNames(const WindowTest& w) {
    std::map<std::uint8_t, QString> names;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        names[nr] = nameOf(w, nr);
    }
    return names;
}

// Checks that exactly the cells whose names differ from before were told of, each with its new
// name, and returns how many there were.
int checkRetold(const WindowTest& w, const EventSpy& spy,
                const std::map<std::uint8_t, QString>& before) {
    // The snapshot and the clearing of the spy belong together, right before the action. An older
    // event still in the spy would count as a cell told of without a change.
    QAccessibleInterface* table = boardTable(w);
    std::map<std::uint8_t, QString> told;
    for (const Heard& h : spy.of(QAccessible::NameChanged)) {
        // The index is -1 for an object that is not a cell, such as the message line, whose name
        // changes too. Cell 1 has index 0, so 0 must count as found.
        const int index = table->indexOfChild(h.iface);
        if (index >= 0) {
            // A cell told of more than once keeps its last name here, so repeats do not fail the
            // check, but ending on an outdated name does.
            told[static_cast<std::uint8_t>(index + 1)] = h.name;
        }
    }
    std::map<std::uint8_t, QString> changed;
    for (const auto& [nr, name] : allNames(w)) {
        if (name != before.at(nr)) {
            changed[nr] = name;
        }
    }
    // The comparison works both ways: a changed cell without an event fails, and so does an event
    // for a cell whose name stayed the same.
    if (told != changed) {
        // qFail marks the test as failed but does not leave this function, so the count is still
        // returned to the caller.
        QTest::qFail("the cells told of are not the cells that changed", __FILE__, __LINE__);
    }
    return static_cast<int>(changed.size());
}

// Null when no focus event was heard; compared with a real cell or table, that fails the test as
// it should.
QAccessibleInterface* lastFocus(const EventSpy& spy) {
    const std::vector<Heard> focus = spy.of(QAccessible::Focus);
    return focus.empty() ? nullptr : focus.back().iface;
}

QStringList messagesTold(const WindowTest& w, const EventSpy& spy) {
    // The message label is a widget with an interface of its own. Its events are picked out by
    // pointer, in order and with repeats, so a message told twice appears twice.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(w.form->msglabel);
    QStringList told;
    for (const Heard& h : spy.of(QAccessible::NameChanged)) {
        if (h.iface == line) {
            told << h.name;
        }
    }
    return told;
}

QString descriptionOf(const WindowTest& w, std::uint8_t nr) {
    return cell(w, nr)->text(QAccessible::Description);
}

// The cells told of a new description.
std::set<std::uint8_t> descriptionsTold(const WindowTest& w, const EventSpy& spy) {
    // A set, so a cell told of twice counts once. A test that needs the number of events has to
    // count them itself, as the one for refused digits does.
    QAccessibleInterface* table = boardTable(w);
    std::set<std::uint8_t> told;
    for (const Heard& h : spy.of(QAccessible::DescriptionChanged)) {
        const int index = table->indexOfChild(h.iface);
        if (index >= 0) {
            told.insert(static_cast<std::uint8_t>(index + 1));
        }
    }
    return told;
}

using CellMarks = std::map<std::uint8_t, std::set<QString>>;

// What the descriptions say beyond each cell's group, for the cells where they say more.
CellMarks describedMarks(const WindowTest& w) {
    CellMarks described;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        // A description is a list joined by ", " that opens with the group: "groep 1, optie 4
        // omlijnd" leaves the single mark "optie 4 omlijnd". The rest becomes a set, so the order
        // of the marks does not matter.
        QStringList parts = descriptionOf(w, nr).split(QStringLiteral(", "));
        // takeFirst both checks and removes the group, so that only the marks are left in parts.
        if (parts.takeFirst() != QStringLiteral("groep %1").arg(groupOf(nr))) {
            QTest::qFail("a description does not start with the cell's group", __FILE__, __LINE__);
        }
        // Cells with nothing but their group get no entry. Without this the result could not equal
        // drawnMarks, which holds marked cells only.
        if (!parts.isEmpty()) {
            described[nr] = std::set<QString>(parts.begin(), parts.end());
        }
    }
    return described;
}

// The marks of a step as the board's pixels show them: crossed options framed red, options
// framed green, cells framed red all round; and the red digit that a probe's message names.
CellMarks drawnMarks(const WindowTest& w) {
    // The marks are put in the very words the descriptions use, so that the two maps can be
    // compared directly. A change to the wording in the window has to be made here too.
    CellMarks drawn;
    for (const auto& [nr, d] : framedOptions(w, clRed)) {
        drawn[nr].insert(QStringLiteral("optie %1 doorgestreept").arg(d));
    }
    for (const auto& [nr, d] : framedOptions(w, QColor(0, 208, 0))) {
        drawn[nr].insert(QStringLiteral("optie %1 omlijnd").arg(d));
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const QRect r = cellRect(nr);
        // The far edges passed are left + width and top + height, one past QRect's own right() and
        // bottom(): with left 2 and width 61, right() is 62 and the value passed is 63.
        if (w.outlined(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), clRed)) {
            drawn[nr].insert(QStringLiteral("veld omlijnd"));
        }
    }
    // The message gives the column before the row: "kolom 3 rij 2 optie 5 --> nul optie veld"
    // marks the cell in column 3, row 2 with "rood cijfer 5". A message of another form adds
    // nothing.
    const QRegularExpressionMatch probe =
        QRegularExpression(QStringLiteral("^kolom (\\d) rij (\\d) optie (\\d) --> nul optie veld"))
            .match(w.message());
    if (probe.hasMatch()) {
        const auto at = [&probe](int i) {
            return static_cast<std::uint8_t>(probe.captured(i).toUInt());
        };
        drawn[cellNr(at(1), at(2))].insert(QStringLiteral("rood cijfer %1").arg(at(3)));
    }
    return drawn;
}

}  // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // As when a screen reader runs: without one the events go nowhere, not even to a spy.
    void initTestCase() {
        // Reached through Qt's private headers. A platform plugin may offer no accessibility at
        // all, hence the check for null before it is switched on.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void theWindowNamesEveryControl() {
        WindowTest w;
        // The search goes down through the whole tree. That matters for the radio buttons, which
        // are not direct children of the window: the reading order below lists "mode" but none of
        // their captions.
        QAccessibleInterface* root = windowRoot(w);
        QCOMPARE(root->role(), QAccessible::Window);
        const struct {
            QAccessible::Role role;
            const char* name;
        } controls[] = {
            {QAccessible::Table, "bord"},
            {QAccessible::Grouping, "mode"},
            {QAccessible::RadioButton, "nieuw spel"},
            {QAccessible::RadioButton, "play"},
            {QAccessible::RadioButton, "analyse"},
            {QAccessible::StatusBar, "welkom bij de Vakkoor : "},
            {QAccessible::Link, "Vakkoor"},
            {QAccessible::CheckBox, "tonen"},
            {QAccessible::Button, "wissen"},
            {QAccessible::Button, "originineel"},
            {QAccessible::Button, "oplossen"},
            {QAccessible::Button, "org. speler"},
            {QAccessible::Button, "reset"},
            {QAccessible::Button, "openen"},
            {QAccessible::Button, "opslaan"},
            {QAccessible::Button, "help"},
        };
        for (const auto& control : controls) {
            QVERIFY2(find(root, control.role, QString::fromUtf8(control.name)) != nullptr,
                     control.name);
        }
    }

    // The controls come as the eye reads the window: the buttons above the board, the board, the
    // logo and the modes, the controls down the right-hand side, the message line.
    void theControlsComeInReadingOrder() {
        WindowTest w;
        QAccessibleInterface* root = windowRoot(w);
        QStringList order;
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface* child = root->child(i);
            QCOMPARE(child->parent(), root);
            QCOMPARE(root->indexOfChild(child), i);
            order << child->text(QAccessible::Name);
        }
        QCOMPARE(order,
                 QStringList({"openen", "opslaan", "help", "bord", "Vakkoor", "Vakkoor V2.0",
                              "mode", "oplossen", "opties", "tonen", "reset", "tijd 0:00",
                              "originineel", "org. speler", "wissen", "welkom bij de Vakkoor : "}));
    }

    void theBoardIsATableOf81Cells() {
        WindowTest w;
        QAccessibleInterface* table = boardTable(w);
        QVERIFY(table != nullptr);
        QCOMPARE(table->parent(), windowRoot(w));
        QAccessibleTableInterface* grid = table->tableInterface();
        // The table interface is optional in Qt, so it is checked before it is used.
        QVERIFY(grid != nullptr);
        QCOMPARE(grid->rowCount(), 9);
        QCOMPARE(grid->columnCount(), 9);
        QCOMPARE(table->childCount(), 81);
        // The indexes run from 0 to 80; one past the end must give null rather than some cell.
        QVERIFY(table->child(81) == nullptr);
        // Collects the pointers to show that the 81 indexes lead to 81 separate objects.
        std::set<QAccessibleInterface*> distinct;
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            QAccessibleInterface* c = table->child(nr - 1);
            distinct.insert(c);
            QCOMPARE(c->role(), QAccessible::Cell);
            QCOMPARE(c->parent(), table);
            QCOMPARE(table->indexOfChild(c), nr - 1);
            // cellXY counts columns (x) and rows (y) from 1, the table interface from 0. Cell 10
            // is in column 1, row 2 and so has rowIndex 1 and columnIndex 0; cellAt takes the row
            // first.
            const CellXY at = cellXY(nr);
            QAccessibleTableCellInterface* place = c->tableCellInterface();
            QCOMPARE(place->rowIndex(), at.y - 1);
            QCOMPARE(place->columnIndex(), at.x - 1);
            QCOMPARE(grid->cellAt(at.y - 1, at.x - 1), c);
            // Both rect and childAt work in screen coordinates, so the middle of a cell's own
            // rectangle must lead back to that cell.
            QCOMPARE(table->childAt(c->rect().center().x(), c->rect().center().y()), c);
            QVERIFY(c->text(QAccessible::Name)
                        .startsWith(QStringLiteral("rij %1, kolom %2: ").arg(at.y).arg(at.x)));
        }
        QCOMPARE(distinct.size(), std::size_t{81});
        // Cell 10 opens the second row. Its place is given relative to the board widget and moved
        // to the screen with mapToGlobal, so the test does not depend on where the window stands.
        QCOMPARE(cell(w, 10)->rect(),
                 QRect(w.form->PaintBox1->mapToGlobal(QPoint(2, 67)), QSize(61, 61)));
    }

    void cellNamesSayWhereAndWhat() {
        WindowTest w;
        w.load(easyPuzzle());
        // The options are still hidden here, so the name of an empty cell must not give them away.
        QCOMPARE(nameOf(w, 1), QStringLiteral("rij 1, kolom 1: leeg"));
        QCOMPARE(nameOf(w, 3), QStringLiteral("rij 1, kolom 3: 3, gegeven"));
        QCOMPARE(nameOf(w, 77), QStringLiteral("rij 9, kolom 5: 1, gegeven"));
        // Showing the options lengthens the names of empty cells only; the given in cell 3 keeps
        // the name it had.
        w.showOptions(true);
        QCOMPARE(nameOf(w, 1), QStringLiteral("rij 1, kolom 1: leeg, opties 4 5"));
        QCOMPARE(nameOf(w, 3), QStringLiteral("rij 1, kolom 3: 3, gegeven"));
        QCOMPARE(cell(w, 1)->text(QAccessible::Description), QStringLiteral("groep 1"));
        QCOMPARE(cell(w, 81)->text(QAccessible::Description), QStringLiteral("groep 9"));
    }

    void namesFollowEveryMoveOfPlay() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        EventSpy spy;
        // The steps build on each other and must stay in this order: each starts from the position
        // that the one before it left. Only cell 1 is compared in full, while checkRetold covers
        // the whole board.
        const struct {
            const char* step;
            std::function<void()> act;
            const char* cell1;
        } steps[] = {
            {"options shown", [&] { w.showOptions(true); }, "leeg, opties 4 5"},
            {"4 placed", [&] { w.type('4'); }, "4, eigen zet"},
            {"4 erased",
             [&] {
                 // Placing a digit moves the selection on to the next cell, so it has to go back
                 // to cell 1 before Delete can erase the 4.
                 w.press(Qt::Key_Left);
                 w.press(Qt::Key_Delete);
             },
             "leeg, opties 4 5"},
            {"option 5 removed", [&] { w.clickCell(1, 5, Qt::RightButton); }, "leeg, opties 4"},
            {"option 5 put back", [&] { w.type('5'); }, "leeg, opties 4 5"},
            {"solved", [&] { w.click(w.form->solveBtn); }, "4, oplosser"},
            {"options hidden",
             [&] {
                 // The return to the given puzzle comes first and the hiding second. A single
                 // Ctrl+Z in the next step brings the solver's 4 back, so hiding the options does
                 // not take up an undo step.
                 w.click(w.form->orgBtn);
                 w.showOptions(false);
             },
             "leeg"},
            {"undone", [&] { QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier); },
             "4, oplosser"},
        };
        for (const auto& s : steps) {
            // Taken anew for each step, since checkRetold compares with the names just before the
            // action.
            const std::map<std::uint8_t, QString> before = allNames(w);
            spy.clear();
            s.act();
            QCOMPARE(nameOf(w, 1), QStringLiteral("rij 1, kolom 1: ") + QString::fromUtf8(s.cell1));
            // checkRetold fails by itself when events and changes differ. The count must also be
            // above zero, or a step in which nothing happened would pass.
            QVERIFY2(checkRetold(w, spy, before) > 0, s.step);
        }
    }

    void aMoveWithTheOptionsHiddenRetellsOneCell() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        EventSpy spy;
        const std::map<std::uint8_t, QString> before = allNames(w);
        w.type('4');
        // Placing the 4 may also take an option from other cells, but with the options hidden
        // their names do not mention them, so cell 1 alone is retold.
        QCOMPARE(checkRetold(w, spy, before), 1);
        w.showOptions(true);
        // Showing the options has itself renamed many cells; those events must go before the next
        // move is measured.
        spy.clear();
        const std::map<std::uint8_t, QString> shown = allNames(w);
        w.type('5');  // cell 2 gets 5, which leaves the options of its row, column and group
        QVERIFY(checkRetold(w, spy, shown) > 1);
    }

    void theFocusFollowsTheSelection() {
        WindowTest w;
        // The window has to be active first: without the keyboard it could not report one of its
        // cells as focused.
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        w.load(easyPuzzle());
        w.chooseMode(modeNew);
        EventSpy spy;
        // Each step starts from the selection the last one left: 1, then right to 2, down by nine
        // to 11, on to 12 with space, back to 11, a click on 40, and 41 after a digit is placed.
        const struct {
            const char* step;
            std::function<void()> act;
            std::uint8_t selected;
        } steps[] = {
            {"right", [&] { w.press(Qt::Key_Right); }, 2},
            {"down", [&] { w.press(Qt::Key_Down); }, 11},
            {"space", [&] { w.press(Qt::Key_Space); }, 12},
            {"backspace", [&] { w.press(Qt::Key_Backspace); }, 11},
            {"click", [&] { w.clickCell(40); }, 40},
            {"digit placed", [&] { w.type('5'); }, 41},  // 5 is an option of cell 40
        };
        for (const auto& s : steps) {
            spy.clear();
            s.act();
            QCOMPARE(w.form->selCell, s.selected);
            QAccessibleInterface* selected = cell(w, s.selected);
            // The event alone is not enough: the checks that follow ask the tree the same question
            // in four ways, since a screen reader may use either.
            QVERIFY2(lastFocus(spy) == selected, s.step);
            QVERIFY(selected->state().focused);
            QVERIFY(selected->state().selected);
            QCOMPARE(windowRoot(w)->focusChild(), selected);
            QCOMPARE(boardTable(w)->tableInterface()->selectedCells(),
                     QList<QAccessibleInterface*>{selected});
        }
        // Exactly one object may claim the focus. The loop counts the cells that do, and the two
        // checks after it rule out the window and the table.
        int focused = 0;
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            focused += cell(w, nr)->state().focused ? 1 : 0;
        }
        QCOMPARE(focused, 1);
        QVERIFY(!windowRoot(w)->state().focused);
        QVERIFY(!boardTable(w)->state().focused);
    }

    // The window announces itself when it gets the keyboard; the selected cell is told after it.
    void theSelectedCellHasTheLastWordWhenTheWindowGetsTheKeyboard() {
        // Declared before the window so that it hears the events of the window appearing. It is
        // therefore also destroyed after the window and hears it go.
        const EventSpy spy;
        WindowTest w;
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        QAccessibleInterface* first = cell(w, 1);
        // The cell's event may come after the window has become active, so the test keeps trying
        // instead of looking once.
        QTRY_COMPARE(lastFocus(spy), first);
        const std::vector<Heard> focus = spy.of(QAccessible::Focus);
        // Makes sure that the window did announce itself. Otherwise the cell would be last without
        // having had to come after anything.
        QVERIFY(std::any_of(focus.begin(), focus.end(),
                            [&](const Heard& h) { return h.iface == windowRoot(w); }));
    }

    // A digit that the rules refuse changes nothing on the screen; a screen reader is told why by
    // the cell's description, again for every key, until the selection moves on.
    void aRefusedDigitIsToldToAScreenReaderOnly_data() {
        // The names and types of the columns must agree with the QFETCH calls in the test, and
        // their order with the values streamed in for each row.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("nr");
        QTest::addColumn<bool>("optionFiveRemoved");
        QTest::addColumn<bool>("optionsShown");
        QTest::addColumn<char>("digit");
        QTest::addColumn<QString>("reason");  // empty: not refused
        // Cell 1 has the options 4 and 5; its row holds 2, 3 and 6, its column 7, 8 and 9, its
        // group 1, 3 and 9. Cell 3 holds a given 3.
        const struct {
            const char* name;
            Mode mode;
            int nr;
            bool optionFiveRemoved;
            bool optionsShown;
            char digit;
            // Where several reasons apply, one is expected: the 3 is both in row 1 and in group 1,
            // and the row is named. A given is refused even when the same digit is typed over it.
            const char* reason;
        } rows[] = {
            {"in its row", modePlay, 1, false, false, '2', "2 kan hier niet: al in rij 1"},
            {"in its column", modePlay, 1, false, false, '7', "7 kan hier niet: al in kolom 1"},
            {"in its group", modePlay, 1, false, false, '1', "1 kan hier niet: al in groep 1"},
            {"row and group", modePlay, 1, false, false, '3', "3 kan hier niet: al in rij 1"},
            {"over a given", modePlay, 3, false, false, '4',
             "4 kan hier niet: hier staat al een 3"},
            {"a given typed over", modeNew, 3, false, false, '3',
             "3 kan hier niet: hier staat al een 3"},
            {"a removed option", modePlay, 1, true, false, '5',
             "5 kan hier niet: geen optie van dit veld"},
            {"an option put back", modePlay, 1, true, true, '5', ""},
            {"a digit of its row as an option", modePlay, 1, false, true, '2', ""},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name)
                << static_cast<int>(row.mode) << row.nr << row.optionFiveRemoved << row.optionsShown
                << row.digit << QString::fromUtf8(row.reason);
        }
    }

    void aRefusedDigitIsToldToAScreenReaderOnly() {
        QFETCH(int, mode);
        QFETCH(int, nr);
        QFETCH(bool, optionFiveRemoved);
        QFETCH(bool, optionsShown);
        QFETCH(char, digit);
        QFETCH(QString, reason);
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(static_cast<Mode>(mode));
        // An option is taken away by a right click while the options are shown. Only after that
        // are they shown or hidden as the row asks, so this order matters.
        if (optionFiveRemoved) {
            w.showOptions(true);
            w.clickCell(1, 5, Qt::RightButton);
            QVERIFY((w.cell(1).options & digitMask(5)) == 0);
        }
        w.showOptions(optionsShown);
        // Selects the cell to type in. Its description must be the bare group at this point, or a
        // reason found later could be an old one.
        w.clickCell(static_cast<std::uint8_t>(nr));
        QAccessibleInterface* selected = cell(w, static_cast<std::uint8_t>(nr));
        const QString group = QStringLiteral("groep 1");
        QCOMPARE(selected->text(QAccessible::Description), group);
        const GameState before = w.form->game.state();
        const QString message = w.message();
        EventSpy spy;
        // Counts the events for this cell without removing repeats, because telling the same
        // refusal again is part of what is tested.
        const auto toldOfTheCell = [&] {
            const std::vector<Heard> told = spy.of(QAccessible::DescriptionChanged);
            return std::count_if(told.begin(), told.end(),
                                 [&](const Heard& h) { return h.iface == selected; });
        };
        w.type(digit);
        // The selection stays where it is in both cases. A digit that is placed would have moved
        // it on.
        QCOMPARE(w.form->selCell, nr);
        QVERIFY(messagesTold(w, spy).isEmpty());
        QCOMPARE(w.message(), message);
        // The rows without a reason: the key must have changed the game, and must leave neither an
        // event nor a text about a refusal.
        if (reason.isEmpty()) {
            QVERIFY(!(w.form->game.state() == before));
            QCOMPARE(toldOfTheCell(), 0);
            QCOMPARE(selected->text(QAccessible::Description), group);
            return;
        }
        QVERIFY(w.form->game.state() == before);
        QCOMPARE(selected->text(QAccessible::Description), reason);
        QCOMPARE(toldOfTheCell(), 1);
        // The same refusal once more is told once more.
        w.type(digit);
        QVERIFY(w.form->game.state() == before);
        // The spy has not been cleared in between, so 2 means one event for each of the two keys.
        QCOMPARE(toldOfTheCell(), 2);
        QVERIFY(messagesTold(w, spy).isEmpty());
        // Moving on takes the reason away, and the cell is back to its group alone.
        w.press(Qt::Key_Right);
        QCOMPARE(selected->text(QAccessible::Description), group);
    }

    void aCellCanBeSelectedThroughItsAction() {
        WindowTest w;
        w.chooseMode(modePlay);
        QAccessibleActionInterface* action = cell(w, 50)->actionInterface();
        // Setting the focus is the one action a cell offers. The selection is the window's focus,
        // so the action has to move selCell.
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::setFocusAction()});
        action->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(w.form->selCell, 50);
    }

    void theRadioButtonsFollowTheMode() {
        WindowTest w;
        EventSpy spy;
        const std::map<Mode, QString> captions = {
            {modeNew, QStringLiteral("nieuw spel")},
            {modePlay, QStringLiteral("play")},
            {modeAnalyse, QStringLiteral("analyse")},
        };
        // True only if the button of mode m is checked and both others are not. It reads the
        // states from the tree, not from the form.
        const auto checkedOnly = [&](Mode m) {
            for (const auto& [other, caption] : captions) {
                if (modeRadio(w, caption)->state().checked != (other == m)) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(checkedOnly(modeNew));
        w.chooseMode(modePlay);
        QVERIFY(checkedOnly(modePlay));
        std::set<QAccessibleInterface*> toldChecked;
        // Both buttons must be told of: the one that lost its check and the one that got it. The
        // changed bit is set for either, so it does not say which is which.
        for (const Heard& h : spy.of(QAccessible::StateChanged)) {
            if (h.changed.checked) {
                toldChecked.insert(h.iface);
            }
        }
        QCOMPARE(toldChecked,
                 (std::set<QAccessibleInterface*>{modeRadio(w, captions.at(modeNew)),
                                                  modeRadio(w, captions.at(modePlay))}));

        // The radio button's action works as a click, once the event loop runs.
        QAccessibleActionInterface* newGame = modeRadio(w, captions.at(modeNew))->actionInterface();
        QVERIFY(newGame->actionNames().contains(QAccessibleActionInterface::pressAction()));
        newGame->doAction(QAccessibleActionInterface::pressAction());
        // Straight after the action the mode is still the old one, as the press is carried out
        // later by the event loop. QTRY_COMPARE then runs that loop until the mode changes.
        QCOMPARE(w.form->mode, modePlay);
        QTRY_COMPARE(w.form->mode, modeNew);
        QVERIFY(checkedOnly(modeNew));
        QCOMPARE(w.message(), QStringLiteral("nieuw spel invoeren"));
        QCOMPARE(w.form->selCell, 1);
    }

    // The caller of an action, a screen reader across the desktop's bus, gets its answer before
    // the analysis that the action starts waits for a key.
    void choosingAnalyseThroughItsActionReturnsAtOnce() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        bool waited = false;
        // The script's function runs when the analysis waits for a key. It notes that the wait was
        // reached and ends the analysis with Escape.
        const AnalysisScript script(w, {[&] {
                                        waited = true;
                                        w.press(Qt::Key_Escape);
                                    }});
        modeRadio(w, QStringLiteral("analyse"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // Control is back here before the analysis has begun to wait; only the event loop run by
        // QTRY_VERIFY lets it get that far.
        QVERIFY(!waited);
        QTRY_VERIFY(waited);
        QTRY_COMPARE(w.form->mode, modePlay);
        QVERIFY(!script.overran);
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
    }

    void theAnalysisFocusesTheBoardAndTellsEveryStep() {
        WindowTest w;
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        w.load(easyPuzzle());
        EventSpy spy;
        std::map<std::uint8_t, QString> beforeStep;
        int retold = 0;
        const AnalysisScript script(w, {
                                           [&] {
                                               // This runs inside the analysis, at its first wait.
                                               // During the analysis the table as a whole has the
                                               // focus and no cell counts as selected.
                                               QAccessibleInterface* table = boardTable(w);
                                               QCOMPARE(lastFocus(spy), table);
                                               QVERIFY(table->state().focused);
                                               QCOMPARE(windowRoot(w)->focusChild(), table);
                                               QCOMPARE(
                                                   table->tableInterface()->selectedCellCount(), 0);
                                               // The snapshot and the clearing come right before
                                               // the key, so that the second function measures just
                                               // what this one step changed.
                                               beforeStep = allNames(w);
                                               spy.clear();
                                               w.press(Qt::Key_Space);
                                           },
                                           [&] {
                                               // The result is kept in a variable and checked after
                                               // the analysis. A failing check in a lambda leaves
                                               // only the lambda, and a function that never ran
                                               // would go unnoticed; retold then stays 0.
                                               retold = checkRetold(w, spy, beforeStep);
                                               w.press(Qt::Key_Escape);
                                           },
                                       });
        // Returns only when the analysis is over, so the checks below need no waiting.
        w.chooseMode(modeAnalyse);
        QVERIFY(!script.overran);
        QVERIFY(retold > 0);
        const QStringList& shown = script.messagesAtWaits;
        QCOMPARE(shown.size(), 2);
        // The first message is a step's text with the trailer behind it. After the step has been
        // carried out, the trailer stands alone.
        QVERIFY(shown[0].endsWith(trailer));
        QCOMPARE(shown[1], trailer);
        // From the wait after the step on; the step's own message was told before it.
        QCOMPARE(messagesTold(w, spy),
                 (QStringList{trailer, QStringLiteral("nieuwe zet..."),
                              QStringLiteral(" einde analyse"), QStringLiteral("einde analyse")}));
        // At the end the focus goes from the table back to the selected cell, and the mode back to
        // play.
        QCOMPARE(lastFocus(spy), cell(w, 1));
        QVERIFY(modeRadio(w, QStringLiteral("play"))->state().checked);
    }

    // While a tip shows, the descriptions of its cells name its marks as the pixels show them,
    // and a screen reader is told of them and of the tip's message; the next key takes them away
    // and tells so.
    void aTipsMarksAreDescribedWhileShown() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        QTest::keyClick(w.form.get(), Qt::Key_H, Qt::ControlModifier);
        QTest::keyClick(w.form.get(), Qt::Key_H, Qt::ControlModifier);
        EventSpy spy;
        // The third stage: the step drawn as the analysis draws it.
        QTest::keyClick(w.form.get(), Qt::Key_H, Qt::ControlModifier);
        const CellMarks drawn = drawnMarks(w);
        QVERIFY(!drawn.empty());
        QCOMPARE(describedMarks(w), drawn);
        std::set<std::uint8_t> marked;
        for (const auto& entry : drawn) {
            marked.insert(entry.first);
        }
        const std::set<std::uint8_t> told = descriptionsTold(w, spy);
        QVERIFY(std::includes(told.begin(), told.end(), marked.begin(), marked.end()));
        QVERIFY(messagesTold(w, spy).contains(w.message()));
        QCOMPARE(w.message(), QStringLiteral("tip: in rij 1 kan de 1 alleen nog in kolom 6"));

        spy.clear();
        w.press(Qt::Key_Right);
        QVERIFY(describedMarks(w).empty());
        QCOMPARE(descriptionsTold(w, spy), marked);
    }

    void anAnalysisStepsMarksAreDescribed_data() {
        QTest::addColumn<QString>("puzzle");
        // A piece of the message by which the test recognises the step it is looking for;
        // markKinds then lists words that must turn up among the marks of that step.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("markKinds");
        QTest::newRow("a subset") << QString::fromStdString(easyPuzzle())
                                  << QStringLiteral("Velden[")
                                  << QStringList{"doorgestreept", "omlijnd"};
        QTest::newRow("the probe")
            << QString::fromStdString(readCollection("norvig_top95.txt").at(3))
            << QStringLiteral("--> nul optie veld") << QStringList{"rood cijfer", "veld omlijnd"};
    }

    void anAnalysisStepsMarksAreDescribed() {
        QFETCH(QString, puzzle);
        QFETCH(QString, kind);
        QFETCH(QStringList, markKinds);
        WindowTest w;
        w.load(puzzle.toStdString());
        CellMarks drawn;
        CellMarks described;
        // The same function 600 times over, one for each wait. It goes on with Space until the
        // message contains the wanted piece, then records the marks and leaves with Escape. The
        // number is an upper limit for the steps on the way there.
        const AnalysisScript script(w, std::vector<std::function<void()>>(600, [&] {
                                        if (drawn.empty() && w.message().contains(kind)) {
                                            // Pixels and descriptions are read at the same wait,
                                            // before any key, because the key that follows takes
                                            // the marks away.
                                            drawn = drawnMarks(w);
                                            described = describedMarks(w);
                                            w.press(Qt::Key_Escape);
                                        } else {
                                            w.press(Qt::Key_Space);
                                        }
                                    }));
        w.chooseMode(modeAnalyse);
        // Still empty if the wanted step never came within the waits allowed, or came without
        // marks.
        QVERIFY(!drawn.empty());
        QCOMPARE(described, drawn);
        // Equal maps alone would not show that the step had the expected kinds of mark, so each
        // word is looked for in the descriptions.
        for (const QString& markKind : markKinds) {
            bool found = false;
            for (const auto& entry : described) {
                for (const QString& mark : entry.second) {
                    found = found || mark.contains(markKind);
                }
            }
            QVERIFY2(found, qPrintable(markKind));
        }
        // The end of the analysis must leave no mark behind in any description.
        QVERIFY(describedMarks(w).empty());
    }

    void aWrongDigitSaysSoInItsName() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        // The solution is worked out here from the puzzle itself, so the claim that 5 is wrong
        // does not lean on the window.
        const Filling solution = countSolutions(fillingOfLine(easyPuzzle())).solution;
        // Cell 1 has the options 4 and 5; the solution has 4.
        QCOMPARE(solution[0], 4);
        // The rules allow the 5, as it is an option of cell 1, so it is placed and not refused. It
        // only conflicts with the solution.
        w.type('5');
        const QString played = QStringLiteral("rij 1, kolom 1: 5, eigen zet");
        QCOMPARE(nameOf(w, 1), played);
        EventSpy spy;
        // The same key is pressed twice: the first time adds ", fout" to the name, the second
        // takes it away again. Each time no other cell is retold.
        for (const QString& expected : {played + QStringLiteral(", fout"), played}) {
            const std::map<std::uint8_t, QString> before = allNames(w);
            spy.clear();
            QTest::keyClick(w.form.get(), Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(nameOf(w, 1), expected);
            QCOMPARE(checkRetold(w, spy, before), 1);
        }
    }

    // With "markeren" on, the cells of the selected digit and of its row, column and group say
    // so, and follow the selection.
    void markedCellsSaySoInTheirDescriptions() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        w.press(Qt::Key_Right);
        w.press(Qt::Key_Right);
        QCOMPARE(nameOf(w, 3), QStringLiteral("rij 1, kolom 3: 3, gegeven"));
        EventSpy spy;
        // Works out the descriptions from the rules of the marking and from the current selection,
        // for comparison with what the tree says.
        const auto expectedAll = [&w] {
            const std::uint8_t selected = w.form->selCell;
            std::map<std::uint8_t, QString> expected;
            for (std::uint8_t nr = 1; nr <= 81; ++nr) {
                QString text = QStringLiteral("groep %1").arg(groupOf(nr));
                const CellXY a = cellXY(nr);
                const CellXY b = cellXY(selected);
                // Zero means empty and must not count as a shared digit, or every empty cell would
                // match an empty selection. The same digit goes before the same row, column or
                // group: a selected 3 describes itself by its digit.
                if (w.cell(nr).digit != 0 && w.cell(nr).digit == w.cell(selected).digit) {
                    text += QStringLiteral(", zelfde cijfer als de selectie");
                } else if (a.x == b.x || a.y == b.y || groupOf(nr) == groupOf(selected)) {
                    text += QStringLiteral(", in rij, kolom of groep van de selectie");
                }
                expected[nr] = text;
            }
            return expected;
        };
        const auto describedAll = [&w] {
            std::map<std::uint8_t, QString> described;
            for (std::uint8_t nr = 1; nr <= 81; ++nr) {
                described[nr] = descriptionOf(w, nr);
            }
            return described;
        };
        // The first move switches the marking on, the other two move the selection while it stays
        // on. They have to run in this order.
        const std::function<void()> moves[] = {
            [&w] { QTest::keyClick(w.form.get(), Qt::Key_M, Qt::ControlModifier); },
            [&w] { w.press(Qt::Key_Down); },
            [&w] { w.clickCell(81); },
        };
        for (const auto& move : moves) {
            const std::map<std::uint8_t, QString> before = describedAll();
            spy.clear();
            move();
            const std::map<std::uint8_t, QString> after = describedAll();
            QCOMPARE(after, expectedAll());
            std::set<std::uint8_t> changed;
            for (const auto& [nr, text] : after) {
                if (text != before.at(nr)) {
                    changed.insert(nr);
                }
            }
            // Makes sure the move had an effect, so that the comparison after it is not between
            // two empty sets.
            QVERIFY(!changed.empty());
            // Cells whose description stays the same must not be told of, even if the selection
            // moved past them.
            QCOMPARE(descriptionsTold(w, spy), changed);
        }
    }

    void theMessageLineTellsEveryMessage() {
        WindowTest w;
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(w.form->msglabel);
        QCOMPARE(line->role(), QAccessible::StatusBar);
        EventSpy spy;
        // The window is not in play mode here, so both clicks are refused with the same message.
        // The text does not change the second time, and still an event is due.
        w.click(w.form->solveBtn);
        w.click(w.form->solveBtn);
        QCOMPARE(line->text(QAccessible::Name), QStringLiteral("niet in PLAY mode"));
        // A refusal repeated is told again, each time once.
        QCOMPARE(messagesTold(w, spy), (QStringList{QStringLiteral("niet in PLAY mode"),
                                                    QStringLiteral("niet in PLAY mode")}));
    }

    // An entry of the menu is named by its command alone; its key is the accelerator.
    void menuEntriesAreNamedWithoutTheirKeys() {
        WindowTest w;
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(w.form->commandMenu);
        std::vector<QAccessibleInterface*> entries;
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* child = menu->child(i);
            QCOMPARE(child->parent(), menu);
            QCOMPARE(menu->indexOfChild(child), i);
            // Lines between the groups of entries are children of the menu too. They are left out
            // here so that entries can be matched by index with the command table.
            if (child->role() != QAccessible::Separator) {
                entries.push_back(child);
            }
        }
        const std::vector<Command>& commands = commandTable();
        // Checked before the loop, which uses one index for both lists and relies on the menu
        // keeping the order of the table.
        QCOMPARE(entries.size(), commands.size());
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const QString name = QString::fromUtf8(commands[i].text);
            QCOMPARE(entries[i]->role(), QAccessible::MenuItem);
            QCOMPARE(entries[i]->text(QAccessible::Name), name);
            // A command may have several keys; the menu shows the first of them. Each command
            // therefore needs at least one.
            QCOMPARE(entries[i]->text(QAccessible::Accelerator), keyText(commands[i].keys.front()));
            // An entry can carry a check mark exactly when its command has an isOn to ask for it.
            QCOMPARE(entries[i]->state().checkable, commands[i].isOn != nullptr);
        }

        // Shown, an entry says where it is and whether it works now; its action runs it.
        w.type('5');
        // Shift+F10 opens the menu. The typed 5 before it gives "wissen" something to clear.
        QTest::keyClick(w.form.get(), Qt::Key_F10, Qt::ShiftModifier);
        const auto entry = [&](const char* text) {
            const auto found = std::find_if(entries.begin(), entries.end(), [&](auto* e) {
                return e->text(QAccessible::Name) == QString::fromUtf8(text);
            });
            // Null when no entry has that name.
            return found != entries.end() ? *found : nullptr;
        };
        QAccessibleInterface* wipe = entry("wissen");
        QVERIFY(!wipe->state().disabled);
        QVERIFY(!wipe->state().invisible);
        // One entry that works and one that does not, to show that the state follows what is
        // possible at the moment.
        QVERIFY(entry("volgende puzzel")->state().disabled);
        QVERIFY(w.form->commandMenu->geometry().contains(wipe->rect()));
        QVERIFY(wipe->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        wipe->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press is carried out later, so the menu is closed first and the test then waits for
        // cell 1 to become empty.
        w.form->commandMenu->close();
        QTRY_COMPARE(w.cell(1).digit, 0);
    }

    void theLogoIsALinkThatOpensItsPage() {
        WindowTest w;
        QAccessibleInterface* logo =
            find(windowRoot(w), QAccessible::Link, QStringLiteral("Vakkoor"));
        QVERIFY(logo != nullptr);
        QVERIFY(logo->state().linked);
        // Only asks for some text; the wording is left free.
        QVERIFY(!logo->text(QAccessible::Description).isEmpty());
        QAccessibleActionInterface* action = logo->actionInterface();
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        // The page is asked for after the action has returned, hence the retry. The fixture
        // collects the addresses in opened, and there must be exactly one.
        QTRY_COMPARE(w.desktop.opened.size(), std::size_t{1});
        QCOMPARE(w.desktop.opened.front(), homeAddress());
    }
};

}  // namespace vakkoor::testing

// Supplies main, which sets up the Qt application and runs the tests of the class. The class is
// declared in a source file, so the output of moc has to be included below it.
QTEST_MAIN(vakkoor::testing::WindowAccessibilityTest)
#include "window_accessibility_test.moc"
