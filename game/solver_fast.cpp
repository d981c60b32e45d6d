// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "board.h"
#include "cell_bits.h"
#include "fill_search.h"
#include "solver.h"

namespace vakkoor {

namespace {

// The free cells (indices 0..80) in ascending order.
std::vector<std::uint8_t> freeCells() {
    std::vector<std::uint8_t> cells;
    cells.reserve(81);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (cellAtNr(nr).kind == ckFree) {
            cells.push_back(static_cast<std::uint8_t>(nr - 1));
        }
    }
    return cells;
}

std::uint8_t& digitAt(std::uint8_t cell) {
    return cellAtNr(static_cast<std::uint8_t>(cell + 1)).digit;
}

// The free cells from position first on are to be filled; all other digits stand.
FillProblem fillFrom(const std::vector<std::uint8_t>& cells, std::size_t first) {
    FillProblem problem;
    for (std::uint8_t c = 0; c < 81; ++c) {
        problem.placed[c] = digitAt(c);
    }
    for (std::size_t i = first; i < cells.size(); ++i) {
        problem.open[cells[i]] = true;
    }
    return problem;
}

void writeFrom(const std::vector<std::uint8_t>& cells, std::size_t first, const Filling& filling) {
    for (std::size_t i = first; i < cells.size(); ++i) {
        digitAt(cells[i]) = filling[cells[i]];
    }
}

// The whole board as it stood: the solver's answer depends on less, so an equal board can
// only be the same problem.
struct BoardKey {
    TCell cells[10][10];
    bool operator==(const BoardKey& other) const {
        return std::memcmp(cells, other.cells, sizeof cells) == 0;
    }
};

BoardKey boardKey() {
    BoardKey key;
    std::memcpy(key.cells, board, sizeof board);
    return key;
}

// A board on which the next press is known to find nothing: a press that found the only
// solution left already did the proof the next press would repeat.
std::optional<BoardKey> lastOfItsPuzzle;

// Writes a filling found for all free cells and remembers when no later one exists.
std::uint8_t show(const std::vector<std::uint8_t>& cells, const FirstFilling& found) {
    writeFrom(cells, 0, *found.filling);
    if (found.alone) {
        lastOfItsPuzzle = boardKey();
    }
    return ssFound;
}

// How many of the first free cells hold digits 1..9 that clash neither with each other nor
// with a digit of a given or player cell.
std::size_t consistentPrefix(const std::vector<std::uint8_t>& cells) {
    std::vector<std::uint8_t> fixedAndPrefix;
    for (std::uint8_t c = 0; c < 81; ++c) {
        if (cellAtNr(static_cast<std::uint8_t>(c + 1)).kind != ckFree) {
            fixedAndPrefix.push_back(c);
        }
    }
    std::size_t length = 0;
    for (; length < cells.size(); ++length) {
        const std::uint8_t c = cells[length];
        const std::uint8_t d = digitAt(c);
        if (d < 1 || d > 9) {
            break;
        }
        bool clash = false;
        for (const std::uint8_t other : fixedAndPrefix) {
            clash = clash || (digitAt(other) == d && (cellGeometry.peers[c] & cellBit(other)) != 0);
        }
        if (clash) {
            break;
        }
        fixedAndPrefix.push_back(c);
    }
    return length;
}

std::uint8_t freshStart() {
    const std::vector<std::uint8_t> cells = freeCells();
    for (const std::uint8_t c : cells) {
        if (digitAt(c) != 0) {
            // Digits left in free cells count until the search reaches them, which makes the
            // answer depend on the path; only the step-by-step search gives it.
            return solveLiteral(ssFresh);
        }
    }
    const FirstFilling found = firstFillingAndWhetherAlone(fillFrom(cells, 0));
    return found.filling ? show(cells, found) : ssNone;
}

// The next filling after the digits now in the free cells: the free cells before some free
// cell keep their digits untested, that cell goes up, the cells after it are filled afresh;
// the later that cell, the earlier the filling.
std::uint8_t resume() {
    const std::vector<std::uint8_t> cells = freeCells();
    const std::size_t consistent = consistentPrefix(cells);
    // Behind a clash the kept digits are not a partial solution; each cell is tried alone.
    for (std::size_t j = cells.size(); j > consistent + 1; --j) {
        FillProblem problem = fillFrom(cells, j - 1);
        problem.boundCells = {cells[j - 1]};
        problem.boundDigits = {digitAt(cells[j - 1])};
        if (const std::optional<Filling> filling = firstFilling(problem)) {
            writeFrom(cells, j - 1, *filling);
            return ssFound;
        }
    }
    // Up to there the kept digits obey the rules, so the cells still to try together ask for
    // the first solution above the present one in its first positions.
    if (!cells.empty()) {
        FillProblem problem = fillFrom(cells, 0);
        const std::size_t length = std::min(consistent + 1, cells.size());
        for (std::size_t i = 0; i < length; ++i) {
            problem.boundCells.push_back(cells[i]);
            problem.boundDigits.push_back(digitAt(cells[i]));
        }
        const FirstFilling found = firstFillingAndWhetherAlone(problem);
        if (found.filling) {
            return show(cells, found);
        }
    }
    return noSolution();
}

}  // namespace

std::uint8_t solve(std::uint8_t state) {
    if (state != ssFresh && state != ssFound) {
        return ssNone;
    }
    // A remembered board had no repeated digit.
    if (state == ssFound && lastOfItsPuzzle == boardKey()) {
        return noSolution();
    }
    if (fixedDigitsRepeat()) {
        return noSolution();
    }
    if (state == ssFresh) {
        return freshStart();
    }
    return resume();
}

}  // namespace vakkoor
