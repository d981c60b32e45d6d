#include "analysis.h"
#include "options.h"

namespace vakkoor {

const char* const stepTrailer = "    verder: <spatiebalk>; stop:<escape>";

AnalysisScreen* analysisScreen = nullptr;

bool haltFlag = false;
bool waitFlag = false;

Mask unitBuf[10];
Mask crossMarks[10];
Mask boxMarks[10];

void waitStep() {
    waitFlag = true;
    analysisScreen->processEvents(false);
    while (!haltFlag && waitFlag) {
        analysisScreen->processEvents(true);
    }
    waitFlag = false;
}

bool analyseBusy() {
    if (!waitFlag) {
        return false;
    }
    analysisScreen->setMessage("verlaat analyse mode");
    return true;
}

std::uint8_t memberCell(std::uint8_t u, std::uint8_t k) {
    if (u <= 9) {
        return rowCell(u, k);
    }
    if (u <= 18) {
        return colCell(static_cast<std::uint8_t>(u - 9), k);
    }
    return groupCell(static_cast<std::uint8_t>(u - 18), k);
}

void loadUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        unitBuf[k] = cellAtNr(memberCell(u, k)).options;
    }
}

void storeUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        cellAtNr(memberCell(u, k)).options = unitBuf[k];
    }
}

void paintUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        analysisScreen->paintCell(memberCell(u, k));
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

void paintMarks(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        const std::uint8_t cell = memberCell(u, k);
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if (crossMarks[k] & digitMask(d)) {
                analysisScreen->crossOption(cell, d);
            }
            if (boxMarks[k] & digitMask(d)) {
                analysisScreen->frameOption(cell, d, rgbStepFrame);
            }
        }
    }
}

void showStep(std::uint8_t kind, std::uint8_t u) {
    if (kind == skMissing) {
        analysisScreen->setMessage("ontbrekende opties  " + unitName(u));
    } else {
        paintMarks(u);
        const Mask listed = kind == skNaked ? combiMask : static_cast<Mask>(combiMask ^ allOptions);
        analysisScreen->setMessage(unitName(u) + " " + fieldsText(listed));
    }
    waitStep();
}

void applyStep(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        unitBuf[k] ^= crossMarks[k];
    }
    storeUnit(u);
    paintUnit(u);
    analysisScreen->setMessage(stepTrailer);
    waitStep();
}

}  // namespace vakkoor
