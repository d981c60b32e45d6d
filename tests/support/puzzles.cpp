// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "puzzle_reader.h"

namespace vakkoor::testing {

namespace {

std::string countsFile() {
    return std::string(VAKKOOR_PUZZLES_DIR) + "/expected_counts.tsv";
}

// digits is the part to convert, field the whole entry, which is passed along for the error
// message.
unsigned long countOf(const std::string& digits, const std::string& field) {
    // stoul alone would accept a sign, leading spaces or trailing letters. Nine digits at most
    // keeps the value below 2^32, so the conversion cannot overflow.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        throw std::runtime_error(countsFile() + ": not a count or range: " + field);
    }
    return std::stoul(digits);
}

// "7", or "2-1404" for any count from 2 to 1404.
SolutionRange rangeOf(const std::string& field) {
    // In "2-1404" the dash is at index 1, which gives "2" and "1404". Without a dash the whole
    // field serves as both ends. A leading dash or a second one leaves a part that countOf
    // rejects.
    const std::size_t dash = field.find('-');
    const SolutionRange range{
        countOf(field.substr(0, dash), field),
        countOf(dash == std::string::npos ? field : field.substr(dash + 1), field)};
    if (range.most < range.fewest) {
        throw std::runtime_error(countsFile() + ": an empty range: " + field);
    }
    return range;
}

// counts holds either one range for the whole collection or one for each puzzle in order;
// expectedCounts tells them apart by size.
struct CountsLine {
    std::string collection;
    std::vector<SolutionRange> counts;
};

std::vector<CountsLine> readCountsFile() {
    std::ifstream in(countsFile());
    if (!in) {
        throw std::runtime_error("expected counts not found: " + countsFile());
    }
    std::vector<CountsLine> lines;
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') {
            continue;
        }
        std::istringstream fields(text);
        CountsLine line;
        fields >> line.collection;
        for (std::string field; fields >> field;) {
            line.counts.push_back(rangeOf(field));
        }
        // Callers rely on this: front() needs an entry, and all_of would accept an empty list for
        // any count.
        if (line.counts.empty()) {
            throw std::runtime_error(countsFile() + ": no counts for " + line.collection);
        }
        lines.push_back(line);
    }
    return lines;
}

const std::vector<CountsLine>& countsLines() {
    // The file is read on the first call and kept, so returned references stay valid between
    // calls. If reading throws, the next call tries again.
    static const std::vector<CountsLine> lines = readCountsFile();
    return lines;
}

}  // namespace

std::vector<std::string> readCollection(const std::string& fileName) {
    const std::string path = std::string(VAKKOOR_PUZZLES_DIR) + "/" + fileName;
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("puzzle collection not found: " + path);
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Empty lines are dropped, so an index into the result counts puzzles and can differ from
        // the line in the file.
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> collectionFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VAKKOOR_PUZZLES_DIR)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().filename().string());
        }
    }
    // The directory iterator promises no order, so sorting keeps the result the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<SolutionRange> expectedCounts(const std::string& fileName) {
    for (const CountsLine& line : countsLines()) {
        if (line.collection != fileName) {
            continue;
        }
        const std::size_t puzzles = readCollection(fileName).size();
        // A single range is repeated for every puzzle, so callers can index the result by puzzle
        // in both forms.
        if (line.counts.size() == 1) {
            return std::vector<SolutionRange>(puzzles, line.counts.front());
        }
        // A wrong number of counts would pair puzzles with the ranges of others, so it stops here.
        if (line.counts.size() != puzzles) {
            throw std::runtime_error(countsFile() + ": " + std::to_string(line.counts.size()) +
                                     " counts for the " + std::to_string(puzzles) + " puzzles of " +
                                     fileName);
        }
        return line.counts;
    }
    throw std::runtime_error(countsFile() + " lists no counts for " + fileName);
}

std::vector<std::string> countedCollections() {
    std::vector<std::string> names;
    for (const CountsLine& line : countsLines()) {
        names.push_back(line.collection);
    }
    return names;
}

std::vector<std::string> collectionsWhereEveryPuzzleHas(unsigned long count) {
    std::vector<std::string> names;
    for (const CountsLine& line : countsLines()) {
        // Both ends must equal count: a range such as 2-1404 does not qualify for 2, since it
        // leaves the number open.
        if (std::all_of(line.counts.begin(), line.counts.end(), [count](SolutionRange r) {
                return r.fewest == count && r.most == count;
            })) {
            names.push_back(line.collection);
        }
    }
    return names;
}

Board boardOfPuzzle(const Puzzle& puzzle) {
    Game game;
    game.loadPuzzle(puzzle, {});
    return game.board();
}

Board boardOfLine(const std::string& line) {
    return boardOfPuzzle(parsePuzzleLine(line, "test"));
}

Game gameOfBoard(const Board& board, SolveState state, std::uint16_t solutionCount) {
    Game game;
    game.restore({board, state, solutionCount, {}, {}});
    return game;
}

Game gameOfLine(const std::string& line) {
    return gameOfBoard(boardOfLine(line));
}

std::string boardDigits(const Board& board) {
    return boardToLine(board, '0');
}

// A cell of kind 0 with digit 0 and options 0x3FE reads "f0/03fe". Nine cells make a line, so two
// boards can be compared as text, including kinds and options.
std::string describeBoard(const Board& board) {
    std::string text;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const TCell& cell = board.at(nr);
        // Kind values above 2 are capped at index 3 and show as '?', which keeps the lookup inside
        // the string.
        text += "fgp?"[std::min(static_cast<int>(cell.kind), 3)];
        text += static_cast<char>('0' + cell.digit);
        text += '/';
        for (int shift = 12; shift >= 0; shift -= 4) {
            text += "0123456789abcdef"[cell.options >> shift & 0xF];
        }
        text += nr % 9 == 0 ? '\n' : ' ';
    }
    return text;
}

std::string emptyBoardOf(std::string puzzle) {
    std::replace(puzzle.begin(), puzzle.end(), '.', '0');
    return puzzle;
}

bool isValidSolution(const std::string& digits) {
    if (digits.size() != 81) {
        return false;
    }
    // Units 0 to 8 are rows, 9 to 17 columns and 18 to 26 groups.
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
                // Group g = 4 with k = 5 gives x = 3 + 2 = 5 and y = 3 + 1 = 4, which is index 41.
                x = 3 * (g % 3) + k % 3, y = 3 * (g / 3) + k / 3;
            }
            const char ch = digits[y * 9 + x];
            if (ch < '1' || ch > '9') {
                return false;
            }
            seen |= 1u << (ch - '0');
        }
        // 0x3FE has the bits 1 to 9 set. Nine cells can fill all nine bits only without a repeat,
        // so no separate check for duplicates is needed.
        if (seen != 0x3FE) {
            return false;
        }
    }
    return true;
}

// Both strings must have at least 81 characters. Anything but 1 to 9 in the puzzle counts as free
// and is not compared.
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
    // A short line leaves the remaining cells 0, and characters beyond the 81st are ignored.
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
