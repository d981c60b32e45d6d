// SPDX-License-Identifier: GPL-3.0-or-later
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
std::vector<std::uint8_t> freeCells(const Board& board) {
    std::vector<std::uint8_t> cells;
    cells.reserve(81);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (cellAtNr(board, nr).kind == CellKind::ckFree) {
            cells.push_back(static_cast<std::uint8_t>(nr - 1));
        }
    }
    return cells;
}

std::uint8_t& digitAt(Board& board, std::uint8_t cell) {
    return cellAtNr(board, static_cast<std::uint8_t>(cell + 1)).digit;
}

// The free cells from position first on are to be filled; all other digits stand.
FillProblem fillFrom(Board& board, const std::vector<std::uint8_t>& cells, std::size_t first) {
    FillProblem problem;
    for (std::uint8_t c = 0; c < 81; ++c) {
        problem.placed[c] = digitAt(board, c);
    }
    for (std::size_t i = first; i < cells.size(); ++i) {
        problem.open[cells[i]] = true;
    }
    return problem;
}

void writeFrom(Board& board, const std::vector<std::uint8_t>& cells, std::size_t first,
               const Filling& filling) {
    for (std::size_t i = first; i < cells.size(); ++i) {
        digitAt(board, cells[i]) = filling[cells[i]];
    }
}

bool sameBoard(const Board& a, const Board& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// How many of the first free cells hold digits 1..9 that clash neither with each other nor
// with a digit of a given or player cell.
std::size_t consistentPrefix(Board& board, const std::vector<std::uint8_t>& cells) {
    std::vector<std::uint8_t> fixedAndPrefix;
    for (std::uint8_t c = 0; c < 81; ++c) {
        if (cellAtNr(board, static_cast<std::uint8_t>(c + 1)).kind != CellKind::ckFree) {
            fixedAndPrefix.push_back(c);
        }
    }
    std::size_t length = 0;
    for (; length < cells.size(); ++length) {
        const std::uint8_t c = cells[length];
        const std::uint8_t d = digitAt(board, c);
        if (d < 1 || d > 9) {
            break;
        }
        bool clash = false;
        for (const std::uint8_t other : fixedAndPrefix) {
            clash = clash ||
                    (digitAt(board, other) == d && (cellGeometry.peers[c] & cellBit(other)) != 0);
        }
        if (clash) {
            break;
        }
        fixedAndPrefix.push_back(c);
    }
    return length;
}

}  // namespace

// Fills every free cell of a board whose free cells are empty.
SolveState Solver::freshStart(Board& board) {
    FillProblem problem;
    bool digitLeftInAFreeCell = false;
    // Without a branch per cell: which cells are given is what a processor cannot guess.
    forEachBoardCell(board, [&](const TCell& cell, int c) {
        const bool free = cell.kind == CellKind::ckFree;
        problem.open[c] = free;
        problem.placed[c] = cell.digit;
        digitLeftInAFreeCell |= free && cell.digit != 0;
    });
    if (digitLeftInAFreeCell) {
        // Digits left in free cells count until the search reaches them, which makes the answer
        // depend on the path; only the step-by-step search gives it.
        return solveLiteral(board, SolveState::ssFresh);
    }
    // The free cells are empty, so the placed digits are the given and player digits.
    if (digitRepeatsInAUnit([&](int c) { return problem.placed[c]; })) {
        return noSolution(board);
    }
    const FirstFilling found = firstFillingAndWhetherAlone(problem);
    return found.filling ? show(board, found) : SolveState::ssNone;
}

// The next filling after the digits now in the free cells: the free cells before some free
// cell keep their digits untested, that cell goes up, the cells after it are filled afresh;
// the later that cell, the earlier the filling. So the cells are tried one at a time, from the
// last: the next filling mostly differs in the last cells, and there each try is all but
// decided by the cells before it.
SolveState Solver::resume(Board& board) {
    const std::vector<std::uint8_t> cells = freeCells(board);
    const std::size_t consistent = consistentPrefix(board, cells);
    // Behind a clash the kept digits are not a partial solution; only the cells after it are
    // tried alone.
    const std::size_t firstAlone = consistent < cells.size() ? consistent + 1 : 0;
    for (std::size_t j = cells.size(); j > firstAlone; --j) {
        FillProblem problem = fillFrom(board, cells, j - 1);
        const std::uint8_t kept = digitAt(board, cells[j - 1]);
        problem.barred[cells[j - 1]] = static_cast<Mask>(digitMask(kept + 1u) - 2u);
        if (const std::optional<Filling> filling = firstFilling(problem)) {
            writeFrom(board, cells, j - 1, *filling);
            return SolveState::ssFound;
        }
    }
    // Up to the clash the kept digits obey the rules, so the cells up to it together ask for the
    // first solution above the present one in its first positions.
    if (consistent < cells.size()) {
        FillProblem problem = fillFrom(board, cells, 0);
        for (std::size_t i = 0; i <= consistent; ++i) {
            problem.boundCells.push_back(cells[i]);
            problem.boundDigits.push_back(digitAt(board, cells[i]));
        }
        const FirstFilling found = firstFillingAndWhetherAlone(problem);
        if (found.filling) {
            return show(board, found);
        }
    }
    return noSolution(board);
}

// Writes a filling found for the free cells and remembers when no later one exists. The other
// cells keep their digits in the filling.
SolveState Solver::show(Board& board, const FirstFilling& found) {
    forEachBoardCell(board, [&](TCell& cell, int c) { cell.digit = (*found.filling)[c]; });
    if (found.alone) {
        lastOfItsPuzzle_ = board;
    }
    if (found.next) {
        shownWithNext_ = ShownWithNext{board, *found.next};
    }
    return SolveState::ssFound;
}

SolveState Solver::solve(Board& board, SolveState state) {
    if (search_ == Search::literal) {
        return solveLiteral(board, state);
    }
    if (state != SolveState::ssFresh && state != SolveState::ssFound) {
        return SolveState::ssNone;
    }
    // A remembered board had no repeated digit.
    if (state == SolveState::ssFound && lastOfItsPuzzle_ && sameBoard(*lastOfItsPuzzle_, board)) {
        return noSolution(board);
    }
    if (state == SolveState::ssFound && shownWithNext_ && sameBoard(shownWithNext_->shown, board)) {
        return show(board, {shownWithNext_->next, false, std::nullopt});
    }
    if (state == SolveState::ssFresh) {
        return freshStart(board);
    }
    if (fixedDigitsRepeat(board)) {
        return noSolution(board);
    }
    return resume(board);
}

}  // namespace vakkoor
