// SPDX-License-Identifier: GPL-3.0-or-later
#include "hint.h"

#include "analysis.h"
#include "puzzle_check.h"

namespace vakkoor {

namespace {

Hint noHint(HintOutcome outcome, const char* message) {
    return {outcome, {}, message};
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
    Board copy = board;
    Analysis analysis(copy);
    Generator<AnalysisFrame> frames = analysis.frames();
    const AnalysisFrame* first = frames.next();
    // Stuck without a step, or solved at once: the analysis has nothing to show.
    if (first == nullptr || first->kind == AnalysisFrame::Kind::ended) {
        return noHint(HintOutcome::nothingFound, "geen tip: de analyse vindt hier niets");
    }
    return {HintOutcome::step, *first->step, stepText(*first->step)};
}

}  // namespace vakkoor
