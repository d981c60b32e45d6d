// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QTest>

#include "analysis.h"
#include "game_unit.h"
#include "io_unit.h"
#include "new_puzzle.h"
#include "puzzles.h"

namespace vakkoor::testing {

namespace {

// Long enough for any analysis of a real puzzle between two waits.
constexpr qint64 scriptDeadlineMs = 20000;

}  // namespace

bool FakeDesktop::execute(QWidget*, TFileDialog& dialog, const QString& startFolder) {
    dialogs.push_back({dialog.title, dialog.filter, dialog.defaultSuffix, dialog.forSaving,
                       startFolder, dialog.fileName});
    if (answers.empty()) {
        return false;
    }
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

void FakeDesktop::openUrl(const QUrl& address) {
    opened.push_back(address);
}

void resetProgramState() {
    resetNewPuzzle();
    clearBoard();
    solveState = 0;
    solutionCount = 0;
    resetAnalysisState();
    history.clear();
    mode = modeNew;
    resetFileState();
}

WindowTest::WindowTest(const std::vector<std::string>& args) {
    resetProgramState();
    std::vector<std::string> commandLine{"vakkoor"};
    commandLine.insert(commandLine.end(), args.begin(), args.end());
    form = std::make_unique<TForm1>(desktop, commandLine);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        qFatal("the window was not shown");
    }
    unansweredWaits.setInterval(200);
    QObject::connect(&unansweredWaits, &QTimer::timeout, [] {
        if (waitFlag && !haltFlag && AnalysisScript::running == 0) {
            QTest::qFail("the analysis waits for a key, but no script answers it", __FILE__,
                         __LINE__);
            stopAnalysis();
        }
    });
    unansweredWaits.start();
}

WindowTest::~WindowTest() {
    form.reset();
    resetProgramState();
}

void WindowTest::load(const std::string& line) {
    loadLine(line);
    paintBoard();
}

void WindowTest::press(Qt::Key key) {
    QTest::keyClick(form.get(), key);
}

void WindowTest::type(char ch) {
    QTest::keyClick(form.get(), ch);
}

void WindowTest::click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

void WindowTest::hover(std::uint8_t nr, std::uint8_t d) {
    const QRect r = cellRect(nr);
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
}

void WindowTest::chooseMode(std::uint8_t m) {
    const int y[] = {0, 15, 45, 75};
    QTest::mouseClick(form->selectbox, Qt::LeftButton, {}, QPoint(50, y[m]));
}

void WindowTest::showOptions(bool shown) {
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
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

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
    const auto ratio = static_cast<int>(image.devicePixelRatio());
    return image.pixelColor(x * ratio, y * ratio);
}

QPoint optionFrame(std::uint8_t nr, std::uint8_t d) {
    const QRect r = cellRect(nr);
    return {r.left() + optionDX[d] - 2, r.top() + optionDY[d]};
}

AnalysisScript::AnalysisScript(std::vector<std::function<void()>> actions_)
    : actions(std::move(actions_)) {
    ++running;
    clock.start();
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
    timer.start();
}

AnalysisScript::~AnalysisScript() {
    --running;
}

void AnalysisScript::tick() {
    // A halted analysis passes its waits on its own while it unwinds.
    if (!waitFlag || haltFlag) {
        return;
    }
    if (next < actions.size() && clock.elapsed() < scriptDeadlineMs) {
        messagesAtWaits << Form1->msglabel->text();
        actions[next++]();
        return;
    }
    overran = true;
    stopAnalysis();
}

}  // namespace vakkoor::testing
