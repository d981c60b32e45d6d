// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_help.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "analysis.h"
#include "command_guard.h"
#include "commands.h"
#include "drawing.h"
#include "form.h"
#include "hint.h"
#include "new_puzzle.h"
#include "painting.h"
#include "puzzle.h"
#include "puzzle_check.h"
#include "tip_text.h"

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

// The outline of the unit or cell a tip points at.
const QColor clTipOutline(0, 90, 220);

// The tip's own key, and a modifier pressed alone, which is not yet a key.
bool keepsTip(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Control:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return true;
        default:
            break;
    }
    const Command* command = commandForKey(event);
    return command != nullptr && command->run == &askTip;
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
    switch (tipStage_) {
        case TipStage::none:
            // A tip asked for counts once, however far its stages go.
            form_.tipTaken();
            startTip();
            return;
        case TipStage::where:
            tipStage_ = TipStage::what;
            break;
        case TipStage::what:
            tipStage_ = TipStage::shown;
            break;
        case TipStage::shown:
            applyTip();
            return;
    }
    drawTip();
}

void PlayHelp::startTip() {
    const Hint hint = findHint(form_.game.board());
    if (hint.outcome != HintOutcome::step) {
        form_.setMessage(QString::fromStdString(hint.message));
        return;
    }
    tipStep_ = hint.step;
    optionsBeforeTip_ = form_.optionbox->isChecked();
    tipStage_ = TipStage::where;
    QCoreApplication::instance()->installEventFilter(this);
    drawTip();
}

void PlayHelp::drawTip() {
    // The sentence and the marks stand on options: from the second stage on they show.
    if (tipStage_ != TipStage::where) {
        form_.optionbox->setChecked(true);
    }
    // The outline lies over the grid's lines.
    paintGrid(form_);
    paintBoard(form_);
    if (tipStage_ == TipStage::shown) {
        for (const StepMark& mark : tipStep_.marks) {
            drawStepMark(form_, mark);
        }
    } else {
        const TipFocus focus = tipFocus(tipStep_);
        if (focus.unit != 0) {
            outlineCells(form_, memberCell(focus.unit, 1), memberCell(focus.unit, 9), clTipOutline);
        } else {
            outlineCells(form_, focus.cell, focus.cell, clTipOutline);
        }
    }
    if (tipStage_ == TipStage::what) {
        for (const std::uint8_t nr : tipCells(tipStep_)) {
            drawStepMark(form_, {StepMark::Kind::framedCell, nr, 0, rgbStepFrame});
        }
    }
    tipMessage_ = QString::fromStdString(tipStage_ == TipStage::where ? tipWhere(tipStep_)
                                                                      : tipWhat(tipStep_));
    form_.setMessage(tipMessage_);
}

void PlayHelp::applyTip() {
    const AnalysisStep step = tipStep_;
    hideTip();
    if (form_.game.applyStep(step)) {
        form_.boardChanged();
    }
    form_.setMessage(QStringLiteral("tip toegepast"));
}

void PlayHelp::hideTip() {
    if (!tipShown()) {
        return;
    }
    forgetTip();
    paintBoard(form_);
}

void PlayHelp::forgetTip() {
    if (!tipShown()) {
        return;
    }
    tipStage_ = TipStage::none;
    QCoreApplication::instance()->removeEventFilter(this);
    // The outline's lines go; the cells are the caller's to paint.
    paintGrid(form_);
    if (form_.msglabel->text() == tipMessage_) {
        form_.setMessage(QString());
    }
    if (form_.optionbox->isChecked() != optionsBeforeTip_) {
        form_.optionbox->setChecked(optionsBeforeTip_);
    }
}

bool PlayHelp::inTipFocus(std::uint8_t nr) const {
    const TipFocus focus = tipFocus(tipStep_);
    if (focus.unit == 0) {
        return nr == focus.cell;
    }
    for (std::uint8_t k = 1; k <= 9; ++k) {
        if (memberCell(focus.unit, k) == nr) {
            return true;
        }
    }
    return false;
}

QString PlayHelp::tipPart(std::uint8_t nr) const {
    if (tipStage_ == TipStage::none || tipStage_ == TipStage::shown || !inTipFocus(nr)) {
        return {};
    }
    return QStringLiteral("omlijnd door de tip: ") +
           QString::fromStdString(tipFocusName(tipFocus(tipStep_)));
}

bool PlayHelp::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (onForm(form_, watched) && !keepsTip(key)) {
                const Command* command = commandForKey(key);
                endTipBefore(command != nullptr && command->run == &toggleOptionsShown);
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (onForm(form_, watched)) {
                endTipBefore(watched == form_.optionbox);
            }
            break;
        default:
            break;
    }
    return false;
}

void PlayHelp::endTipBefore(bool togglesOptions) {
    // The switch then turns from what the player sees, not from what the tip put back.
    if (togglesOptions) {
        optionsBeforeTip_ = form_.optionbox->isChecked();
    }
    hideTip();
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

std::uint8_t PlayHelp::takenOutOption(std::uint8_t nr) const {
    return mistakesShown_ && solution_ ? solutionOptionTakenOut(form_.game.board(), nr, *solution_)
                                       : 0;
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
    return marking_ && !tipShown() && handEdited(form_.mode);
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

void askTip(TForm1& form) {
    form.playHelp->showTip();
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
