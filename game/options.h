// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the cells: which digits are still possible where.
#ifndef VAKKOOR_GAME_OPTIONS_H
#define VAKKOOR_GAME_OPTIONS_H

#include <cstdint>

#include "board.h"

namespace vakkoor {

constexpr Mask allOptions = 0x3FE;

constexpr Mask digitMask(std::uint8_t d) {
    return static_cast<Mask>(1u << d);
}

// Removes the digits of mask from the row, column and group of nr, nr itself included.
void eliminate(std::uint8_t nr, Mask mask);
// The number of digits 1..9 in mask; other bits do not count.
inline std::uint8_t optionCount(Mask mask) {
    unsigned bits = mask & allOptions;  // summed in parallel: pairs, nibbles, bytes
    bits = bits - ((bits >> 1) & 0x5555u);
    bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
    bits = (bits + (bits >> 4)) & 0x0F0Fu;
    return static_cast<std::uint8_t>((bits + (bits >> 8)) & 0x1Fu);
}
// Recomputes every cell's options from the digits on the board (or a grid), forgetting hand
// edits.
void makeOptions();
void makeOptions(CellGrid& cells);
// True when d stands nowhere in the column, row or group of nr (nr itself included).
bool digitFree(std::uint8_t nr, std::uint8_t d);
// True when in every row no digit is possible in two cells of the board (or a grid).
bool optionsSolved();
bool optionsSolved(const CellGrid& cells);

}  // namespace vakkoor

#endif
