// SPDX-License-Identifier: GPL-3.0-or-later
// "controleren": whether the puzzle on the board has one solution, its level, and which of the
// player's digits differ from that solution.
#ifndef VAKKOOR_GAME_PUZZLE_CHECK_H
#define VAKKOOR_GAME_PUZZLE_CHECK_H

#include <cstdint>
#include <optional>
#include <string>

#include "board.h"
#include "rating.h"
#include "repeated_given.h"

namespace vakkoor {

struct PuzzleCheck {
    Rating rating;                          // of the givens
    int wrongDigits;                        // the player's digits that differ from the one solution
    std::uint8_t firstWrongCell;            // the lowest cell number among them, 0 for none
    std::optional<RepeatedGiven> repeated;  // two equal givens in a unit, the first of them
};

// The one solution of the givens on the board; none when they have none or several.
std::optional<Filling> uniqueSolution(const Board& board);

// True when the digit in nr is the player's and not the one of solution.
bool wrongPlayerDigit(const Board& board, std::uint8_t nr, const Filling& solution);
// The digit of solution in the free cell nr where the player took it out of the options (not
// where a digit in one of its units rules it out), else 0.
std::uint8_t solutionOptionTakenOut(const Board& board, std::uint8_t nr, const Filling& solution);

// Checks the givens and the player's digits on the board; changes nothing.
PuzzleCheck checkBoard(const Board& board);

// "geen oplossing", with the first two equal givens in a unit when there are any, "meer dan één
// oplossing", or "één oplossing, niveau 3 (moeilijk)" followed by how many of the player's
// digits are wrong, if any.
std::string checkMessage(const PuzzleCheck& check);

}  // namespace vakkoor

#endif
