// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QDropEvent>
#include <QPrinter>
#include <QTest>

#include "io_unit.h"

namespace vakkoor::testing {

// Plays one file dialog. The request is recorded first, then whileShown runs, and only then is the
// answer looked up, so whileShown may still add the answer. An empty queue and an empty name both
// cancel, but the empty name is used up, which lets a test cancel one dialog and answer the next.
// On cancel dialog.fileName stays as it was.
bool FakeDesktop::execute(QWidget*, TFileDialog& dialog, const QString& startFolder,
                          const QString& offeredName) {
    dialogs.push_back({dialog.title, dialog.filter, dialog.defaultSuffix, dialog.forSaving,
                       startFolder, offeredName});
    if (whileShown) {
        whileShown();
    }
    if (answers.empty()) {
        return false;
    }
    // Copied, because pop_front() destroys the element that front() refers to.
    const QString answer = answers.front();
    answers.pop_front();
    if (answer.isEmpty()) {
        return false;
    }
    dialog.fileName = answer;
    return true;
}

void FakeDesktop::showError(QWidget*, const QString&, const QString& text) {
    errors << text;
}

int FakeDesktop::ask(QWidget*, const QString&, const QString& question, const QStringList&) {
    questions << question;
    if (choices.empty()) {
        return -1;
    }
    const int choice = choices.front();
    choices.pop_front();
    return choice;
}

bool FakeDesktop::openUrl(const QUrl& address) {
    opened.push_back(address);
    return opensPages;
}

// Follows the same scheme as execute(): cancelled dialogs are counted too, and an empty name
// cancels just one of them.
bool FakeDesktop::choosePrinter(QWidget*, QPrinter& printer) {
    ++printDialogs;
    if (printFiles.empty()) {
        return false;
    }
    const QString file = printFiles.front();
    printFiles.pop_front();
    if (file.isEmpty()) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
}

QString FakeDesktop::dataFolder() {
    return dataFolderPath;
}

WindowTest::WindowTest(const std::vector<std::string>& args, const QString& dataFolder) {
    if (!dataFolder.isEmpty()) {
        desktop.dataFolderPath = dataFolder;
    }
    std::vector<std::string> commandLine{"vakkoor"};
    commandLine.insert(commandLine.end(), args.begin(), args.end());
    form = std::make_unique<TForm1>(desktop, commandLine);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        qFatal("the window was not shown");
    }
    unansweredWaits.setInterval(200);
    QObject::connect(&unansweredWaits, &QTimer::timeout, [this] {
        if (form->analysisRun->waits() && script == nullptr) {
            QTest::qFail("the analysis waits for a key, but no script answers it", __FILE__,
                         __LINE__);
            form->analysisRun->stop();
        }
    });
    unansweredWaits.start();
}

// Builds the puzzle in a separate Game under the current label, copies the collection into its
// state and hands the result to the window's game in one restore(). boardChanged() comes last,
// when the new state is complete.
void WindowTest::load(const std::string& line) {
    Game loaded;
    loaded.loadPuzzle(parsePuzzleLine(line, "test"), form->game.label());
    GameState state = loaded.state();
    state.collection = form->game.collection();
    form->game.restore(state);
    form->boardChanged();
}

void WindowTest::labelAs(const std::string& fileName) {
    form->game.relabel(fileLabel(fileName));
    form->boardChanged();
}

// Gives write access even through a const WindowTest. Writing to the cell does not tell the window
// anything; nothing here calls boardChanged().
TCell& WindowTest::cell(std::uint8_t nr) const {
    return form->game.board().at(nr);
}

std::string WindowTest::digits() const {
    return boardToLine(form->game.board(), '0');
}

std::string WindowTest::givens() const {
    return givensToLine(form->game.board());
}

void WindowTest::press(Qt::Key key) {
    QTest::keyClick(form.get(), key);
    answerWaits();
}

void WindowTest::type(char ch) {
    QTest::keyClick(form.get(), ch);
    answerWaits();
}

void WindowTest::click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
    answerWaits();
}

void WindowTest::hover(std::uint8_t nr, std::uint8_t d) {
    const QRect r = cellRect(nr);
    // With d = 0 the point lies 4 pixels inside the cell's corner, otherwise near the middle of
    // the option's 12 x 16 frame: a frame at (100, 50) gives (107, 58).
    const QPoint at = d == 0 ? r.topLeft() + QPoint(4, 4) : optionFrame(nr, d) + QPoint(7, 8);
    // A move to the same point would not be reported; pass over the margin first.
    QTest::mouseMove(form->PaintBox1, r.topLeft() + QPoint(1, 1));
    QTest::mouseMove(form->PaintBox1, at);
}

void WindowTest::clickCell(std::uint8_t nr, std::uint8_t d, Qt::MouseButton button) {
    hover(nr, d);
    const QRect r = cellRect(nr);
    const QPoint at = d == 0 ? r.topLeft() + QPoint(4, 4) : optionFrame(nr, d) + QPoint(7, 8);
    QTest::mouseClick(form->PaintBox1, button, {}, at);
    answerWaits();
}

