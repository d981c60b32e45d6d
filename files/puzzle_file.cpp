// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle_file.h"

#include <cstdint>

namespace vakkoor {

namespace {

// The cell number of pair p.
std::uint8_t cellOfPair(std::size_t p) {
    return cellNr(static_cast<std::uint8_t>(p / 9 + 1), static_cast<std::uint8_t>(p % 9 + 1));
}

std::string describePair(std::size_t p) {
    return "kolom " + std::to_string(p / 9 + 1) + " rij " + std::to_string(p % 9 + 1);
}

}  // namespace

std::string puzzleFileFault(const std::string& data) {
    if (data.size() < puzzleFileSize) {
        return "te kort: " + std::to_string(data.size()) + " van " +
               std::to_string(puzzleFileSize) + " bytes";
    }
    for (std::size_t p = 0; p < 81; ++p) {
        const auto digit = static_cast<unsigned char>(data[2 * p]);
        if (digit > 9) {
            return "cijfer " + std::to_string(digit) + " bij " + describePair(p) +
                   " is groter dan 9";
        }
    }
    return {};
}

Puzzle puzzleOfFile(const std::string& data) {
    Puzzle puzzle;
    for (std::size_t p = 0; p < 81; ++p) {
        const std::size_t c = cellOfPair(p) - 1;
        puzzle.digits[c] = static_cast<std::uint8_t>(data[2 * p]);
        if (puzzle.digits[c] != 0) {
            puzzle.kinds[c] = data[2 * p + 1] != 0 ? CellKind::ckGiven : CellKind::ckPlayer;
        }
    }
    return puzzle;
}

std::string puzzleFileBytes(const Board& board) {
    std::string bytes(puzzleFileSize, '\0');
    for (std::size_t p = 0; p < 81; ++p) {
        const TCell& cell = board.at(cellOfPair(p));
        bytes[2 * p] = static_cast<char>(cell.digit);
        bytes[2 * p + 1] = cell.digit != 0 && cell.kind == CellKind::ckGiven ? 1 : 0;
    }
    return bytes;
}

}  // namespace vakkoor
