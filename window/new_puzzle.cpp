// SPDX-License-Identifier: GPL-3.0-or-later
#include "new_puzzle.h"

#include <QApplication>
#include <QKeyEvent>
#include <atomic>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "Unit1.h"
#include "analysis.h"
#include "game_unit.h"
#include "puzzle_check.h"
#include "puzzle_maker.h"
#include "rating.h"

namespace vakkoor {

namespace {

const QString makingMessage = QStringLiteral("puzzel wordt gemaakt...");

// The puzzle as "openen" would read it: the digits as givens.
PuzzleImage imageOf(const Filling& puzzle) {
    PuzzleImage image{};
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const CellXY c = cellXY(nr);
        const std::size_t pair = (c.x - 1) * 9 + (c.y - 1);
        image[2 * pair] = puzzle[nr - 1];
        image[2 * pair + 1] = puzzle[nr - 1] != 0 ? 1 : 0;
    }
    return image;
}

// While a puzzle is made: Escape drops it, every other key and click is refused with a message.
class BusyFilter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// One puzzle being made on a thread of its own. A dropped puzzle's thread is told to stop and
// left to finish on its own time; only a new start or the end of the program waits for it.
class PuzzleJob {
  public:
    ~PuzzleJob() { finish(); }

    void start(TForm1& form, int level) {
        finish();
        cancelled_ = std::make_shared<std::atomic<bool>>(false);
        level_ = level;
        const std::uint64_t seed =
            (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
        worker_ = std::thread([this, level, seed, cancelled = cancelled_] {
            PuzzleRandom random(seed);
            const std::optional<Filling> puzzle = puzzleSource(level, true, random, *cancelled);
            if (puzzle) {
                // Handed to the window's thread; the window may have dropped it meanwhile.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [this, puzzle, cancelled] {
                        if (!cancelled->load() && Form1) {
                            done(*Form1, *puzzle);
                        }
                    },
                    Qt::QueuedConnection);
            }
        });
        QCoreApplication::instance()->installEventFilter(&filter_);
        form.setMessage(makingMessage);
    }

    void cancel() {
        if (cancelled_) {
            cancelled_->store(true);
        }
        if (QCoreApplication::instance()) {
            QCoreApplication::instance()->removeEventFilter(&filter_);
        }
    }

    bool running() const { return cancelled_ && !cancelled_->load(); }

    void finish() {
        cancel();
        if (worker_.joinable()) {
            worker_.join();
        }
        cancelled_.reset();
    }

  private:
    void done(TForm1& form, const Filling& puzzle) {
        cancel();
        replacePuzzle(imageOf(puzzle), "");
        form.setMessage(QStringLiteral("nieuwe puzzel: niveau %1 (%2)")
                            .arg(level_)
                            .arg(QString::fromStdString(levelName(level_))));
    }

    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    int level_ = levelMedium;
    BusyFilter filter_;
};

PuzzleJob job;
int lastLevel = levelMedium;

}  // namespace

PuzzleSource puzzleSource = makePuzzle;

namespace {

bool BusyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!Form1 || !widget || (widget != Form1 && !Form1->isAncestorOf(widget))) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                job.cancel();
                Form1->setMessage(QStringLiteral("nieuwe puzzel afgebroken"));
            } else {
                Form1->setMessage(QStringLiteral("wacht: puzzel wordt gemaakt (Escape breekt af)"));
            }
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            Form1->setMessage(QStringLiteral("wacht: puzzel wordt gemaakt (Escape breekt af)"));
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
    }
}

}  // namespace

void startNewPuzzle(TForm1& form, int level) {
    lastLevel = level;
    if (job.running() || analyseBusy([&form, level] { startNewPuzzle(form, level); })) {
        return;
    }
    if (mode == modeAnalyse) {
        form.setMessage(QStringLiteral("werkt niet in analyse mode"));
        return;
    }
    job.start(form, level);
}

void startNewPuzzleAgain(TForm1& form) {
    startNewPuzzle(form, lastLevel);
}

bool puzzleBeingMade() {
    return job.running();
}

void resetNewPuzzle() {
    job.finish();
    lastLevel = levelMedium;
    puzzleSource = makePuzzle;
}

void checkPuzzleCommand(TForm1& form) {
    if (analyseBusy([&form] { checkPuzzleCommand(form); })) {
        return;
    }
    const PuzzleCheck check = checkBoard();
    if (check.firstWrongCell != 0) {
        selectCell(check.firstWrongCell);
    }
    form.setMessage(QString::fromStdString(checkMessage(check)));
}

}  // namespace vakkoor