void WindowTest::chooseMode(Mode m) {
    const int y[] = {0, 15, 45, 75};
    QTest::mouseClick(form->selectbox, Qt::LeftButton, {}, QPoint(50, y[static_cast<int>(m)]));
    answerWaits();
}

// Sends the drag events straight to the window, without a real drag by the mouse. data stays the
// caller's and must live until the call returns.
void WindowTest::drop(QMimeData& data) {
    const QPoint at = form->PaintBox1->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    // Qt delivers no drop to a widget that refused the drag, so going on would test something a
    // user cannot do.
    if (!enter.isAccepted()) {
        QTest::qFail("the window refused the drag", __FILE__, __LINE__);
        return;
    }
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &dropped);
}

void WindowTest::accessibleAction(QWidget* control, const QString& action, int child) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (child >= 0) {
        iface = iface->child(child);
    }
    QAccessibleActionInterface* actions = iface->actionInterface();
    if (actions == nullptr || !actions->actionNames().contains(action)) {
        QTest::qFail(qPrintable("no action " + action + " on " + iface->text(QAccessible::Name)),
                     __FILE__, __LINE__);
        return;
    }
    actions->doAction(action);
    answerWaits();
}

void WindowTest::triggerMenuEntry(const QString& text) {
    for (QAction* entry : form->commandMenu->actions()) {
        if (entry->text().section(QLatin1Char('\t'), 0, 0) == text) {
            entry->trigger();
            answerWaits();
            return;
        }
    }
    QTest::qFail(qPrintable("no menu entry " + text), __FILE__, __LINE__);
}

void WindowTest::showOptions(bool shown) {
    // A click toggles the box, so it is made only when the state differs; asking for the present
    // state does nothing.
    if (form->optionbox->isChecked() != shown) {
        click(form->optionbox);
    }
}

QString WindowTest::message() const {
    return form->msglabel->text();
}

QString WindowTest::caption() const {
    return form->windowTitle();
}

QColor WindowTest::pixel(int x, int y) const {
    return logicalPixel(form->PaintBox1->canvas, x, y);
}

bool WindowTest::shows(const QRect& area, const QColor& colour) const {
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

// x2 and y2 lie just outside the outline: for 100, 50, 112, 66 the columns 100 and 111 and the
// rows 50 and 65 are compared. The pixels within are not looked at.
bool WindowTest::outlined(int x1, int y1, int x2, int y2, const QColor& colour) const {
    for (int x = x1; x < x2; ++x) {
        if (pixel(x, y1) != colour || pixel(x, y2 - 1) != colour) {
            return false;
        }
    }
    for (int y = y1; y < y2; ++y) {
        if (pixel(x1, y) != colour || pixel(x2 - 1, y) != colour) {
            return false;
        }
    }
    return true;
}

QColor logicalPixel(const QImage& image, int x, int y) {
    // On a screen with ratio 2, logical pixel (10, 5) is read at device pixel (20, 10).
    const auto ratio = static_cast<int>(image.devicePixelRatio());
    return image.pixelColor(x * ratio, y * ratio);
}

QPoint optionFrame(std::uint8_t nr, std::uint8_t d) {
    // The qualification is needed: a plain optionFrame would find this function itself, whose
    // QPoint has no topLeft().
    return vakkoor::optionFrame(nr, d).topLeft();
}

std::set<Option> framedOptions(const WindowTest& w, const QColor& colour) {
    std::set<Option> framed;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        for (std::uint8_t d = 1; d <= 9; ++d) {
            const QPoint f = optionFrame(nr, d);
            if (w.outlined(f.x(), f.y(), f.x() + 12, f.y() + 16, colour)) {
                framed.insert({nr, d});
            }
        }
    }
    return framed;
}

// Finds the entry as triggerMenuEntry() does, but neither triggers it nor fails the test, so that
// a test can check an entry's state or its absence.
QAction* menuEntry(const WindowTest& w, const QString& text) {
    for (QAction* action : w.form->commandMenu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text) {
            return action;
        }
    }
    return nullptr;
}

void WindowTest::answerWaits() {
    if (script != nullptr) {
        script->play();
    }
}

namespace {

// Plays the script once the release of a key or a mouse button arrives: the press before it
// has been handled.
class ReleaseWatch : public QObject {
  public:
    explicit ReleaseWatch(AnalysisScript& script) : script_(script) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease) {
            script_.play();
        }
        return false;
    }

  private:
    AnalysisScript& script_;
};

}  // namespace

AnalysisScript::AnalysisScript(WindowTest& w_, std::vector<std::function<void()>> actions_)
    : w(w_), actions(std::move(actions_)), releaseWatch(std::make_unique<ReleaseWatch>(*this)) {
    w.script = this;
    QCoreApplication::instance()->installEventFilter(releaseWatch.get());
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [this] { play(); });
    timer.start();
}

AnalysisScript::~AnalysisScript() {
    w.script = nullptr;
}

void AnalysisScript::play() {
    if (playing) {
        return;
    }
    playing = true;
    while (w.form->analysisRun->waits()) {
        if (next == actions.size()) {
            overran = true;
            w.form->analysisRun->stop();
            break;
        }
        messagesAtWaits << w.message();
        actions[next++]();
    }
    playing = false;
}

}  // namespace vakkoor::testing
