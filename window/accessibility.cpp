// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <array>
#include <functional>

#include "Unit1.h"
#include "game_unit.h"

namespace vakkoor {

namespace {

QString kindName(std::uint8_t kind) {
    switch (kind) {
        case ckGiven:
            return QStringLiteral("gegeven");
        case ckPlayer:
            return QStringLiteral("eigen zet");
        default:
            return QStringLiteral("oplosser");
    }
}

QString optionsText(std::uint16_t options) {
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

QRect onScreen(const QWidget* widget, const QRect& local) {
    return {widget->mapToGlobal(local.topLeft()), local.size()};
}

void notify(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

void notifyChecked(QAccessibleInterface* iface) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(iface, changed);
    QAccessible::updateAccessibility(&event);
}

// An action asked for through the accessibility interface runs from the event loop, as a click
// does: the screen reader gets its answer at once, also when the action starts an analysis that
// waits for a key.
void runLater(std::function<void()> action) {
    QMetaObject::invokeMethod(Form1, std::move(action), Qt::QueuedConnection);
}

// The children that are no widgets: each is registered for an id when first asked for and lives
// as long as the interface of its parent.
template <std::size_t count>
class OwnedChildren {
  public:
    OwnedChildren() = default;
    OwnedChildren(const OwnedChildren&) = delete;
    OwnedChildren& operator=(const OwnedChildren&) = delete;
    ~OwnedChildren() {
        for (QAccessible::Id id : ids) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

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

// The common part of a child that is no widget: no children of its own, and its parent's window.
class LeafAccessible : public QAccessibleInterface {
  public:
    bool isValid() const override { return Form1 != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Form1->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
};

class CellAccessible : public LeafAccessible,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
  public:
    explicit CellAccessible(std::uint8_t nr_) : nr(nr_) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Form1->PaintBox1);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return cellSpokenName(nr);
        }
        if (t == QAccessible::Description) {
            return QStringLiteral("groep ") + QString::number(groupOf(nr));
        }
        return {};
    }
    QRect rect() const override { return onScreen(Form1->PaintBox1, cellRect(nr)); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        s.focused = s.selected && Form1->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return nr == selCell; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cellXY(nr).x - 1; }
    int rowIndex() const override { return cellXY(nr).y - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Selecting a cell through the interface, where the mode has a selection: a click on the cell
    // could land on one of its options and place it.
    QStringList actionNames() const override {
        if (mode == modeNew || mode == modePlay) {
            return {setFocusAction()};
        }
        return {};
    }
    QString localizedActionName(const QString& name) const override {
        return name == setFocusAction() ? QStringLiteral("selecteren") : QString();
    }
    void doAction(const QString& name) override {
        if (name == setFocusAction() && (mode == modeNew || mode == modePlay)) {
            selectCell(nr);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    std::uint8_t nr;
};

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Table) {
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            spokenNames[nr] = cellSpokenName(nr);
        }
    }

    QAccessibleInterface* cell(std::uint8_t nr) const {
        return cells.at(nr - 1, [](int index) {
            return new CellAccessible(static_cast<std::uint8_t>(index + 1));
        });
    }

    // Tells a screen reader of a cell whose name changed since it was last painted.
    void cellPainted(std::uint8_t nr) {
        QString name = cellSpokenName(nr);
        if (name != spokenNames[nr]) {
            spokenNames[nr] = std::move(name);
            notify(cell(nr), QAccessible::NameChanged);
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
        s.focused = selCell == 0 && widget()->window()->hasFocus();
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
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        if (at.x() < 0 || at.y() < 0 || at.x() >= 585 || at.y() >= 585) {
            return nullptr;
        }
        const std::uint8_t nr = cellNr(static_cast<std::uint8_t>(at.x() / 65 + 1),
                                       static_cast<std::uint8_t>(at.y() / 65 + 1));
        return cellRect(nr).contains(at) ? cell(nr) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return selCell != 0 ? cell(selCell) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= 9 || column < 0 || column >= 9) {
            return nullptr;
        }
        return cell(
            cellNr(static_cast<std::uint8_t>(column + 1), static_cast<std::uint8_t>(row + 1)));
    }
    int selectedCellCount() const override { return selCell != 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (selCell == 0) {
            return {};
        }
        return {cell(selCell)};
    }
    QString columnDescription(int column) const override {
        return QStringLiteral("kolom ") + QString::number(column + 1);
    }
    QString rowDescription(int row) const override {
        return QStringLiteral("rij ") + QString::number(row + 1);
    }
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
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    mutable OwnedChildren<81> cells;
    std::array<QString, 82> spokenNames;  // entries 1..81, as last told
};

// The top of the mode selector's band for mode m, and its height.
constexpr int modeBandHeight = 30;
int modeBandTop(std::uint8_t m) {
    return (m - 1) * modeBandHeight;
}

class ModeAccessible : public LeafAccessible, public QAccessibleActionInterface {
  public:
    explicit ModeAccessible(std::uint8_t m_) : m(m_) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Form1->selectbox);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? modeCaption(m) : QString();
    }
    QRect rect() const override {
        const QWidget* box = Form1->selectbox;
        return onScreen(box, QRect(0, modeBandTop(m), box->width(), modeBandHeight));
    }
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.checkable = true;
        s.checked = mode == m;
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
            const int y = modeBandTop(m) + modeBandHeight / 2;
            runLater([y] { Form1->selectboxMouseDown(Qt::LeftButton, 0, y); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    std::uint8_t m;
};

class ModeSelectorAccessible : public QAccessibleWidget {
  public:
    explicit ModeSelectorAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    QAccessibleInterface* radio(std::uint8_t m) const {
        return radios.at(m - 1, [](int index) {
            return new ModeAccessible(static_cast<std::uint8_t>(index + 1));
        });
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("mode") : QAccessibleWidget::text(t);
    }
    int childCount() const override { return 3; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < 3 ? radio(static_cast<std::uint8_t>(index + 1)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return radios.indexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        if (!widget()->rect().contains(at)) {
            return nullptr;
        }
        return child(at.y() / modeBandHeight);
    }

  private:
    mutable OwnedChildren<3> radios;
};

// Every message goes to this line, so a screen reader that follows it hears each one.
class MessageAccessible : public QAccessibleWidget {
  public:
    explicit MessageAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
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
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString& name) const override {
        return name == pressAction() ? QStringLiteral("openen") : QString();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            runLater([] { Form1->morvelClick(); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The keyboard works on the board, so the focus that the form holds belongs to the selected
// cell, or to the board itself when no cell is selected.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessibleInterface* focusChild() const override {
        if (!widget()->hasFocus()) {
            return QAccessibleWidget::focusChild();
        }
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(static_cast<TForm1*>(widget())->PaintBox1);
        QAccessibleInterface* cell = table->focusChild();
        return cell != nullptr ? cell : table;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
};

QAccessibleInterface* windowInterface(const QString&, QObject* object) {
    if (Form1 == nullptr || object == nullptr) {
        return nullptr;
    }
    if (object == Form1) {
        return new FormAccessible(Form1);
    }
    if (object == Form1->PaintBox1) {
        return new BoardAccessible(Form1->PaintBox1);
    }
    if (object == Form1->selectbox) {
        return new ModeSelectorAccessible(Form1->selectbox);
    }
    if (object == Form1->msglabel) {
        return new MessageAccessible(Form1->msglabel);
    }
    if (object == Form1->morvel) {
        return new LogoAccessible(Form1->morvel);
    }
    return nullptr;
}

BoardAccessible* boardInterface() {
    return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(Form1->PaintBox1));
}

}  // namespace

void installAccessibility(QWidget* form) {
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
    // Queued, so that it comes after the form's own focus event.
    QObject::connect(
        qApp, &QApplication::focusChanged, form,
        [form](QWidget*, QWidget* now) {
            if (now == form) {
                selectionMoved();
            }
        },
        Qt::QueuedConnection);
}

QString cellSpokenName(std::uint8_t nr) {
    const CellXY at = cellXY(nr);
    const TCell& cell = cellAtNr(nr);
    QString name = QStringLiteral("rij %1, kolom %2: ").arg(at.y).arg(at.x);
    if (cell.digit != 0) {
        return name + QString::number(cell.digit) + QStringLiteral(", ") + kindName(cell.kind);
    }
    name += QStringLiteral("leeg");
    if (Form1->optionbox->isChecked()) {
        name += QStringLiteral(", ") + optionsText(cell.options);
    }
    return name;
}

void cellPainted(std::uint8_t nr) {
    boardInterface()->cellPainted(nr);
}

// The focus follows the keyboard: the selected cell, or in analyse mode the board.
void selectionMoved() {
    BoardAccessible* table = boardInterface();
    if (selCell != 0) {
        notify(table->cell(selCell), QAccessible::Focus);
    } else if (mode == modeAnalyse) {
        notify(table, QAccessible::Focus);
    }
}

void modeChanged(std::uint8_t oldMode) {
    if (oldMode != mode) {
        auto* selector = dynamic_cast<ModeSelectorAccessible*>(
            QAccessible::queryAccessibleInterface(Form1->selectbox));
        notifyChecked(selector->radio(oldMode));
        notifyChecked(selector->radio(mode));
    }
    selectionMoved();
}

// The label itself tells of a new text; a message shown again is told here.
void messageShown(const QString& before) {
    if (Form1->msglabel->text() == before) {
        notify(QAccessible::queryAccessibleInterface(Form1->msglabel), QAccessible::NameChanged);
    }
}

}  // namespace vakkoor
