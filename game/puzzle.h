// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle as it is kept, exchanged and put on the board: each cell's digit and who gave it.
#ifndef VAKKOOR_GAME_PUZZLE_H
#define VAKKOOR_GAME_PUZZLE_H

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "board.h"
#include "filling.h"

namespace vakkoor {

struct Puzzle {
    Filling digits{};                   // by cell number - 1; 0 for an empty cell
    std::array<CellKind, 81> kinds{};  // CellKind::ckFree for every empty cell

    // The givens of a filling: every digit becomes a given.
    static Puzzle ofGivens(const Filling& givens);
    // The digits and kinds on a board; options are not part of a puzzle.
    static Puzzle ofBoard(const Board& board);

    // The given digits, 0 for every other cell.
    Filling givens() const;

    bool operator==(const Puzzle& other) const {
        return digits == other.digits && kinds == other.kinds;
    }
};

using PuzzleList = std::vector<Puzzle>;

// The puzzles of the last file or text opened, so that the others can be shown in turn.
struct PuzzleCollection {
    PuzzleList puzzles;
    std::size_t position = 0;  // of the puzzle last shown, from 0
    std::string name;          // the file's name without its folder; empty for pasted text
};

// The 81-character line of the digits on a board, emptyMark for an empty cell, every digit
// whatever its kind.
std::string boardToLine(const Board& board, char emptyMark = '.');
// The 81-character line of the given digits, "." for every other cell.
std::string givensToLine(const Board& board);

// The givens on a board, 0 for every other cell.
Filling givensOnBoard(const Board& board);

}  // namespace vakkoor

#endif
