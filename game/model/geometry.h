// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the board, in one place: cells by number 1..81 (index 0..80 where a search
// counts from 0), by column x and row y 1..9; units 1..27 (rows 1..9, columns 10..18, groups
// 19..27) and the positions 1..9 of their members; groups 1..9 left to right, top to bottom.
#ifndef VAKKOOR_GAME_GEOMETRY_H
#define VAKKOOR_GAME_GEOMETRY_H

#include <cassert>
#include <cstdint>

namespace vakkoor {

struct CellXY {
    std::uint8_t x;
    std::uint8_t y;
};

constexpr int unitCount = 27;
constexpr std::uint32_t allUnits = 0x0FFFFFFE;  // bits 1..27

constexpr std::uint32_t unitBit(int u) {
    return std::uint32_t{1} << u;
}

// Cells by index c = number - 1.
constexpr int rowOfCell(int c) {
    return c / 9;
}
constexpr int colOfCell(int c) {
    return c % 9;
}
constexpr int groupOfCell(int c) {
    return 3 * (c / 27) + (c % 9) / 3;
}
// The unit numbers of the row, column and group of cell c (0..80).
constexpr int rowUnit(int c) {
    return 1 + rowOfCell(c);
}
constexpr int colUnit(int c) {
    return 10 + colOfCell(c);
}
constexpr int groupUnit(int c) {
    return 19 + groupOfCell(c);
}
constexpr std::uint32_t unitsOfCell(int c) {
    return unitBit(rowUnit(c)) | unitBit(colUnit(c)) | unitBit(groupUnit(c));
}

// Cells by number nr = index + 1, and by column and row.
constexpr std::uint8_t cellNr(std::uint8_t x, std::uint8_t y) {
    assert(x <= 9 && y <= 9);
    return (x == 0 || y == 0) ? 0 : static_cast<std::uint8_t>((y - 1) * 9 + x);
}
constexpr std::uint8_t groupOf(std::uint8_t nr) {
    return static_cast<std::uint8_t>(groupOfCell(nr - 1) + 1);
}
// The group of the cell in column x and row y.
constexpr std::uint8_t groupAt(std::uint8_t x, std::uint8_t y) {
    return groupOf(cellNr(x, y));
}
// Member k (1..9) of group g, row y and column x, in reading order.
constexpr std::uint8_t groupCellX(std::uint8_t g, std::uint8_t k) {
    assert(g >= 1 && g <= 9 && k >= 1 && k <= 9);
    return static_cast<std::uint8_t>(3 * ((g - 1) % 3) + (k - 1) % 3 + 1);
}
constexpr std::uint8_t groupCellY(std::uint8_t g, std::uint8_t k) {
    assert(g >= 1 && g <= 9 && k >= 1 && k <= 9);
    return static_cast<std::uint8_t>(3 * ((g - 1) / 3) + (k - 1) / 3 + 1);
}
constexpr std::uint8_t rowCell(std::uint8_t y, std::uint8_t k) {
    assert(y >= 1 && y <= 9 && k >= 1 && k <= 9);
    return static_cast<std::uint8_t>((y - 1) * 9 + k);
}
constexpr std::uint8_t colCell(std::uint8_t x, std::uint8_t k) {
    assert(x >= 1 && x <= 9 && k >= 1 && k <= 9);
    return static_cast<std::uint8_t>(x + (k - 1) * 9);
}

// Where every cell lies, looked up: the solver and the console convert cell numbers in every
// loop over the board, where a division each adds up. A cell's column and row, its three units
// (row, column, group) and its position 1..9 in each.
struct CellPlace {
    CellXY xy;
    std::uint8_t unit[3];
    std::uint8_t position[3];
    std::uint32_t units;  // the three as unit bits
};

// Every unit's members in the order of their positions 1..9, and every cell's place.
struct BoardGeometry {
    std::uint8_t member[28][10];  // [u][k]; index 0 of either is unused
    CellPlace place[82];          // [nr]; 0 is unused
};

constexpr BoardGeometry makeBoardGeometry() {
    BoardGeometry g{};
    for (std::uint8_t i = 1; i <= 9; ++i) {
        for (std::uint8_t k = 1; k <= 9; ++k) {
            g.member[i][k] = rowCell(i, k);
            g.member[9 + i][k] = colCell(i, k);
            g.member[18 + i][k] = cellNr(groupCellX(i, k), groupCellY(i, k));
        }
    }
    for (int c = 0; c < 81; ++c) {
        CellPlace& place = g.place[c + 1];
        place.xy = {static_cast<std::uint8_t>(colOfCell(c) + 1),
                    static_cast<std::uint8_t>(rowOfCell(c) + 1)};
        place.unit[0] = static_cast<std::uint8_t>(rowUnit(c));
        place.unit[1] = static_cast<std::uint8_t>(colUnit(c));
        place.unit[2] = static_cast<std::uint8_t>(groupUnit(c));
        place.position[0] = place.xy.x;
        place.position[1] = place.xy.y;
        place.position[2] =
            static_cast<std::uint8_t>(3 * (rowOfCell(c) % 3) + colOfCell(c) % 3 + 1);
        place.units = unitsOfCell(c);
    }
    return g;
}

inline constexpr BoardGeometry boardGeometry = makeBoardGeometry();

constexpr CellXY cellXY(std::uint8_t nr) {
    assert(nr >= 1 && nr <= 81);
    return boardGeometry.place[nr].xy;
}

// The cell number of member k (1..9) of unit u (1..27), in the order of the unit buffers.
constexpr std::uint8_t memberCell(std::uint8_t u, std::uint8_t k) {
    assert(u >= 1 && u <= 27 && k >= 1 && k <= 9);
    return boardGeometry.member[u][k];
}

}  // namespace vakkoor

#endif
