// SPDX-License-Identifier: GPL-3.0-or-later
// The 162-byte puzzle file: 81 pairs (digit, given flag), pair p for board[p / 9 + 1][p % 9 + 1],
// the column outermost. The one place that knows this layout.
#ifndef VAKKOOR_FILES_PUZZLE_FILE_H
#define VAKKOOR_FILES_PUZZLE_FILE_H

#include <cstddef>
#include <string>

#include "board.h"
#include "puzzle.h"

namespace vakkoor {

constexpr std::size_t puzzleFileSize = 162;

// The first reason why data is not a puzzle file; empty when its first 162 bytes are one (every
// digit byte at most 9).
std::string puzzleFileFault(const std::string& data);
// The puzzle in the first 162 bytes of data, which must pass puzzleFileFault: a digit with its
// flag set is a given, one without is the player's.
Puzzle puzzleOfFile(const std::string& data);
// The board as the 162 bytes of the file: every digit, flagged where it is a given.
std::string puzzleFileBytes(const Board& board);

}  // namespace vakkoor

#endif
