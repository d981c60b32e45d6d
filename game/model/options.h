// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the cells: which digits are still possible where.
#ifndef VAKKOOR_GAME_OPTIONS_H
#define VAKKOOR_GAME_OPTIONS_H

#include <cstdint>

#include "bits.h"
#include "board.h"

namespace vakkoor {

// Removes the digits of mask from the row, column and group of nr, nr itself included.
void eliminate(Board& board, std::uint8_t nr, Mask mask);
// Recomputes every cell's options from the digits on the board, forgetting hand edits.
void makeOptions(Board& board);
// True when d stands nowhere in the column, row or group of nr (nr itself included).
bool digitFree(const Board& board, std::uint8_t nr, std::uint8_t d);
// True when the options show a solved puzzle: every cell has exactly one option, and every
// row, column and group holds each digit once.
bool optionsSolved(const Board& board);
// True when the digits on the board are a solution: every cell holds one, and every row, column
// and group holds each digit once.
bool digitsSolved(const Board& board);

}  // namespace vakkoor

#endif
