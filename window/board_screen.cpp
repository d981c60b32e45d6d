// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_screen.h"

#include "form.h"
#include "painting.h"

namespace vakkoor {

void BoardScreen::paintCell(std::uint8_t nr) {
    vakkoor::paintCell(form_, nr);
}

void BoardScreen::paintBoard() {
    vakkoor::paintBoard(form_);
}

void BoardScreen::crossOption(std::uint8_t nr, std::uint8_t d) {
    drawStepMark(form_, {StepMark::Kind::crossedOption, nr, d, 0});
}

void BoardScreen::frameOption(std::uint8_t nr, std::uint8_t d, Rgb colour) {
    drawStepMark(form_, {StepMark::Kind::framedOption, nr, d, colour});
}

void BoardScreen::frameCell(std::uint8_t nr, Rgb colour) {
    drawStepMark(form_, {StepMark::Kind::framedCell, nr, 0, colour});
}

void BoardScreen::redDigit(std::uint8_t nr, std::uint8_t d) {
    drawStepMark(form_, {StepMark::Kind::redDigit, nr, d, 0});
}

void BoardScreen::selectCell(std::uint8_t nr) {
    vakkoor::selectCell(form_, nr);
}

void BoardScreen::setMessage(const std::string& text) {
    form_.setMessage(QString::fromStdString(text));
}

bool BoardScreen::optionsTicked() const {
    return form_.optionbox->isChecked();
}

void BoardScreen::tickOptions() {
    form_.optionbox->setChecked(true);
}

}  // namespace vakkoor
