// SPDX-License-Identifier: GPL-3.0-or-later
// The board of 81 cells, their numbering by cell, group and unit, and the geometry between them.
#ifndef VAKKOOR_GAME_BOARD_H
#define VAKKOOR_GAME_BOARD_H

#include <cstdint>

namespace vakkoor {

using Mask = std::uint16_t;  // bit d set for digit d (1..9), or for unit position d

constexpr std::uint8_t ckFree = 0;    // empty, or filled in by the solver
constexpr std::uint8_t ckGiven = 1;   // a digit of the puzzle itself
constexpr std::uint8_t ckPlayer = 2;  // a digit the player placed

struct TCell {
    std::uint8_t kind;
    std::uint8_t digit;  // 0 for none
    Mask options;
};

// grid[x][y]: x is the column 1..9, y the row 1..9; index 0 is never used.
using CellGrid = TCell[10][10];
extern CellGrid board;

// Cursor variables that clearBoard resets; the window owns their meaning.
extern std::uint8_t selCell;
extern std::uint8_t hoverCell;
extern std::uint8_t hoverOption;

struct GroupRecord {
    std::uint8_t firstCell;  // first cell of group i
    std::uint8_t offset;     // offset of member i from the first cell of its group
};
// Records 1..9; record 0 is unused.
extern const GroupRecord groupTable[10];

struct CellXY {
    std::uint8_t x;
    std::uint8_t y;
};

constexpr std::uint8_t cellNr(std::uint8_t x, std::uint8_t y) {
    return (x == 0 || y == 0) ? 0 : static_cast<std::uint8_t>((y - 1) * 9 + x);
}
constexpr CellXY cellXY(std::uint8_t nr) {
    return {static_cast<std::uint8_t>((nr - 1) % 9 + 1),
            static_cast<std::uint8_t>((nr - 1) / 9 + 1)};
}
constexpr std::uint8_t groupOf(std::uint8_t nr) {
    return static_cast<std::uint8_t>(((nr - 1) / 3) % 3 + 3 * ((nr - 1) / 27) + 1);
}
constexpr std::uint8_t groupCellX(std::uint8_t g, std::uint8_t k) {
    return static_cast<std::uint8_t>(3 * ((g - 1) % 3) + (k - 1) % 3 + 1);
}
constexpr std::uint8_t groupCellY(std::uint8_t g, std::uint8_t k) {
    return static_cast<std::uint8_t>(3 * ((g - 1) / 3) + (k - 1) / 3 + 1);
}
constexpr std::uint8_t rowCell(std::uint8_t y, std::uint8_t k) {
    return static_cast<std::uint8_t>((y - 1) * 9 + k);
}
constexpr std::uint8_t colCell(std::uint8_t x, std::uint8_t k) {
    return static_cast<std::uint8_t>(x + (k - 1) * 9);
}
std::uint8_t groupCell(std::uint8_t g, std::uint8_t k);

// The cell record of a cell number, on the board or on another grid.
inline TCell& cellAtNr(CellGrid& cells, std::uint8_t nr) {
    const CellXY c = cellXY(nr);
    return cells[c.x][c.y];
}
inline TCell& cellAtNr(std::uint8_t nr) {
    return cellAtNr(board, nr);
}

void clearBoard();
bool boardFull();

}  // namespace vakkoor

#endif
