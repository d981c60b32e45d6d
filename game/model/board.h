// SPDX-License-Identifier: GPL-3.0-or-later
// The board of 81 cells; their numbering and the geometry between them are in geometry.h.
#ifndef VAKKOOR_GAME_BOARD_H
#define VAKKOOR_GAME_BOARD_H

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "bits.h"
#include "geometry.h"

namespace vakkoor {

// Who put a cell's digit there; the values are those of the puzzle file's given flag and beyond.
enum class CellKind : std::uint8_t {
    ckFree = 0,    // empty, or filled in by the solver
    ckGiven = 1,   // a digit of the puzzle itself
    ckPlayer = 2,  // a digit the player placed
};

struct TCell {
    CellKind kind;
    std::uint8_t digit;  // 0 for none
    Mask options;
};

// The 81 cells, as board[x][y] with x the column 1..9 and y the row 1..9; index 0 is never
// used. A plain value: copying a board copies the whole puzzle in play.
struct Board {
    TCell cells[10][10];

    TCell* operator[](std::size_t x) {
        assert(x <= 9);
        return cells[x];
    }
    const TCell* operator[](std::size_t x) const {
        assert(x <= 9);
        return cells[x];
    }

    // The cell record of a cell number 1..81.
    TCell& at(std::uint8_t nr) {
        const CellXY c = cellXY(nr);
        return cells[c.x][c.y];
    }
    const TCell& at(std::uint8_t nr) const {
        const CellXY c = cellXY(nr);
        return cells[c.x][c.y];
    }

    // Every cell free, empty, with every option.
    void clear();
    // True when every cell holds a digit.
    bool full() const;
};

inline TCell& cellAtNr(Board& cells, std::uint8_t nr) {
    return cells.at(nr);
}
inline const TCell& cellAtNr(const Board& cells, std::uint8_t nr) {
    return cells.at(nr);
}

// Calls visit(cell, index) for every cell record of board (a Board or a const Board), with index
// its cell number - 1, in the order the records lie in memory: a pass over every cell converts
// no cell number.
template <typename AnyBoard, typename Visit>
void forEachBoardCell(AnyBoard& board, Visit visit) {
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            visit(board[x][y], cellNr(x, y) - 1);
        }
    }
}

}  // namespace vakkoor

#endif
