// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of cells as bits 0..80 of one 128-bit word, with the rows, columns and groups as sets.
#ifndef VAKKOOR_GAME_CELL_BITS_H
#define VAKKOOR_GAME_CELL_BITS_H

#include <cstdint>

#include "bits.h"

namespace vakkoor {

using CellBits = Bits128;  // bit i for the cell with index i (number - 1)

constexpr int unitCount = 27;  // rows 0..8, columns 9..17, groups 18..26

constexpr CellBits cellBit(int c) {
    return CellBits{1} << c;
}

constexpr int rowOfCell(int c) {
    return c / 9;
}
constexpr int colOfCell(int c) {
    return c % 9;
}
constexpr int groupOfCell(int c) {
    return 3 * (c / 27) + (c % 9) / 3;
}

struct CellGeometry {
    CellBits unit[unitCount];
    CellBits peers[81];  // the other cells of a cell's row, column and group
};

constexpr CellGeometry makeCellGeometry() {
    CellGeometry g{};
    for (int c = 0; c < 81; ++c) {
        g.unit[rowOfCell(c)] |= cellBit(c);
        g.unit[9 + colOfCell(c)] |= cellBit(c);
        g.unit[18 + groupOfCell(c)] |= cellBit(c);
    }
    for (int c = 0; c < 81; ++c) {
        g.peers[c] =
            (g.unit[rowOfCell(c)] | g.unit[9 + colOfCell(c)] | g.unit[18 + groupOfCell(c)]) &
            ~cellBit(c);
    }
    return g;
}

inline constexpr CellGeometry cellGeometry = makeCellGeometry();

inline int lowestCell(CellBits cells) {
    return lowestBit(cells);
}

inline int cellCount(CellBits cells) {
    return __builtin_popcountll(static_cast<std::uint64_t>(cells)) +
           __builtin_popcountll(static_cast<std::uint64_t>(cells >> 64));
}

constexpr bool atMostOneCell(CellBits cells) {
    return (cells & (cells - 1)) == 0;
}

// Calls f with each cell of cells in ascending order.
template <typename F>
void forEachCell(CellBits cells, F f) {
    for (; cells != 0; cells &= cells - 1) {
        f(lowestCell(cells));
    }
}

}  // namespace vakkoor

#endif
