// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle files: the 162-byte file, the text forms people exchange (the 81-character line, the
// grid of nine rows, collections of lines), the one safe writer, and what a save writes.
#ifndef VAKKOOR_FILES_IO_UNIT_H
#define VAKKOOR_FILES_IO_UNIT_H

#include <string>

#include "board.h"
#include "puzzle_file.h"
#include "puzzle_reader.h"
#include "safe_writer.h"

namespace vakkoor {

// Everything after the last "/".
std::string baseName(const std::string& path);
bool hasSdkExtension(const std::string& path);

// What saving the board under path writes: the puzzle file for a name ending in ".sdk", else
// the 81-character line of the givens and a newline.
std::string savedForm(const Board& board, const std::string& path);

// True when saving the board under path drops digits the player placed, which the line of the
// givens leaves out.
bool savingDropsPlayersDigits(const Board& board, const std::string& path);

// Writes savedForm to path through the safe writer. Throws WriteError.
void writePuzzle(const Board& board, const std::string& path);

}  // namespace vakkoor

#endif
