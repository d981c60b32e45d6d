// SPDX-License-Identifier: GPL-3.0-or-later
#include "new_puzzle.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "command_guard.h"
#include "file_commands.h"
#include "form.h"
#include "painting.h"
#include "puzzle_check.h"
#include "puzzle_series.h"

namespace vakkoor {

namespace {

const QString makingMessage = QStringLiteral("puzzel wordt gemaakt...");

}  // namespace

void PuzzleJob::start(PuzzleSource source, int level, QObject& receiver,
                      std::function<void(const Filling&)> made) {
    finish();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    const std::uint64_t seed = freshSeed();
    worker_ = std::thread([source, level, seed, cancelled = cancelled_, receiver = &receiver,
                           made = std::move(made)] {
        PuzzleRandom random(seed);
        const std::optional<Filling> puzzle = source(level, true, random, *cancelled);
        if (puzzle) {
            // Handed to the receiver's thread, where the puzzle may have been dropped meanwhile.
            QMetaObject::invokeMethod(
                receiver,
                [made, puzzle, cancelled] {
                    if (!cancelled->load()) {
                        made(*puzzle);
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

void PuzzleJob::cancel() {
    if (cancelled_) {
        cancelled_->store(true);
    }
}

void PuzzleJob::finish() {
    cancel();
    if (worker_.joinable()) {
        worker_.join();
    }
    cancelled_.reset();
}

NewPuzzle::~NewPuzzle() {
    drop();
}

void NewPuzzle::start(int level) {
    lastLevel = level;
    if (job.running() || form_.commandGuard->refusesDuringStep()) {
        return;
    }
    if (form_.mode == Mode::modeAnalyse) {
        form_.setMessage(QStringLiteral("werkt niet in analyse mode"));
        return;
    }
    job.start(puzzleSource, level, form_,
              [this, level](const Filling& puzzle) { made(level, puzzle); });
    QCoreApplication::instance()->installEventFilter(this);
    form_.setMessage(makingMessage);
}

void NewPuzzle::startAgain() {
    start(lastLevel);
}

void NewPuzzle::made(int level, const Filling& puzzle) {
    drop();
    form_.game.loadPuzzle(Puzzle::ofGivens(puzzle), fileLabel(std::string()));
    form_.puzzleReplaced();
    form_.setMessage(QStringLiteral("nieuwe puzzel: niveau %1 (%2)")
                         .arg(level)
                         .arg(QString::fromStdString(levelName(level))));
}

void NewPuzzle::drop() {
    job.cancel();
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool NewPuzzle::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != &form_ && !form_.isAncestorOf(widget))) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                drop();
                form_.setMessage(QStringLiteral("nieuwe puzzel afgebroken"));
            } else {
                form_.commandGuard->refuses();
            }
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            form_.commandGuard->refuses();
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

void checkPuzzleCommand(TForm1& form) {
    if (form.commandGuard->refusesDuringStep()) {
        return;
    }
    const PuzzleCheck check = checkBoard(form.game.board());
    if (check.firstWrongCell != 0) {
        selectCell(form, check.firstWrongCell);
    }
    form.setMessage(QString::fromStdString(checkMessage(check)));
}

}  // namespace vakkoor
