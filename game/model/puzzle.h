// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle as it is kept, exchanged and put on the board: each cell's digit and who gave it.
#ifndef VAKKOOR_GAME_PUZZLE_H
#define VAKKOOR_GAME_PUZZLE_H

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "board.h"
#include "filling.h"

namespace vakkoor {

struct Puzzle {
    Filling digits{};                  // by cell number - 1; 0 for an empty cell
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

// The name of the puzzle's file and the window caption, so that undoing a step that opened a
// puzzle gives them back too, with the folder where the file dialogs start.
struct FileLabel {
    std::string fileName;  // without its folder
    std::string caption;   // UTF-8
    std::string folder{};  // absolute, as fileName in the file system's encoding; empty for no file
};

// The puzzles of the last file or text opened, so that the others can be shown in turn. The
// puzzles never change once opened, so every step of the history shares them.
struct PuzzleCollection {
    std::shared_ptr<const PuzzleList> puzzles = std::make_shared<const PuzzleList>();
    std::size_t position = 0;  // of the puzzle last shown, from 0
    FileLabel label;           // under which it was opened; empty names for pasted text

    std::size_t size() const { return puzzles->size(); }
    const Puzzle& at(std::size_t i) const { return puzzles->at(i); }
};

bool operator==(const FileLabel& a, const FileLabel& b);
// Equal places in equal puzzles under equal labels.
bool operator==(const PuzzleCollection& a, const PuzzleCollection& b);

// The 81-character line of the digits on a board, emptyMark for an empty cell, every digit
// whatever its kind.
std::string boardToLine(const Board& board, char emptyMark = '.');
// The 81-character line of the given digits, "." for every other cell.
std::string givensToLine(const Board& board);

// The givens on a board, 0 for every other cell.
Filling givensOnBoard(const Board& board);

}  // namespace vakkoor

#endif
