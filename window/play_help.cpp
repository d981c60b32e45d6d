// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_help.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>

#include "command_guard.h"
#include "drawing.h"
#include "form.h"
#include "hint.h"
#include "new_puzzle.h"
#include "painting.h"
#include "puzzle.h"
#include "puzzle_check.h"

namespace vakkoor {

namespace {

// Light blues, the selected digit a shade deeper than the selection's row, column and group.
const QColor clSameDigit(196, 224, 250);
const QColor clSameUnit(230, 241, 252);

// The least contrast between text and its background that counts as readable.
constexpr double minimumContrast = 4.5;

double linearChannel(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Rounded down, so that a shade never comes out lighter than the luminance asked for.
int srgbChannel(double linear) {
    const double c =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<int>(std::floor(c * 255));
}

double luminance(const QColor& c) {
    return 0.2126 * linearChannel(c.red()) + 0.7152 * linearChannel(c.green()) +
           0.0722 * linearChannel(c.blue());
}

bool sameUnit(std::uint8_t a, std::uint8_t b) {
    const CellXY p = cellXY(a);
    const CellXY q = cellXY(b);
    return p.x == q.x || p.y == q.y || groupOf(a) == groupOf(b);
}

bool onForm(const TForm1& form, QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && (widget == &form || form.isAncestorOf(widget));
}

}  // namespace

bool PlayHelp::tipAllowed() const {
    return form_.mode == Mode::modePlay && !form_.newPuzzle->beingMade();
}

void PlayHelp::showTip() {
    if (!tipAllowed()) {
        return;
    }
    form_.tipTaken();
    const Hint hint = findHint(form_.game.board());
    if (hint.outcome == HintOutcome::step) {
        // The marks stand on options, so the options show, as the analysis shows them.
        form_.optionbox->setChecked(true);
        tipShown_ = true;
        QCoreApplication::instance()->installEventFilter(this);
        paintBoard(form_);
        for (const StepMark& mark : hint.step.marks) {
            drawStepMark(form_, mark);
        }
    }
    form_.setMessage(QString::fromStdString(hint.message));
}

void PlayHelp::hideTip() {
    if (!tipShown_) {
        return;
    }
    forgetTip();
    paintBoard(form_);
}

void PlayHelp::forgetTip() {
    tipShown_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PlayHelp::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (onForm(form_, watched)) {
                hideTip();
            }
            break;
        default:
            break;
    }
    return false;
}

void PlayHelp::toggleMistakes() {
    if (form_.commandGuard->refusesDuringStep()) {
        return;
    }
    if (!mistakesShown_) {
        solveGivens();
        if (!solution_) {
            form_.setMessage(
                QStringLiteral("fouten tonen kan niet: de puzzel heeft geen unieke oplossing"));
            return;
        }
    }
    mistakesShown_ = !mistakesShown_;
    paintBoard(form_);
}

bool PlayHelp::wrongDigit(std::uint8_t nr) const {
    return mistakesShown_ && solution_ && wrongPlayerDigit(form_.game.board(), nr, *solution_);
}

void PlayHelp::solveGivens() {
    solvedGivens_ = givensOnBoard(form_.game.board());
    solution_ = uniqueSolution(form_.game.board());
}

void PlayHelp::toggleMarking() {
    if (form_.commandGuard->refusesDuringStep()) {
        return;
    }
    marking_ = !marking_;
    paintBoard(form_);
}

bool PlayHelp::tintsShown() const {
    return marking_ && !tipShown_ && handEdited(form_.mode);
}

CellTint PlayHelp::tintOf(std::uint8_t nr) const {
    const std::uint8_t selected = form_.selCell;
    if (!tintsShown() || selected == 0) {
        return CellTint::none;
    }
    const Board& board = form_.game.board();
    const std::uint8_t digit = board.at(selected).digit;
    if (digit != 0 && board.at(nr).digit == digit) {
        return CellTint::sameDigit;
    }
    return sameUnit(nr, selected) ? CellTint::sameUnit : CellTint::none;
}

QColor PlayHelp::background(std::uint8_t nr) const {
    switch (tintOf(nr)) {
        case CellTint::sameDigit:
            return clSameDigit;
        case CellTint::sameUnit:
            return clSameUnit;
        case CellTint::none:
            break;
    }
    return clWhite;
}

QColor PlayHelp::textColour(std::uint8_t nr, const QColor& colour) const {
    return tintOf(nr) == CellTint::none ? colour : readableOn(colour, background(nr));
}

void PlayHelp::boardChanged() {
    forgetTip();
    if (mistakesShown_ && givensOnBoard(form_.game.board()) != solvedGivens_) {
        solveGivens();
    }
}

QColor readableOn(const QColor& text, const QColor& background) {
    const double darkest = std::max((luminance(background) + 0.05) / minimumContrast - 0.05, 0.0);
    const double own = luminance(text);
    if (own <= darkest) {
        return text;
    }
    // Luminance is linear in the linear channels: scaling them all scales it alike.
    const double scale = darkest / own;
    return {srgbChannel(linearChannel(text.red()) * scale),
            srgbChannel(linearChannel(text.green()) * scale),
            srgbChannel(linearChannel(text.blue()) * scale)};
}

}  // namespace vakkoor
