// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis.h"
#include "options.h"

namespace vakkoor {

const char* const stepTrailer = "    verder: <spatiebalk>; stop:<escape>";

AnalysisScreen& Analysis::show() {
    static BlankScreen none;
    return screen != nullptr ? *screen : none;
}

void Analysis::report(StepRule rule, std::uint8_t size) {
    if (observer != nullptr) {
        observer->stepShown(ShownStep{rule, size});
    }
}

void Analysis::waitStep() {
    if (screen == nullptr) {
        return;
    }
    waitFlag = true;
    screen->processEvents(false);
    while (!haltFlag && waitFlag) {
        screen->processEvents(true);
    }
    waitFlag = false;
}

void Analysis::continueStep() {
    waitFlag = false;
}

bool Analysis::analyseBusy(std::function<void()> command) {
    if (waitFlag) {
        show().setMessage("verlaat analyse mode");
        return true;
    }
    return deferWhileUnwinding(std::move(command));
}

bool Analysis::deferWhileUnwinding(std::function<void()> command) {
    if (!running_ || !haltFlag) {
        return false;
    }
    afterUnwind_.push_back(std::move(command));
    return true;
}

void Analysis::loadUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        unitBuf[k] = cellAtNr(grid, memberCell(u, k)).options;
    }
}

void Analysis::storeUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        cellAtNr(grid, memberCell(u, k)).options = unitBuf[k];
    }
}

void Analysis::paintUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        show().paintCell(memberCell(u, k));
    }
}

std::string unitName(std::uint8_t u) {
    if (u <= 9) {
        return "rij " + std::to_string(u) + ":";
    }
    if (u <= 18) {
        return "kolom " + std::to_string(u - 9) + ":";
    }
    return "groep " + std::to_string(u - 18) + ":";
}

std::string fieldsText(Mask positions) {
    std::string text = " Velden[";
    for (int n = 1; n <= 9; ++n) {
        if (positions & digitMask(static_cast<std::uint8_t>(n))) {
            text += std::to_string(n) + ",";
        }
    }
    text.pop_back();
    text += "]";
    const std::uint8_t count = optionCount(positions);
    if (count == 1) {
        text += " (veld met 1 optie)";
    } else if (count == 8) {
        text += " (enige veld voor optie)";
    }
    return text + stepTrailer;
}

void Analysis::paintMarks(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        const std::uint8_t cell = memberCell(u, k);
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if (crossMarks[k] & digitMask(d)) {
                show().crossOption(cell, d);
            }
            if (boxMarks[k] & digitMask(d)) {
                show().frameOption(cell, d, rgbStepFrame);
            }
        }
    }
}

void Analysis::showStep(std::uint8_t kind, std::uint8_t u) {
    if (kind == skMissing) {
        show().setMessage("ontbrekende opties  " + unitName(u));
        if (screen == nullptr) {
            haltFlag = true;  // unattended: no space bar ever clears missing options
        }
    } else {
        paintMarks(u);
        const Mask listed = kind == skNaked ? combiMask : static_cast<Mask>(combiMask ^ allOptions);
        show().setMessage(unitName(u) + " " + fieldsText(listed));
    }
    waitStep();
}

void Analysis::applyStep(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        unitBuf[k] ^= crossMarks[k];
    }
    storeUnit(u);
    paintUnit(u);
    show().setMessage(stepTrailer);
    waitStep();
}

}  // namespace vakkoor
