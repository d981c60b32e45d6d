// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_ops.h"

#include "board.h"
#include "options.h"
#include "solver.h"

namespace vakkoor {

namespace {

bool handEdited(std::uint8_t mode) {
    return mode == modeNew || mode == modePlay;
}

}  // namespace

bool placeDigit(std::uint8_t nr, std::uint8_t d, std::uint8_t mode) {
    TCell& cell = cellAtNr(nr);
    if (!handEdited(mode) || cell.kind != ckFree || (cell.options & digitMask(d)) == 0) {
        return false;
    }
    cell.digit = d;
    cell.kind = mode == modeNew ? ckGiven : ckPlayer;
    eliminate(nr, digitMask(d));
    cell.options = digitMask(d);
    return true;
}

bool removeDigit(std::uint8_t nr, std::uint8_t mode) {
    TCell& cell = cellAtNr(nr);
    const bool erasable = mode == modeNew || (mode == modePlay && cell.kind == ckPlayer);
    if (!erasable || cell.digit == 0) {
        return false;
    }
    cell.digit = 0;
    cell.kind = ckFree;
    makeOptions();
    return true;
}

bool dropOption(std::uint8_t nr, std::uint8_t d, std::uint8_t mode) {
    TCell& cell = cellAtNr(nr);
    if (mode != modePlay || cell.kind != ckFree || (cell.options & digitMask(d)) == 0 ||
        optionCount(cell.options) < 2) {
        return false;
    }
    cell.options &= allOptions ^ digitMask(d);
    return true;
}

bool restoreOption(std::uint8_t nr, std::uint8_t d, std::uint8_t mode, bool optionsShown) {
    TCell& cell = cellAtNr(nr);
    if (mode != modePlay || !optionsShown || cell.kind != ckFree ||
        (cell.options & digitMask(d)) != 0) {
        return false;
    }
    cell.options |= digitMask(d);
    return true;
}

void keepGivens() {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        TCell& cell = cellAtNr(nr);
        if (cell.kind == ckPlayer || cell.kind == ckFree) {
            cell.kind = ckFree;
            cell.digit = 0;
        }
    }
    makeOptions();
    solveState = ssFresh;
}

void keepGivensAndPlayer() {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        TCell& cell = cellAtNr(nr);
        if (cell.kind == ckFree) {
            cell.digit = 0;
        }
    }
    solveState = ssFresh;
}

std::uint8_t solveNext() {
    if (solveState == ssFresh) {
        solutionCount = 0;
    }
    solveState = solve(solveState);
    if (solveState == ssFound) {
        ++solutionCount;
    }
    return solveState;
}

}  // namespace vakkoor
