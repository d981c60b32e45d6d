// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of cells as bits 0..80 of one 128-bit word, with the rows, columns and groups as sets.
#ifndef VAKKOOR_GAME_CELL_BITS_H
#define VAKKOOR_GAME_CELL_BITS_H

#include <cstdint>

#include "bits.h"
#include "geometry.h"

namespace vakkoor {

using CellBits = Bits128;  // bit i for the cell with index i (number - 1)

constexpr CellBits cellBit(int c) {
    return CellBits{1} << c;
}

// True when a digit stands twice in one row, column or group. digitAt(c) gives the digit of cell
// c (0..80); anything outside 1..9 counts as none. Without a branch per cell, since where digits
// stand is what a processor cannot guess, and with a row's and its band's groups' digits kept in
// registers.
template <typename DigitAt>
bool digitRepeatsInAUnit(DigitAt digitAt) {
    Mask inColumn[9] = {};
    Mask repeated = 0;
    for (int band = 0; band < 3; ++band) {
        Mask inGroup[3] = {};
        for (int row = 3 * band; row < 3 * band + 3; ++row) {
            Mask inRow = 0;
            for (int column = 0; column < 9; ++column) {
                const int d = digitAt(9 * row + column);
                const Mask bit = d >= 1 && d <= 9 ? digitMask(static_cast<unsigned>(d)) : Mask{0};
                Mask& group = inGroup[column / 3];
                repeated |= (inRow | inColumn[column] | group) & bit;
                inRow |= bit;
                inColumn[column] |= bit;
                group |= bit;
            }
        }
    }
    return repeated != 0;
}

struct CellGeometry {
    CellBits unit[unitCount + 1];  // [u]; 0 is unused
    CellBits peers[81];            // the other cells of a cell's row, column and group
};

constexpr CellGeometry makeCellGeometry() {
    CellGeometry g{};
    for (int c = 0; c < 81; ++c) {
        g.unit[rowUnit(c)] |= cellBit(c);
        g.unit[colUnit(c)] |= cellBit(c);
        g.unit[groupUnit(c)] |= cellBit(c);
    }
    for (int c = 0; c < 81; ++c) {
        g.peers[c] = (g.unit[rowUnit(c)] | g.unit[colUnit(c)] | g.unit[groupUnit(c)]) & ~cellBit(c);
    }
    return g;
}

inline constexpr CellGeometry cellGeometry = makeCellGeometry();

inline int lowestCell(CellBits cells) {
    return lowestBit(cells);
}

inline int cellCount(CellBits cells) {
    return bitCount64(static_cast<std::uint64_t>(cells)) +
           bitCount64(static_cast<std::uint64_t>(cells >> 64));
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
