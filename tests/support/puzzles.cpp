// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "game_unit.h"
#include "io_unit.h"

namespace vakkoor::testing {

std::vector<std::string> readCollection(const std::string& fileName) {
    const std::string path = std::string(VAKKOOR_PUZZLES_DIR) + "/" + fileName;
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("puzzle collection not found: " + path);
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

void loadLine(const std::string& line) {
    clearBoard();
    solutionCount = 0;
    loadImage(parsePuzzleLine(line, "test"));
    makeOptions();
}

std::string boardDigits() {
    return boardToLine('0');
}

std::string emptyBoardOf(std::string puzzle) {
    std::replace(puzzle.begin(), puzzle.end(), '.', '0');
    return puzzle;
}

bool isValidSolution(const std::string& digits) {
    if (digits.size() != 81) {
        return false;
    }
    for (int unit = 0; unit < 27; ++unit) {
        unsigned seen = 0;
        for (int k = 0; k < 9; ++k) {
            int x = 0;
            int y = 0;
            if (unit < 9) {
                x = k, y = unit;
            } else if (unit < 18) {
                x = unit - 9, y = k;
            } else {
                const int g = unit - 18;
                x = 3 * (g % 3) + k % 3, y = 3 * (g / 3) + k / 3;
            }
            const char ch = digits[y * 9 + x];
            if (ch < '1' || ch > '9') {
                return false;
            }
            seen |= 1u << (ch - '0');
        }
        if (seen != 0x3FE) {
            return false;
        }
    }
    return true;
}

bool keepsGivens(const std::string& puzzle, const std::string& digits) {
    for (std::size_t i = 0; i < 81; ++i) {
        if (puzzle[i] >= '1' && puzzle[i] <= '9' && puzzle[i] != digits[i]) {
            return false;
        }
    }
    return true;
}

Filling fillingOfLine(const std::string& line) {
    Filling digits{};
    for (std::size_t c = 0; c < 81 && c < line.size(); ++c) {
        digits[c] = line[c] >= '1' && line[c] <= '9' ? static_cast<std::uint8_t>(line[c] - '0') : 0;
    }
    return digits;
}

std::string lineOfFilling(const Filling& digits) {
    std::string line;
    for (const std::uint8_t d : digits) {
        line += d == 0 ? '.' : static_cast<char>('0' + d);
    }
    return line;
}

}  // namespace vakkoor::testing
