// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis_step.h"

#include "analysis.h"

namespace vakkoor {

const char* const stepTrailer = "    verder: <spatiebalk>; stop:<escape>";

void AnalysisStep::clear() {
    std::vector<StepMark> room = std::move(marks);
    room.clear();
    *this = AnalysisStep{};
    marks = std::move(room);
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

std::string positionsText(Mask positions) {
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
    return text;
}

std::string fieldsText(Mask positions) {
    return positionsText(positions) + stepTrailer;
}

namespace {

// "rij[4] drietal[2]": the line by its kind and number, and the triple along it.
std::string tripleName(const AnalysisStep& step) {
    const bool row = step.rule == StepRule::rowTriple;
    const int line = row ? step.unit : step.unit - 9;
    return std::string(row ? "rij" : "kolom") + "[" + std::to_string(line) + "] drietal[" +
           std::to_string(step.triple) + "]";
}

}  // namespace

std::string stepText(const AnalysisStep& step) {
    switch (step.rule) {
        case StepRule::missingOptions:
            return "ontbrekende opties  " + unitName(step.unit);
        case StepRule::subset: {
            // A naked subset lists its own positions, a hidden one the others.
            const Mask listed = step.kind == skNaked
                                    ? step.positions
                                    : static_cast<Mask>(step.positions ^ allPositions);
            return unitName(step.unit) + " " + positionsText(listed);
        }
        case StepRule::rowTriple:
        case StepRule::colTriple:
            return tripleName(step);
        case StepRule::probe: {
            const CellXY c = cellXY(step.cell);
            return "kolom " + std::to_string(c.x) + " rij " + std::to_string(c.y) + " optie " +
                   std::to_string(step.digit) + " --> nul optie veld";
        }
    }
    return {};
}

std::string shownMessage(const AnalysisStep& step) {
    // Missing options are never applied: no prompt to go on.
    if (step.rule == StepRule::missingOptions) {
        return stepText(step);
    }
    return stepText(step) + stepTrailer;
}

void applyStep(Board& board, const AnalysisStep& step) {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        board.at(nr).options &= static_cast<Mask>(~step.removes[nr]);
    }
}

namespace {

void drawMark(AnalysisScreen& screen, const StepMark& mark) {
    switch (mark.kind) {
        case StepMark::Kind::crossedOption:
            screen.crossOption(mark.nr, mark.digit);
            break;
        case StepMark::Kind::framedOption:
            screen.frameOption(mark.nr, mark.digit, mark.colour);
            break;
        case StepMark::Kind::framedCell:
            screen.frameCell(mark.nr, mark.colour);
            break;
        case StepMark::Kind::redDigit:
            screen.redDigit(mark.nr, mark.digit);
            break;
    }
}

}  // namespace

void showFrame(AnalysisScreen& screen, const AnalysisFrame& frame) {
    switch (frame.kind) {
        case AnalysisFrame::Kind::stepFound:
            for (const StepMark& mark : frame.step->marks) {
                drawMark(screen, mark);
            }
            screen.setMessage(shownMessage(*frame.step));
            break;
        case AnalysisFrame::Kind::stepApplied:
            // A subset changed one unit; the other rules repaint the board, the probe after its
            // message.
            if (frame.step->rule == StepRule::probe) {
                screen.setMessage(stepTrailer);
                screen.paintBoard();
                break;
            }
            if (frame.step->rule == StepRule::subset) {
                for (std::uint8_t k = 1; k <= 9; ++k) {
                    screen.paintCell(memberCell(frame.step->unit, k));
                }
            } else {
                screen.paintBoard();
            }
            screen.setMessage(stepTrailer);
            break;
        case AnalysisFrame::Kind::ended:
            screen.setMessage(frame.end == AnalysisEnd::solved ? "spel opgelost"
                                                               : " einde analyse");
            break;
    }
}

}  // namespace vakkoor
