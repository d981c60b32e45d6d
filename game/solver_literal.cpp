// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"
#include "cell_bits.h"
#include "options.h"
#include "solver.h"

namespace vakkoor {

std::uint8_t solveState = ssFresh;
std::uint16_t solutionCount = 0;

namespace {

enum class Step { Check, Try, Advance, BackUp };

bool isFree(int n) {
    return cellAtNr(static_cast<std::uint8_t>(n)).kind == ckFree;
}

}  // namespace

bool fixedDigitsRepeat() {
    Mask inRow[9] = {};
    Mask inColumn[9] = {};
    Mask inGroup[9] = {};
    for (int c = 0; c < 81; ++c) {
        const TCell& cell = cellAtNr(static_cast<std::uint8_t>(c + 1));
        if (cell.kind == ckFree || cell.digit < 1 || cell.digit > 9) {
            continue;
        }
        const Mask bit = digitMask(cell.digit);
        Mask& row = inRow[rowOfCell(c)];
        Mask& column = inColumn[colOfCell(c)];
        Mask& group = inGroup[groupOfCell(c)];
        if (((row | column | group) & bit) != 0) {
            return true;
        }
        row |= bit;
        column |= bit;
        group |= bit;
    }
    return false;
}

std::uint8_t noSolution() {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        TCell& cell = cellAtNr(nr);
        if (cell.kind == ckFree) {
            cell.digit = 0;
        }
    }
    return ssNone;
}

std::uint8_t solveLiteral(std::uint8_t state) {
    if (state != ssFresh && state != ssFound) {
        return ssNone;
    }
    if (fixedDigitsRepeat()) {
        return noSolution();
    }
    int n = 82;
    int d = 1;
    Step step = Step::BackUp;
    if (state == ssFresh) {
        n = 1;
        step = Step::Check;
    }
    for (;;) {
        switch (step) {
            case Step::Check:
                step = isFree(n) ? Step::Try : Step::Advance;
                break;
            case Step::Try:
                if (digitFree(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(d))) {
                    cellAtNr(static_cast<std::uint8_t>(n)).digit = static_cast<std::uint8_t>(d);
                    step = Step::Advance;
                } else if (d < 9) {
                    ++d;
                } else {
                    step = Step::BackUp;
                }
                break;
            case Step::Advance:
                if (n == 81) {
                    return ssFound;
                }
                ++n;
                d = 1;
                step = Step::Check;
                break;
            case Step::BackUp:
                if (n == 1) {
                    return ssNone;
                }
                --n;
                if (isFree(n)) {
                    TCell& cell = cellAtNr(static_cast<std::uint8_t>(n));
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
