// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "analysis.h"
#include "analysis_units.h"
#include "options.h"

namespace vakkoor {

namespace {

constexpr std::uint32_t allUnits = 0x0FFFFFFE;  // bits 1..27

constexpr std::uint32_t unitBit(std::uint8_t u) {
    return std::uint32_t{1} << u;
}

// The row, column and group of a cell.
constexpr std::uint32_t unitsOf(std::uint8_t nr) {
    const CellXY c = cellXY(nr);
    return unitBit(c.y) | unitBit(static_cast<std::uint8_t>(9 + c.x)) |
           unitBit(static_cast<std::uint8_t>(18 + groupOf(nr)));
}

}  // namespace

void Analysis::copyToProbe() {
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            probeGrid[x][y] = grid[x][y].options;
        }
    }
    unreducedUnits_ = allUnits;
}

namespace {

// The positions of each digit: places[d] has bit p when unit[p] holds d.
void placesOfDigits(const Mask unit[10], Mask places[10]) {
    std::fill(places, places + 10, Mask{0});
    for (std::uint8_t p = 1; p <= 9; ++p) {
        for (unsigned digits = unit[p] & allOptions; digits != 0; digits &= digits - 1) {
            places[__builtin_ctz(digits)] |= digitMask(p);
        }
    }
}

// The options of each position: unit[p] has bit d when places[d] holds p.
void optionsOfPositions(const Mask places[10], Mask unit[10]) {
    std::fill(unit + 1, unit + 10, Mask{0});
    for (std::uint8_t d = 1; d <= 9; ++d) {
        for (unsigned positions = places[d]; positions != 0; positions &= positions - 1) {
            unit[__builtin_ctz(positions)] |= digitMask(d);
        }
    }
}

int lowestCombination(CombinationSet set) {
    const auto low = static_cast<std::uint64_t>(set);
    return low != 0 ? __builtin_ctzll(low)
                    : 64 + __builtin_ctzll(static_cast<std::uint64_t>(set >> 64));
}

// Applies the subset tests of one combination: a naked subset takes its digits from the
// positions outside, a hidden one takes the digits found outside from the positions inside.
void applyCombination(Mask places[10], Mask combination, std::uint8_t k) {
    Mask in = 0;
    Mask out = 0;
    for (std::uint8_t d = 1; d <= 9; ++d) {
        if (places[d] & combination) {
            in |= digitMask(d);
        }
        if (places[d] & ~combination) {
            out |= digitMask(d);
        }
    }
    const bool naked = digitsIn(in) == k;
    const bool hidden = digitsIn(out) == 9 - k;
    for (std::uint8_t d = 1; d <= 9; ++d) {
        if (naked && (in & digitMask(d))) {
            places[d] &= combination;
        }
        if (hidden && (out & digitMask(d))) {
            places[d] &= static_cast<Mask>(~combination);
        }
    }
}

}  // namespace

// Tries the combinations in order, each on the options that the earlier ones left.
bool Analysis::reduceUnit(std::uint8_t k) {
    const Combinations& combinations = combinationsOfSize[k];
    combiMask = combinations.of[combinations.count - 1];
    Mask places[10];
    placesOfDigits(unitBuf, places);
    CombinationSet pending = reducingCombinations(places, k);
    if (pending == 0) {
        return false;
    }
    do {
        const int i = lowestCombination(pending);
        applyCombination(places, combinations.of[i], k);
        const CombinationSet triedSoFar = (CombinationSet{2} << i) - 1;
        pending = reducingCombinations(places, k) & ~triedSoFar;
    } while (pending != 0);
    optionsOfPositions(places, unitBuf);
    return true;
}

// Reduces the nine units from firstUnit on, storing back each that changed; ends after the
// unit in which a cell is (or was already) left without options.
bool Analysis::probeSweep(std::uint8_t& emptyCell, std::uint8_t k, std::uint8_t firstUnit) {
    const auto probeAt = [this](std::uint8_t nr) -> Mask& {
        const CellXY c = cellXY(nr);
        return probeGrid[c.x][c.y];
    };
    bool changed = false;
    for (std::uint8_t u = firstUnit; u < firstUnit + 9; ++u) {
        // A unit that has not changed since it was reduced to no effect has nothing to give.
        if (!(unreducedUnits_ & unitBit(u))) {
            continue;
        }
        for (std::uint8_t i = 1; i <= 9; ++i) {
            unitBuf[i] = probeAt(memberCell(u, i));
        }
        if (reduceUnit(k)) {
            changed = true;
            for (std::uint8_t i = 1; i <= 9; ++i) {
                const std::uint8_t nr = memberCell(u, i);
                if (unitBuf[i] == 0) {
                    emptyCell = nr;
                }
                if (probeAt(nr) != unitBuf[i]) {
                    unreducedUnits_ |= unitsOf(nr);
                    probeAt(nr) = unitBuf[i];
                }
            }
        } else {
            unreducedUnits_ &= ~unitBit(u);
        }
        if (emptyCell != 0) {
            break;
        }
    }
    return changed || emptyCell != 0;
}

