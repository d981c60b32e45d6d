// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <vector>

#include "board_geometry.h"
#include "command_guard.h"
#include "commands.h"
#include "form.h"
#include "modes.h"
#include "paint_box.h"
#include "painting.h"
#include "play_help.h"

namespace vakkoor {

namespace {

// Makes the parts of the window that draw themselves known to a screen reader and lets it operate
// them. Qt asks windowInterface for the interface of an object, and a null answer leaves the
// object to Qt's own interfaces. Cells and modes are no widgets, so the board and the mode
// selector make an interface for them on demand and keep it by id. Most answers are read from the
// form when asked, but the board also remembers what it last told, so that a repaint reports only
// real changes. The form reports its changes through the functions at the end, after
// installAccessibility has put the factory in place.
QString kindName(CellKind kind) {
    switch (kind) {
        case CellKind::ckGiven:
            return QStringLiteral("gegeven");
        case CellKind::ckPlayer:
            return QStringLiteral("eigen zet");
        case CellKind::ckFree:
            break;
    }
    return QStringLiteral("oplosser");
}

// The digits are named in rising order: a mask with 2 and 5 gives "opties 2 5". An empty mask has
// its own words, as the loop would leave a bare "opties".
QString optionsText(Mask options) {
    if (options == 0) {
        return QStringLiteral("geen opties");
    }
    QString text = QStringLiteral("opties");
    for (std::uint8_t d = 1; d <= 9; ++d) {
        if (options & digitMask(d)) {
            text += QLatin1Char(' ') + QString::number(d);
        }
    }
    return text;
}

// The switch has no default, so a compiler can warn when a kind is added without a text. redDigit
// leaves the switch and gets the return at the end.
QString markText(const StepMark& mark) {
    switch (mark.kind) {
        case StepMark::Kind::crossedOption:
            return QStringLiteral("optie %1 doorgestreept").arg(mark.digit);
        case StepMark::Kind::framedOption:
            return QStringLiteral("optie %1 omlijnd").arg(mark.digit);
        case StepMark::Kind::framedCell:
            return QStringLiteral("veld omlijnd");
        case StepMark::Kind::redDigit:
            break;
    }
    return QStringLiteral("rood cijfer %1").arg(mark.digit);
}

// The group, then what is drawn over the cell beyond its digit or options: a step's marks and
// the tint of "markeren".
QString cellDescription(const TForm1& form, std::uint8_t nr) {
    QStringList parts{QStringLiteral("groep ") + QString::number(groupOf(nr))};
    for (const StepMark& mark : form.stepMarks.on(nr)) {
        parts << markText(mark);
    }
    if (const QString tip = form.playHelp->tipPart(nr); !tip.isEmpty()) {
        parts << tip;
    }
    switch (form.playHelp->tintOf(nr)) {
        case CellTint::sameDigit:
            parts << QStringLiteral("zelfde cijfer als de selectie");
            break;
        case CellTint::sameUnit:
            parts << QStringLiteral("in rij, kolom of groep van de selectie");
            break;
        case CellTint::none:
            break;
    }
    return parts.join(QStringLiteral(", "));
}

// Only the corner is mapped, since moving from widget to screen coordinates leaves the size as it
// is.
QRect onScreen(const QWidget* widget, const QRect& local) {
    return {widget->mapToGlobal(local.topLeft()), local.size()};
}

// The event names the interface and not a QObject, because cells and modes have no object. It may
// live on the stack, as updateAccessibility is done with it on return. The interface must not be
// null.
void notify(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// The state passed here says which flags changed, not what they are now. That is why checked is
// true both for the radio button that goes on and for the one that goes off; the reader asks for
// the new value itself.
void notifyChecked(QAccessibleInterface* iface) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(iface, changed);
    QAccessible::updateAccessibility(&event);
}

// The form that a widget of the window belongs to.
TForm1& formOf(const QWidget* widget) {
    // The cast is not tested, so the widget must lie in a TForm1. The command menu is a window of
    // its own and can't be passed here.
    return *qobject_cast<TForm1*>(widget->window());
}

// An action asked for through the accessibility interface runs from the event loop, as a click
// does: the screen reader gets its answer at once, also when the action starts an analysis that
// waits for a key. It meets the guard that a click meets.
void runLater(TForm1& form, std::function<void()> action) {
    // The form is the context object: if it is destroyed before the event loop gets to the call,
    // Qt drops the call and the captured reference is not used.
    QMetaObject::invokeMethod(
        &form,
        [&form, action = std::move(action)] {
            // The guard is asked when the action is about to run, not when it was requested, as
            // the state may have changed in between.
            if (!form.commandGuard->refuses()) {
                action();
            }
        },
        Qt::QueuedConnection);
}

// The children that are no widgets: each is registered for an id when first asked for and lives
// as long as the interface of its parent.
template <std::size_t count>
class OwnedChildren {
  public:
    OwnedChildren() = default;
    // A copy would hold the same ids, and both destructors would then delete the same interfaces.
    OwnedChildren(const OwnedChildren&) = delete;
    OwnedChildren& operator=(const OwnedChildren&) = delete;
    ~OwnedChildren() {
        for (QAccessible::Id id : ids) {
            // An id of 0 means that the child was never asked for, so there is nothing to delete.
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    // Gives the child at a position counted from 0, and null outside the range. The callable make
    // is used only the first time; later calls find the same interface by its id, so the pointer
    // for a position stays the same, which indexOf and its callers count on.
    template <class Make>
    QAccessibleInterface* at(int index, Make make) {
        if (index < 0 || index >= static_cast<int>(count)) {
            return nullptr;
        }
        QAccessible::Id& id = ids[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(make(index));
        }
        return QAccessible::accessibleInterface(id);
    }

    // Compares pointers with the children made so far. An interface that is no child of this
    // parent gives -1, and positions without an id are passed over.
    int indexOf(const QAccessibleInterface* child) const {
        for (std::size_t i = 0; i < count; ++i) {
            if (ids[i] != 0 && QAccessible::accessibleInterface(ids[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

  private:
    std::array<QAccessible::Id, count> ids{};
};

// The common part of a child that is no widget: no children of its own, and the window of the
// widget that holds it.
class LeafAccessible : public QAccessibleInterface {
  public:
    // The holder is kept in a QPointer, which becomes null when the widget is destroyed. isValid
    // then turns false, and the methods that use the widget must no longer be called.
    explicit LeafAccessible(QWidget* holder) : holder_(holder) {}

    bool isValid() const override { return !holder_.isNull(); }
    // No QObject stands behind such a child, so Qt can know it only by the id under which its
    // parent registered it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return holder_->window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    QWidget* holder() const { return holder_; }
    TForm1& form() const { return formOf(holder_); }

  private:
    QPointer<QWidget> holder_;
};

class CellAccessible : public LeafAccessible,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
  public:
    CellAccessible(QWidget* board, std::uint8_t nr_) : LeafAccessible(board), nr(nr_) {}

    QAccessibleInterface* parent() const override {
        // Qt keeps one interface for each object, so this finds the same BoardAccessible that made
        // the cell.
        return QAccessible::queryAccessibleInterface(holder());
    }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return onScreen(holder(), cellRect(nr)); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        // The form holds the keyboard and not the board's widget, so the selected cell has the
        // focus exactly when the form has it.
        s.focused = s.selected && form().hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            // The cast has to come before the conversion to void*: each base lies at its own
            // address within the object, and the caller turns the pointer straight back into that
            // base.
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return nr == form().selCell; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // cellXY counts from 1 and the table interface from 0, so the leftmost column goes from 1 to
    // 0. rowIndex does the same for the rows.
    int columnIndex() const override { return cellXY(nr).x - 1; }
    int rowIndex() const override { return cellXY(nr).y - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Selecting a cell through the interface, where the mode has a selection: a click on the cell
    // could land on one of its options and place it.
    QStringList actionNames() const override {
        if (handEdited(form().mode)) {
            return {setFocusAction()};
        }
        return {};
    }
    QString localizedActionName(const QString& name) const override {
        return name == setFocusAction() ? QStringLiteral("selecteren") : QString();
    }
    void doAction(const QString& name) override {
        if (name == setFocusAction() && handEdited(form().mode) &&
            !form().commandGuard->refuses()) {
            selectCell(form(), nr);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    std::uint8_t nr;
};

// Joins three things: the 81 cell interfaces, the texts last told of each cell, and the latest
// refusal of a digit. The refusal stands in for the description of its cell until that cell's name
// changes, another cell is refused or the selection moves away.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Table) {
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            // Starting from the current texts keeps the first repaint from reporting all 81 cells
            // as changed. cellSpokenName may read the options box, so this interface must not be
            // asked for before the form has made that box.
            spokenNames[nr] = cellSpokenName(form(), nr);
            spokenDescriptions[nr] = cellDescription(form(), nr);
        }
    }

    QAccessibleInterface* cell(std::uint8_t nr) const {
        QWidget* board = widget();
        // Cell 1 lies at position 0 and cell 81 at position 80. The number 0 becomes -1, for which
        // OwnedChildren returns null.
        return cells.at(nr - 1, [board](int index) {
            return new CellAccessible(board, static_cast<std::uint8_t>(index + 1));
        });
    }

    // Tells a screen reader of a cell whose name or description changed since it was last
    // painted or drawn on.
    void cellPainted(std::uint8_t nr) {
        QString name = cellSpokenName(form(), nr);
        // Must be worked out before retell, which overwrites the stored name.
        const bool renamed = name != spokenNames[nr];
        retell(nr, std::move(name), spokenNames[nr], QAccessible::NameChanged);
        // A new name means that the content changed, so the reason for the refusal no longer fits.
        // If 5 goes into an empty cell where another digit was refused, the name goes from "leeg"
        // to "5, eigen zet" and the refusal is dropped.
        if (renamed && nr == refusedCell) {
            forgetRefusal();
        }
        // Comes after the refusal may have been dropped, so that descriptionOf gives the cell's
        // own group and marks again.
        retell(nr, descriptionOf(nr), spokenDescriptions[nr], QAccessible::DescriptionChanged);
    }

    // A cell's group and the marks on it, or why a digit was refused there last.
    QString descriptionOf(std::uint8_t nr) const {
        return nr == refusedCell ? refusal : cellDescription(form(), nr);
    }
    // Told each time, also when the same digit is refused again.
    void digitRefused(std::uint8_t nr, const QString& reason) {
        // An earlier refusal in another cell is withdrawn first, so that the reader hears that
        // cell's description change back.
        if (nr != refusedCell) {
            forgetRefusal();
        }
        // Number and reason are both stored before the event goes out, since a reader may ask for
        // the description while it handles the event. notify is called directly, past the
        // comparison in retell, which would keep silent about a repeated reason.
        refusedCell = nr;
        refusal = reason;
        notify(cell(nr), QAccessible::DescriptionChanged);
    }
    void forgetRefusalUnlessSelected() {
        // As long as the refused cell stays selected its reason can still be read. With no refusal
        // and no selection both numbers are 0 and nothing happens.
        if (form().selCell != refusedCell) {
            forgetRefusal();
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return QStringLiteral("bord");
        }
        if (t == QAccessible::Description) {
            return QStringLiteral("9 rijen en 9 kolommen");
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        // The board claims the focus only when no cell is selected. Otherwise the selected cell
        // claims it, so that the two never do so together.
        s.focused = form().selCell == 0 && widget()->window()->hasFocus();
        return s;
    }
    int childCount() const override { return 81; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < 81 ? cell(static_cast<std::uint8_t>(index + 1)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return cells.indexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The reader gives screen coordinates, while cellContaining works within the board. A 0
        // stands for a point in no cell.
        const std::uint8_t nr = cellContaining(widget()->mapFromGlobal(QPoint(x, y)));
        return nr != 0 ? cell(nr) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const std::uint8_t selected = form().selCell;
        // Null when no cell is selected; FormAccessible then takes the board itself.
        return selected != 0 ? cell(selected) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        // Other types go to the base class, which offers interfaces of its own for a widget.
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The range is tested on the plain ints, before the narrowing to eight bits could turn a
        // wrong value into a valid one. cellNr takes the column first and counts from 1: row 0,
        // column 4 becomes cellNr(5, 1).
        if (row < 0 || row >= 9 || column < 0 || column >= 9) {
            return nullptr;
        }
        return cell(
            cellNr(static_cast<std::uint8_t>(column + 1), static_cast<std::uint8_t>(row + 1)));
    }
    int selectedCellCount() const override { return form().selCell != 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const std::uint8_t selected = form().selCell;
        if (selected == 0) {
            return {};
        }
        return {cell(selected)};
    }
    QString columnDescription(int column) const override {
        return QStringLiteral("kolom ") + QString::number(column + 1);
    }
    QString rowDescription(int row) const override {
        return QStringLiteral("rij ") + QString::number(row + 1);
    }
    // The game selects one cell at most, so whole rows and columns are never selected and the
    // calls that try to select them report failure.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 9; }
    int rowCount() const override { return 9; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table always has 9 rows and 9 columns, so there is no change of its shape to follow.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    TForm1& form() const { return formOf(widget()); }

    // told refers to the stored entry and is brought up to date before the event is sent. Equal
    // texts send nothing, which keeps a repaint of the whole board quiet when little has changed.
    void retell(std::uint8_t nr, QString now, QString& told, QAccessible::Event change) {
        if (now != told) {
            told = std::move(now);
            notify(cell(nr), change);
        }
    }

    void forgetRefusal() {
        const std::uint8_t nr = refusedCell;
        if (nr != 0) {
            // Cleared before the event, so that a reader that asks at once gets the cell's normal
            // description. The old reason stays in refusal, but is not read while the number is 0.
            refusedCell = 0;
            notify(cell(nr), QAccessible::DescriptionChanged);
        }
    }

    // Mutable because const methods such as child and cellAt make a cell's interface the first
    // time they need it.
    mutable OwnedChildren<81> cells;
    // Entries 1..81, as last told.
    std::array<QString, 82> spokenNames;
    // One entry more than there are cells, so that a cell number is its own index; entry 0 is not
    // used.
    std::array<QString, 82> spokenDescriptions;
    std::uint8_t refusedCell = 0;  // where a digit was refused last; 0 for none
    QString refusal;
};

// Defined here because it needs the full BoardAccessible. The name comes straight from the form,
// but the description goes through the board, which alone knows whether a refusal takes its place.
QString CellAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return cellSpokenName(form(), nr);
    }
    if (t == QAccessible::Description) {
        return dynamic_cast<const BoardAccessible*>(parent())->descriptionOf(nr);
    }
    return {};
}

// One of the three choices in the mode selector. Like a cell, it keeps only which one it is and
// compares that with the form's mode when asked.
class ModeAccessible : public LeafAccessible, public QAccessibleActionInterface {
  public:
    ModeAccessible(QWidget* selector, Mode m_) : LeafAccessible(selector), m(m_) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(holder());
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? modeCaption(m) : QString();
    }
    QRect rect() const override {
        // The band runs over the full width of the selector, so that its rectangle agrees with
        // childAt, which picks the mode by height alone.
        return onScreen(holder(), QRect(0, modeBandTop(m), holder()->width(), modeBandHeight));
    }
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.checkable = true;
        s.checked = form().mode == m;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString& name) const override {
        return name == pressAction() ? QStringLiteral("kiezen") : QString();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            // The middle of the band keeps the click clear of its edges: a band that starts at 30
            // and is 30 high would be clicked at 45.
            const int y = modeBandTop(m) + modeBandHeight / 2;
            // The form is fetched now, so that the queued action does not depend on this
            // interface, which may be gone by then.
            TForm1* owner = &form();
            runLater(*owner, [owner, y] { owner->selectboxMouseDown(Qt::LeftButton, 0, y); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    Mode m;
};

class ModeSelectorAccessible : public QAccessibleWidget {
  public:
    explicit ModeSelectorAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    QAccessibleInterface* radio(Mode m) const {
        QWidget* selector = widget();
        // The mode's value less one is the position, and the radio button is then made from
        // allModes at that position. The values must therefore run from 1 to 3 in the order of
        // allModes, or a button would speak for another mode.
        return radios.at(static_cast<int>(m) - 1, [selector](int index) {
            return new ModeAccessible(selector, allModes[index]);
        });
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("mode") : QAccessibleWidget::text(t);
    }
    int childCount() const override { return 3; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < 3 ? radio(allModes[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return radios.indexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        // modeAt looks only at the height, so without this test a point beside the selector would
        // also be given a mode.
        if (!widget()->rect().contains(at)) {
            return nullptr;
        }
        return radio(modeAt(at.y()));
    }

  private:
    mutable OwnedChildren<3> radios;
};

// Every message goes to this line, so a screen reader that follows it hears each one.
class MessageAccessible : public QAccessibleWidget {
  public:
    explicit MessageAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        // The cast needs no test because windowInterface makes this class for the form's msglabel
        // alone. The text on show serves as the name.
        return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                      : QAccessibleWidget::text(t);
    }
};

class LogoAccessible : public QAccessibleWidget {
  public:
    explicit LogoAccessible(QWidget* logo) : QAccessibleWidget(logo, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return QStringLiteral("Vakkoor");
        }
        if (t == QAccessible::Description) {
            return QStringLiteral("opent de pagina over Vakkoor");
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Added to the state that Qt works out for the widget, so that its visibility and the like
        // are kept.
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString& name) const override {
        return name == pressAction() ? QStringLiteral("openen") : QString();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            TForm1* owner = &formOf(widget());
            // The same handler as for a click with the left button. It goes through runLater, so
            // the guard can still refuse it.
            runLater(*owner, [owner] { owner->morvelClick(); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// An entry of the menu, whose text draws the command's name and its key in one: a screen reader
// hears the name, with the key as the accelerator.
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // The entry may be destroyed earlier and is therefore held in a QPointer. The command is held
    // by plain reference and must outlive this interface.
    MenuEntryAccessible(QAction* entry, const Command& command)
        : entry_(entry), command_(command) {}

    // The other methods use the menu without testing it, so the interface is valid only while the
    // entry exists and has a menu as its parent.
    bool isValid() const override { return !entry_.isNull() && menu() != nullptr; }
    QObject* object() const override { return entry_; }
    QWindow* window() const override { return menu()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return QString::fromUtf8(command_.text);
        }
        if (t == QAccessible::Accelerator) {
            return key();
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return onScreen(menu(), menu()->actionGeometry(entry_)); }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !menu()->isVisible();
        // The entry that the menu has active, by mouse or by keys, counts as the focused one.
        s.focused = menu()->activeAction() == entry_;
        s.disabled = !entry_->isEnabled();
        s.checkable = entry_->isCheckable();
        s.checked = entry_->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        // A disabled entry offers no action, so a reader does not announce something that would do
        // nothing.
        if (entry_->isEnabled()) {
            return {pressAction()};
        }
        return {};
    }
    void doAction(const QString& name) override {
        // Tested again, since the entry may have been disabled after its actions were read.
        // trigger then acts as if the user had chosen the entry, at once and not from the event
        // loop.
        if (name == pressAction() && entry_->isEnabled()) {
            entry_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction()) {
            return {key()};
        }
        return {};
    }

  private:
    QMenu* menu() const { return qobject_cast<QMenu*>(entry_->parent()); }
    // A command can have several keys, and the first is the one told. The list must not be empty.
    QString key() const { return keyText(command_.keys.front()); }

    QPointer<QAction> entry_;
    const Command& command_;
};

// Where a control stands for the eye that reads the window: 0 in the board's column (the buttons
// above it and the board), 1 in the column beside it, 2 below both (the message line).
int readingColumn(const QRect& control, const QRect& board) {
    // Tested first, so that a control both below the board and to the right of it still counts as
    // below. The button at (32, 8) passes neither test, as the board's left side is also at 32,
    // and lands in column 0.
    if (control.top() > board.bottom()) {
        return 2;
    }
    return control.left() > board.right() ? 1 : 0;
}

// The keyboard works on the board, so the focus that the form holds belongs to the selected
// cell, or to the board itself when no cell is selected. The controls come in reading order.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(inReadingOrder().size()); }
    QAccessibleInterface* child(int index) const override {
        // The list is built anew for each call, so positions follow the controls as they are now.
        // An index is good only as long as no control is added, removed or moved.
        const std::vector<QAccessibleInterface*> controls = inReadingOrder();
        return index >= 0 && index < static_cast<int>(controls.size())
                   ? controls[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> controls = inReadingOrder();
        // Works because Qt returns the same interface for a control each time; the pointers in a
        // new list equal those handed out earlier.
        const auto found = std::find(controls.begin(), controls.end(), child);
        return found != controls.end() ? static_cast<int>(found - controls.begin()) : -1;
    }

    QAccessibleInterface* focusChild() const override {
        // When something else has the keyboard, Qt's own answer is right.
        if (!widget()->hasFocus()) {
            return QAccessibleWidget::focusChild();
        }
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(formOf(widget()).PaintBox1);
        // Gives the selected cell, or null in a mode without a selection, in which case the board
        // stands in for it.
        QAccessibleInterface* cell = table->focusChild();
        return cell != nullptr ? cell : table;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The form does hold the keyboard, but a cell or the board reports that focus. If the form
        // did so too, a reader would find two focused objects.
        s.focused = false;
        return s;
    }

  private:
    // The form's shown controls, its child widgets that are no windows of their own (the menu is
    // one), down each column from the top, left to right where controls stand level.
    std::vector<QAccessibleInterface*> inReadingOrder() const {
        std::vector<QWidget*> controls;
        for (QObject* child : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control != nullptr && !control->isWindow() && !control->isHidden()) {
                controls.push_back(control);
            }
        }
        const QRect board = formOf(widget()).PaintBox1->geometry();
        const auto place = [&board](const QWidget* control) {
            const QRect at = control->geometry();
            return std::make_tuple(readingColumn(at, board), at.top(), at.left());
        };
        std::stable_sort(
            controls.begin(), controls.end(),
            [&place](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
        std::vector<QAccessibleInterface*> interfaces;
        for (QWidget* control : controls) {
            interfaces.push_back(QAccessible::queryAccessibleInterface(control));
        }
        return interfaces;
    }
};

// The interfaces of the form, of its controls that draw themselves and of its menu's entries.
QAccessibleInterface* windowInterface(const QString&, QObject* object) {
    // An entry of the menu is no widget and must be recognised before the tests below. An action
    // that belongs to no command gets null and so Qt's own treatment.
    if (auto* entry = qobject_cast<QAction*>(object)) {
        const Command* command = commandOfMenuEntry(*entry);
        return command != nullptr ? new MenuEntryAccessible(entry, *command) : nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    // A widget in another window, such as the menu, ends here with a null form. The tests that
    // follow compare pointers, so only these very controls of the form get an interface of their
    // own. Qt takes over what is returned and deletes it together with the object.
    TForm1* form = widget != nullptr ? qobject_cast<TForm1*>(widget->window()) : nullptr;
    if (form == nullptr) {
        return nullptr;
    }
    if (widget == form) {
        return new FormAccessible(form);
    }
    if (widget == form->PaintBox1) {
        return new BoardAccessible(widget);
    }
    if (widget == form->selectbox) {
        return new ModeSelectorAccessible(widget);
    }
    if (widget == form->msglabel) {
        return new MessageAccessible(widget);
    }
    if (widget == form->morvel) {
        return new LogoAccessible(widget);
    }
    return nullptr;
}

// Asking for the interface makes it if it is not there yet. The cast succeeds only when the
// factory was installed before that first request; the callers use the result without testing it.
BoardAccessible* boardInterface(const TForm1& form) {
    return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(form.PaintBox1));
}

}  // namespace

void installAccessibility(TForm1& form) {
    // A static initialiser runs once, so the factory is installed a single time however many forms
    // are made. The connection below is made anew for each form.
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
    // Queued, so that it comes after the form's own focus event.
    QObject::connect(
        qApp, &QApplication::focusChanged, &form,
        [&form](QWidget*, QWidget* now) {
            // Only the form's gain of the focus is told. A loss, or a move to another widget,
            // passes without an event from here.
            if (now == &form) {
                selectionMoved(form);
            }
        },
        Qt::QueuedConnection);
}

QString cellSpokenName(const TForm1& form, std::uint8_t nr) {
    const CellXY at = cellXY(nr);
    const TCell& cell = form.game.board().at(nr);
    QString name = QStringLiteral("rij %1, kolom %2: ").arg(at.y).arg(at.x);
    if (cell.digit != 0) {
        name += QString::number(cell.digit) + QStringLiteral(", ") + kindName(cell.kind);
        if (form.pictureDoubts.doubted(form.game, nr)) {
            name += QStringLiteral(", onzeker gelezen: controleer");
        }
        return form.playHelp->wrongDigit(nr) ? name + QStringLiteral(", fout") : name;
    }
    name += QStringLiteral("leeg");
    if (form.optionbox->isChecked()) {
        name += QStringLiteral(", ") + optionsText(cell.options);
    }
    if (const std::uint8_t missing = form.playHelp->takenOutOption(nr)) {
        name += QStringLiteral(", optie %1 weggehaald, fout").arg(missing);
    }
    return name;
}

void cellPainted(TForm1& form, std::uint8_t nr) {
    boardInterface(form)->cellPainted(nr);
}

// The focus follows the keyboard: the selected cell, or in analyse mode the board.
void selectionMoved(TForm1& form) {
    BoardAccessible* table = boardInterface(form);
    // Withdraws a refusal in the cell that was left before the focus is told, so that the reader
    // ends on the new cell.
    table->forgetRefusalUnlessSelected();
    // Without a selection the board gets the focus in analyse mode only; in another mode nothing
    // is told.
    if (form.selCell != 0) {
        notify(table->cell(form.selCell), QAccessible::Focus);
    } else if (form.mode == Mode::modeAnalyse) {
        notify(table, QAccessible::Focus);
    }
}

void modeChanged(TForm1& form, Mode oldMode) {
    // Both radio buttons changed, so both are told. When the mode was set to what it already was,
    // neither did, but the selection may still have moved and is reported below.
    if (oldMode != form.mode) {
        auto* selector = dynamic_cast<ModeSelectorAccessible*>(
            QAccessible::queryAccessibleInterface(form.selectbox));
        notifyChecked(selector->radio(oldMode));
        notifyChecked(selector->radio(form.mode));
    }
    selectionMoved(form);
}

void digitRefused(TForm1& form, std::uint8_t nr, const QString& reason) {
    boardInterface(form)->digitRefused(nr, reason);
}

// The label itself tells of a new text; a message shown again is told here.
void messageShown(QLabel& line, const QString& before) {
    if (line.text() == before) {
        // The text of the line is its accessible name, so this event makes a reader fetch the
        // message again.
        notify(QAccessible::queryAccessibleInterface(&line), QAccessible::NameChanged);
    }
}

}  // namespace vakkoor
