// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <algorithm>
#include <memory>

#include "commands.h"
#include "drawing.h"
#include "form.h"
#include "game_record.h"
#include "io_unit.h"
#include "options.h"
#include "paint_box.h"
#include "puzzle.h"
#include "rating.h"

namespace vakkoor {

namespace {

const QString shownSetting = QStringLiteral("klok/tonen");

// The switch "klok tonen" is kept in the data folder, beside the game; without a data folder it
// is not kept.
std::unique_ptr<QSettings> settingsOf(TForm1& form) {
    const QString folder = form.desktop.dataFolder();
    return folder.isEmpty() ? nullptr
                            : std::make_unique<QSettings>(folder + QStringLiteral("/instellingen"),
                                                          QSettings::IniFormat);
}

bool anyDigit(const Filling& digits) {
    return std::any_of(digits.begin(), digits.end(), [](std::uint8_t d) { return d != 0; });
}

// A digit of that kind stands on the board; the solver's stand in free cells.
bool digitOfKindOn(const Board& board, CellKind kind) {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (board.at(nr).kind == kind && board.at(nr).digit != 0) {
            return true;
        }
    }
    return false;
}

bool onForm(const TForm1& form, QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && (widget == &form || form.isAncestorOf(widget));
}

}  // namespace

QKeySequence pauseKey() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
}

GameClock::GameClock(TForm1& form)
    : form_(form), label_(new QLabel(&form)), cover_(new QLabel(&form)) {
    // In the free space between "reset" and "originineel", as the caption "opties" stands; room
    // for the verdict on three lines.
    label_->setGeometry(632, 424, 120, 72);
    label_->setFont(arialFont(15));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setWordWrap(true);
    label_->setFocusPolicy(Qt::NoFocus);
    const std::unique_ptr<QSettings> settings = settingsOf(form);
    label_->setVisible(!settings || settings->value(shownSetting, true).toBool());

    cover_->setGeometry(form.PaintBox1->geometry());
    cover_->setAutoFillBackground(true);
    cover_->setAlignment(Qt::AlignCenter);
    cover_->setWordWrap(true);
    cover_->setFont(arialFont(20, true));
    cover_->setText(pauseText());
    cover_->setCursor(Qt::PointingHandCursor);
    cover_->hide();

    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, [this] { showTime(); });
    form.installEventFilter(this);
    showTime();
}

Milliseconds GameClock::now() const {
    return form_.desktop.monotonicTime();
}

Milliseconds GameClock::spent() const {
    return clock_.spent(now());
}

void GameClock::newPuzzle() {
    clock_.restart();
    givens_ = givensOnBoard(form_.game.board());
    tips_ = 0;
    helped_ = false;
    verdict_.clear();
    follow();
}

KeptClock GameClock::kept() const {
    return {spent(), tips_, helped_};
}

void GameClock::resume(const KeptClock& kept) {
    clock_.restart(kept.played);
    tips_ = kept.tips;
    helped_ = kept.helped;
    follow();
}

void GameClock::boardChanged() {
    const Board& board = form_.game.board();
    if (givensOnBoard(board) != givens_) {
        newPuzzle();
    }
    if (clock_.finished()) {
        return;
    }
    const bool solverDigits = digitOfKindOn(board, CellKind::ckFree);
    helped_ = helped_ || solverDigits;
    if (digitsSolved(board)) {
        clock_.finish(now());
        if (form_.mode == Mode::modePlay && !solverDigits &&
            digitOfKindOn(board, CellKind::ckPlayer)) {
            recordSolved();
        }
    }
    follow();
}

void GameClock::modeSwitched() {
    helped_ = helped_ || (form_.mode == Mode::modeAnalyse && !clock_.finished());
    follow();
}

void GameClock::tipTaken() {
    if (!clock_.finished()) {
        ++tips_;
    }
}

void GameClock::recordSolved() {
    const Milliseconds time = clock_.spent(now());
    const SolvedGame game{
        QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(),
        givensToLine(form_.game.board()),
        ratePuzzle(givens_).level,
        time,
        tips_,
        helped_,
    };
    const bool best = form_.gameRecord->add(game);
    verdict_ = QStringLiteral("opgelost in ") + QString::fromStdString(clockText(time));
    if (best && game.level >= levelEasy) {
        verdict_ += QStringLiteral(" — beste tijd voor niveau %1").arg(game.level);
    }
}

void GameClock::follow() {
    const bool runs = form_.isActiveWindow() && !form_.isMinimized() &&
                      form_.mode == Mode::modePlay && !paused_ && anyDigit(givens_);
    if (runs) {
        clock_.run(now());
    } else {
        clock_.halt(now());
    }
    if (clock_.running()) {
        tick_.start();
    } else {
        tick_.stop();
    }
    showTime();
}

void GameClock::showTime() {
    label_->setText(verdict_.isEmpty()
                        ? QStringLiteral("tijd ") + QString::fromStdString(clockText(spent()))
                        : verdict_);
}

void GameClock::toggleShown() {
    label_->setVisible(!shown());
    if (const std::unique_ptr<QSettings> settings = settingsOf(form_)) {
        settings->setValue(shownSetting, shown());
    }
}

// Whether it shows once the form does.
bool GameClock::shown() const {
    return !label_->isHidden();
}

QString GameClock::pauseText() const {
    return QStringLiteral("gepauzeerd: druk op %1 om verder te gaan").arg(keyText(pauseKey()));
}

bool GameClock::pauseAllowed() const {
    return paused_ ||
           (form_.mode == Mode::modePlay && !clock_.finished() && !form_.puzzleBeingMade());
}

void GameClock::togglePause() {
    if (!pauseAllowed()) {
        form_.setMessage(QStringLiteral("pauze kan alleen tijdens een spel in play mode"));
        return;
    }
    paused_ = !paused_;
    cover_->setVisible(paused_);
    if (paused_) {
        cover_->raise();
        form_.hideTip();
        QCoreApplication::instance()->installEventFilter(this);
        form_.setMessage(pauseText());
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
        form_.setMessage(QStringLiteral("verder: de klok loopt weer"));
    }
    follow();
}

bool GameClock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ &&
        (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)) {
        follow();
    }
    return paused_ && onForm(form_, watched) && pausedInput(watched, event);
}

// While paused only the pause key and a click on the cover reach the window.
bool GameClock::pausedInput(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const Command* command = commandForKey(*static_cast<QKeyEvent*>(event));
            if (command != nullptr && command->keys.front() == pauseKey()) {
                return false;
            }
            form_.setMessage(pauseText());
            return true;
        }
        case QEvent::MouseButtonPress:
            if (watched == cover_) {
                togglePause();
            } else {
                form_.setMessage(pauseText());
            }
            return true;
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace vakkoor
