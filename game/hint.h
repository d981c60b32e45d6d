// SPDX-License-Identifier: GPL-3.0-or-later
// "tip": the one next step of the analysis from where the player stands, found on a copy of
// the board, with the marks and the message the analysis would show for it.
#ifndef VAKKOOR_GAME_HINT_H
#define VAKKOOR_GAME_HINT_H

#include <cstdint>
#include <string>
#include <vector>

#include "analysis_screen.h"
#include "board.h"

namespace vakkoor {

// One mark a step draws on a cell.
struct StepMark {
    enum class Kind : std::uint8_t { crossedOption, framedOption, framedCell, redDigit };
    Kind kind;
    std::uint8_t nr;
    std::uint8_t digit;  // 0 for a framed cell
    Rgb colour;          // of a frame

    bool operator==(const StepMark& other) const {
        return kind == other.kind && nr == other.nr && digit == other.digit &&
               colour == other.colour;
    }
};

// How a hint turned out.
enum class HintOutcome : std::uint8_t {
    step,              // marks and message show the step
    nothingFound,      // "geen tip: de analyse vindt hier niets"
    wrongDigit,        // "geen tip: er staat een fout op het bord"
    noUniqueSolution,  // "geen tip: de puzzel heeft geen unieke oplossing"
};

struct Hint {
    HintOutcome outcome;
    std::vector<StepMark> marks;  // in the order the analysis draws them
    std::string message;          // the step's own message, or the reason for none
};

// The first step the analysis shows from board's digits and options; board is not changed.
// None where the givens have no unique solution or a digit on the board is not the solution's.
Hint findHint(const Board& board);

}  // namespace vakkoor

#endif
