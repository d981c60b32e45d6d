#include <array>
#include <vector>

#include "analysis.h"
#include "options.h"

namespace vakkoor {

void Analysis::copyToProbe() {
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            probeGrid[x][y] = grid[x][y].options;
        }
    }
}

namespace {

// The combinations of each size 1..4 in enumeration order, listed once: the probe runs through
// them for every unit of every trial.
const std::vector<Mask>& combinationsOfSize(std::uint8_t k) {
    static const std::array<std::vector<Mask>, 5> lists = [] {
        std::array<std::vector<Mask>, 5> all;
        CellGrid none{};
        Analysis enumeration(none);
        for (std::uint8_t size = 1; size <= 4; ++size) {
            enumeration.firstCombination(size);
            do {
                all[size].push_back(enumeration.combiMask);
            } while (enumeration.nextCombination(size));
        }
        return all;
    }();
    return lists[k];
}

}  // namespace

bool Analysis::reduceUnit(std::uint8_t k) {
    Mask removed = 0;
    for (const Mask combination : combinationsOfSize(k)) {
        combiMask = combination;
        Mask in = 0;
        Mask out = 0;
        for (std::uint8_t p = 1; p <= 9; ++p) {
            if (combination & digitMask(p)) {
                in |= unitBuf[p];
            } else {
                out |= unitBuf[p];
            }
        }
        if (optionCount(in) == k) {
            for (std::uint8_t p = 1; p <= 9; ++p) {
                if (!(combination & digitMask(p))) {
                    removed |= unitBuf[p] & in;
                    unitBuf[p] &= allOptions ^ in;
                }
            }
        }
        if (optionCount(out) == 9 - k) {
            for (std::uint8_t p = 1; p <= 9; ++p) {
                if (combination & digitMask(p)) {
                    removed |= unitBuf[p] & out;
                    unitBuf[p] &= allOptions ^ out;
                }
            }
        }
    }
    return removed != 0;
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
                probeAt(nr) = unitBuf[i];
            }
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
bool Analysis::trialFails(std::uint8_t x, std::uint8_t y, std::uint8_t d, std::uint8_t k,
                          std::uint8_t& emptyCell) {
    copyToProbe();
    trialPlace(x, y, digitMask(d));
    probeGrid[x][y] = digitMask(d);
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
        for (std::uint8_t n = 1; n <= 81; ++n) {
            const CellXY c = cellXY(n);
            const Mask options = grid[c.x][c.y].options;
            if (optionCount(options) <= 1) {
                continue;
            }
            for (std::uint8_t d = 1; d <= 9; ++d) {
                if (!(options & digitMask(d)) || !trialFails(c.x, c.y, d, k, emptyCell)) {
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
