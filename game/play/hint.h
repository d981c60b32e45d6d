// SPDX-License-Identifier: GPL-3.0-or-later
// "tip": the one next step of the analysis from where the player stands, found on a copy of
// the board, with the marks and the message the analysis would show for it.
#ifndef VAKKOOR_GAME_HINT_H
#define VAKKOOR_GAME_HINT_H

#include <cstdint>
#include <string>

#include "analysis_step.h"
#include "board.h"

namespace vakkoor {

// How a hint turned out.
enum class HintOutcome : std::uint8_t {
    step,              // marks and message show the step
    nothingFound,      // "geen tip: de analyse vindt hier niets"
    solved,            // "geen tip: de puzzel is opgelost"
    wrongDigit,        // "geen tip: er staat een fout op het bord"
    optionTakenOut,    // "geen tip: in rij 1, kolom 6 is optie 1 weggehaald, maar die hoort er"
    noUniqueSolution,  // "geen tip: de puzzel heeft geen unieke oplossing"
};

struct Hint {
    HintOutcome outcome;
    AnalysisStep step;    // the step, with its marks, where there is one
    std::string message;  // the step's own message, or the reason for none
};

// The first step the analysis shows from board's digits and options; board is not changed.
// None where the givens have no unique solution, a digit on the board is not the solution's or
// a free cell lacks the solution's digit among its options.
Hint findHint(const Board& board);

}  // namespace vakkoor

#endif
