// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis.h"
#include "options.h"

namespace vakkoor {

const char* const stepTrailer = "    verder: <spatiebalk>; stop:<escape>";

AnalysisScreen& AnalysisContext::show() {
    return screen != nullptr ? *screen : blank_;
}

void AnalysisContext::report(StepRule rule, std::uint8_t size) {
    if (observer != nullptr) {
        observer->stepShown(ShownStep{rule, size});
    }
}

void AnalysisContext::waitStep() {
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

void AnalysisContext::continueStep() {
    waitFlag = false;
}

void SubsetRule::loadUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        unitBuf[k] = cellAtNr(context_.grid, memberCell(u, k)).options;
    }
}

void SubsetRule::storeUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        cellAtNr(context_.grid, memberCell(u, k)).options = unitBuf[k];
    }
}

void SubsetRule::paintUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        context_.show().paintCell(memberCell(u, k));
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

void SubsetRule::paintMarks(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        const std::uint8_t cell = memberCell(u, k);
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if (crossMarks[k] & digitMask(d)) {
                context_.show().crossOption(cell, d);
            }
            if (boxMarks[k] & digitMask(d)) {
                context_.show().frameOption(cell, d, rgbStepFrame);
            }
        }
    }
}

void SubsetRule::showStep(std::uint8_t kind, std::uint8_t u) {
    if (kind == skMissing) {
        context_.show().setMessage("ontbrekende opties  " + unitName(u));
        if (context_.screen == nullptr) {
            context_.halt();  // unattended: no space bar ever clears missing options
        }
    } else {
        paintMarks(u);
        const Mask listed = kind == skNaked ? combiMask : static_cast<Mask>(combiMask ^ allOptions);
        context_.show().setMessage(unitName(u) + " " + fieldsText(listed));
    }
    context_.waitStep();
}

void SubsetRule::applyStep(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        unitBuf[k] ^= crossMarks[k];
    }
    storeUnit(u);
    paintUnit(u);
    context_.show().setMessage(stepTrailer);
    context_.waitStep();
}

}  // namespace vakkoor
