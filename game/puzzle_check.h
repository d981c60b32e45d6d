// SPDX-License-Identifier: GPL-3.0-or-later
// "controleren": whether the puzzle on the board has one solution, its level, and which of the
// player's digits differ from that solution.
#ifndef VAKKOOR_GAME_PUZZLE_CHECK_H
#define VAKKOOR_GAME_PUZZLE_CHECK_H

#include <cstdint>
#include <string>

#include "board.h"
#include "rating.h"

namespace vakkoor {

struct PuzzleCheck {
    Rating rating;                // of the givens
    int wrongDigits;              // the player's digits that differ from the one solution
    std::uint8_t firstWrongCell;  // the lowest cell number among them, 0 for none
};

// Checks the givens and the player's digits on the board; changes nothing.
PuzzleCheck checkBoard(const Board& board);

// "geen oplossing", "meer dan één oplossing", or "één oplossing, niveau 3 (moeilijk)" followed
// by how many of the player's digits are wrong, if any.
std::string checkMessage(const PuzzleCheck& check);

}  // namespace vakkoor

#endif
