// SPDX-License-Identifier: GPL-3.0-or-later
#include "hint.h"

#include <optional>
#include <utility>

#include "analysis.h"
#include "puzzle_check.h"

namespace vakkoor {

namespace {

Hint noHint(HintOutcome outcome, std::string message) {
    return {outcome, {}, std::move(message)};
}

// The first free cell, in reading order, from which the player took out the solution's digit.
std::optional<Hint> optionTakenOut(const Board& board, const Filling& solution) {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (const std::uint8_t digit = solutionOptionTakenOut(board, nr, solution)) {
            const CellXY at = cellXY(nr);
            return noHint(HintOutcome::optionTakenOut, "geen tip: in rij " + std::to_string(at.y) +
                                                           ", kolom " + std::to_string(at.x) +
                                                           " is optie " + std::to_string(digit) +
                                                           " weggehaald, maar die hoort er");
        }
    }
    return std::nullopt;
}

}  // namespace

Hint findHint(const Board& board) {
    const std::optional<Filling> solution = uniqueSolution(board);
    if (!solution) {
        return noHint(HintOutcome::noUniqueSolution,
                      "geen tip: de puzzel heeft geen unieke oplossing");
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const std::uint8_t digit = board.at(nr).digit;
        if (digit != 0 && digit != (*solution)[nr - 1]) {
            return noHint(HintOutcome::wrongDigit, "geen tip: er staat een fout op het bord");
        }
    }
    if (std::optional<Hint> takenOut = optionTakenOut(board, *solution)) {
        return *std::move(takenOut);
    }
    Board copy = board;
    Analysis analysis(copy);
    Generator<AnalysisFrame> frames = analysis.frames();
    const AnalysisFrame* first = frames.next();
    if (first != nullptr && first->kind == AnalysisFrame::Kind::ended &&
        first->end == AnalysisEnd::solved) {
        return noHint(HintOutcome::solved, "geen tip: de puzzel is opgelost");
    }
    // Stuck without a step: the analysis has nothing to show.
    if (first == nullptr || first->kind == AnalysisFrame::Kind::ended) {
        return noHint(HintOutcome::nothingFound, "geen tip: de analyse vindt hier niets");
    }
    return {HintOutcome::step, *first->step, stepText(*first->step)};
}

}  // namespace vakkoor
