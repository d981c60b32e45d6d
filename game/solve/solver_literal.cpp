// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"
#include "cell_bits.h"
#include "options.h"
#include "solver.h"

namespace vakkoor {

namespace {

enum class Step { Check, Try, Advance, BackUp };

bool isFree(const Board& board, int n) {
    return cellAtNr(board, static_cast<std::uint8_t>(n)).kind == CellKind::ckFree;
}

}  // namespace

bool fixedDigitsRepeat(const Board& board) {
    return digitRepeatsInAUnit([&](int c) {
        const TCell& cell = cellAtNr(board, static_cast<std::uint8_t>(c + 1));
        return cell.kind == CellKind::ckFree ? 0 : cell.digit;
    });
}

SolveState noSolution(Board& board) {
    // Without a branch: which cells are free is what a processor cannot guess.
    forEachBoardCell(board, [](TCell& cell, int) {
        cell.digit = static_cast<std::uint8_t>(cell.digit * (cell.kind != CellKind::ckFree));
    });
    return SolveState::ssNone;
}

SolveState solveLiteral(Board& board, SolveState state) {
    if (state != SolveState::ssFresh && state != SolveState::ssFound) {
        return SolveState::ssNone;
    }
    if (fixedDigitsRepeat(board)) {
        return noSolution(board);
    }
    int n = 82;
    int d = 1;
    Step step = Step::BackUp;
    if (state == SolveState::ssFresh) {
        n = 1;
        step = Step::Check;
    }
    for (;;) {
        switch (step) {
            case Step::Check:
                step = isFree(board, n) ? Step::Try : Step::Advance;
                break;
            case Step::Try:
                if (digitFree(board, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(d))) {
                    cellAtNr(board, static_cast<std::uint8_t>(n)).digit =
                        static_cast<std::uint8_t>(d);
                    step = Step::Advance;
                } else if (d < 9) {
                    ++d;
                } else {
                    step = Step::BackUp;
                }
                break;
            case Step::Advance:
                if (n == 81) {
                    return SolveState::ssFound;
                }
                ++n;
                d = 1;
                step = Step::Check;
                break;
            case Step::BackUp:
                if (n == 1) {
                    return SolveState::ssNone;
                }
                --n;
                if (isFree(board, n)) {
                    TCell& cell = cellAtNr(board, static_cast<std::uint8_t>(n));
                    d = cell.digit;
                    cell.digit = 0;
                    if (d < 9) {
                        ++d;
                        step = Step::Try;
                    }
                }
                break;
        }
    }
}

}  // namespace vakkoor