bool Analysis::probeRows(std::uint8_t& emptyCell, std::uint8_t k) {
    return probeSweep(emptyCell, k, 1);
}

bool Analysis::probeCols(std::uint8_t& emptyCell, std::uint8_t k) {
    return probeSweep(emptyCell, k, 10);
}

bool Analysis::probeGroups(std::uint8_t& emptyCell, std::uint8_t k) {
    return probeSweep(emptyCell, k, 19);
}

void Analysis::trialPlace(std::uint8_t x, std::uint8_t y, Mask mask) {
    unreducedUnits_ = allUnits;
    const Mask keep = allOptions ^ mask;
    const std::uint8_t g = groupOf(cellNr(x, y));
    for (std::uint8_t i = 1; i <= 9; ++i) {
        probeGrid[x][i] &= keep;
        probeGrid[i][y] &= keep;
        probeGrid[groupCellX(g, i)][groupCellY(g, i)] &= keep;
    }
}

// Places d in (x, y) on a fresh copy of the grid's options and reduces with subsets of size k
// until nothing changes; true when some cell is left without options.
// The units whose options on the grid a reduction of size k would change.
std::uint32_t Analysis::reducibleUnits(std::uint8_t k) {
    std::uint32_t units = 0;
    for (std::uint8_t u = 1; u <= 27; ++u) {
        loadUnit(u);
        if (reduceUnit(k)) {
            units |= unitBit(u);
        }
    }
    return units;
}

bool Analysis::trialFails(std::uint8_t x, std::uint8_t y, std::uint8_t d, std::uint8_t k,
                          std::uint8_t& emptyCell, std::uint32_t reducible) {
    copyToProbe();
    trialPlace(x, y, digitMask(d));
    probeGrid[x][y] = digitMask(d);
    // A unit that the trial left as it is on the grid reduces as it does there.
    unreducedUnits_ = reducible;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const CellXY c = cellXY(nr);
        if (probeGrid[c.x][c.y] != grid[c.x][c.y].options) {
            unreducedUnits_ |= unitsOf(nr);
        }
    }
    bool changed = true;
    while (changed && emptyCell == 0) {
        changed = probeRows(emptyCell, k) || probeCols(emptyCell, k) || probeGroups(emptyCell, k);
    }
    return emptyCell != 0;
}

// Crosses out what the failed trial removed outside the probed cell, draws the trial digit and
// frames the cell left without options.
void Analysis::showFailedTrial(std::uint8_t probed, std::uint8_t d, std::uint8_t emptyCell) {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (nr == probed) {
            continue;
        }
        const CellXY c = cellXY(nr);
        const Mask removed = grid[c.x][c.y].options ^ probeGrid[c.x][c.y];
        for (std::uint8_t digit = 1; digit <= 9; ++digit) {
            if (removed & digitMask(digit)) {
                show().crossOption(nr, digit);
            }
        }
    }
    show().redDigit(probed, d);
    show().frameCell(emptyCell, rgbRed);
}

bool Analysis::probeStep() {
    std::uint8_t emptyCell = 0;
    for (std::uint8_t k = 1; k <= 4; ++k) {
        const std::uint32_t reducible = reducibleUnits(k);
        for (std::uint8_t n = 1; n <= 81; ++n) {
            const CellXY c = cellXY(n);
            const Mask options = grid[c.x][c.y].options;
            if (optionCount(options) <= 1) {
                continue;
            }
            for (std::uint8_t d = 1; d <= 9; ++d) {
                if (!(options & digitMask(d)) ||
                    !trialFails(c.x, c.y, d, k, emptyCell, reducible)) {
                    continue;
                }
                report(StepRule::probe, k);
                showFailedTrial(n, d, emptyCell);
                show().setMessage("kolom " + std::to_string(c.x) + " rij " + std::to_string(c.y) +
                                  " optie " + std::to_string(d) + " --> nul optie veld" +
                                  stepTrailer);
                waitStep();
                show().setMessage(stepTrailer);
                grid[c.x][c.y].options &= allOptions ^ digitMask(d);
                show().paintBoard();
                waitStep();
                return true;
            }
        }
    }
    return false;
}

}  // namespace vakkoor
