// SPDX-License-Identifier: GPL-3.0-or-later
#include "io_unit.h"

#include <cctype>

namespace vakkoor {

std::string baseName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

bool hasSdkExtension(const std::string& path) {
    const std::string wanted = ".sdk";
    if (path.size() < wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto ch = static_cast<unsigned char>(path[path.size() - wanted.size() + i]);
        if (std::tolower(ch) != wanted[i]) {
            return false;
        }
    }
    return true;
}

std::string savedForm(const Board& board, const std::string& path) {
    return hasSdkExtension(path) ? puzzleFileBytes(board) : givensToLine(board) + '\n';
}

bool savingDropsPlayersDigits(const Board& board, const std::string& path) {
    if (hasSdkExtension(path)) {
        return false;
    }
    bool placed = false;
    forEachBoardCell(board, [&placed](const TCell& cell, std::uint8_t) {
        placed = placed || (cell.kind == CellKind::ckPlayer && cell.digit != 0);
    });
    return placed;
}

void writePuzzle(const Board& board, const std::string& path) {
    writeFileSafely(path, savedForm(board, path));
}

}  // namespace vakkoor
