// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstring>

#include "analysis.h"
#include "analysis_units.h"
#include "cell_bits.h"
#include "options.h"

namespace vakkoor {

namespace {

constexpr bool sameUnit(std::uint8_t a, std::uint8_t b) {
    return cellXY(a).x == cellXY(b).x || cellXY(a).y == cellXY(b).y || groupOf(a) == groupOf(b);
}

constexpr std::uint8_t noView = 0xFF;

// How placing a digit in a cell changes a unit, which is all that a trial's first reduction of
// the unit depends on. A unit holding the cell loses the digit everywhere but in the cell,
// which keeps only the digit: views 0..8 by the cell's position. Any other unit loses the digit
// in the positions it shares with the cell's units: one view for each such set of positions.
struct TrialViews {
    std::uint8_t view[28][82];  // [u][nr]; noView for a unit the cell does not see
    Mask seen[28][82];          // [u][nr]: the positions of u that the cell sees
};

constexpr TrialViews makeTrialViews() {
    TrialViews views{};
    for (std::uint8_t u = 1; u <= 27; ++u) {
        Mask seenSets[trialViewCount] = {};
        int seenCount = 9;
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            Mask seen = 0;
            std::uint8_t position = 0;
            for (std::uint8_t p = 1; p <= 9; ++p) {
                if (boardGeometry.member[u][p] == nr) {
                    position = p;
                }
                if (sameUnit(boardGeometry.member[u][p], nr)) {
                    seen = static_cast<Mask>(seen | digitMask(p));
                }
            }
            views.seen[u][nr] = seen;
            views.view[u][nr] = noView;
            if (position != 0) {
                views.view[u][nr] = static_cast<std::uint8_t>(position - 1);
            } else if (seen != 0) {
                int v = 9;
                while (v < seenCount && seenSets[v] != seen) {
                    ++v;
                }
                if (v == seenCount) {
                    seenSets[seenCount++] = seen;
                }
                views.view[u][nr] = static_cast<std::uint8_t>(v);
            }
        }
    }
    return views;
}

inline constexpr TrialViews trialViews = makeTrialViews();

}  // namespace

void Probe::copyToProbe() {
    for (auto& unit : probePlaces_) {
        std::fill(std::begin(unit), std::end(unit), Mask{0});
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const CellPlace& place = boardGeometry.place[nr];
        probeGrid[place.xy.x][place.xy.y] = 0;
        storeProbeOptions(nr, context_.grid[place.xy.x][place.xy.y].options);
    }
    unreducedUnits_ = allUnits;
}

// Keeps the places of the digits in the cell's three units in step with its options.
void Probe::storeProbeOptions(std::uint8_t nr, Mask options) {
    const CellPlace& place = boardGeometry.place[nr];
    Mask& cell = probeGrid[place.xy.x][place.xy.y];
    for (unsigned changed = (cell ^ options) & allOptions; changed != 0; changed &= changed - 1) {
        const int d = lowestBit(changed);
        for (int i = 0; i < 3; ++i) {
            probePlaces_[place.unit[i]][d] ^= digitMask(place.position[i]);
        }
    }
    cell = options;
}

// Takes from the probe what the reduction of unit u to places removed, and marks the units of
// every cell that changed; the positions left without options.
Mask Probe::storeReducedUnit(std::uint8_t u, const Mask places[10]) {
    unsigned changedPositions = 0;
    unsigned heldPositions = 0;
    for (std::uint8_t d = 1; d <= 9; ++d) {
        heldPositions |= places[d];
        unsigned removed = probePlaces_[u][d] & ~places[d];
        changedPositions |= removed;
        for (; removed != 0; removed &= removed - 1) {
            const CellPlace& place =
                boardGeometry.place[memberCell(u, static_cast<std::uint8_t>(lowestBit(removed)))];
            probeGrid[place.xy.x][place.xy.y] &= static_cast<Mask>(~digitMask(d));
            for (int i = 0; i < 3; ++i) {
                probePlaces_[place.unit[i]][d] &= static_cast<Mask>(~digitMask(place.position[i]));
            }
        }
    }
    for (; changedPositions != 0; changedPositions &= changedPositions - 1) {
        const auto p = static_cast<std::uint8_t>(lowestBit(changedPositions));
        unreducedUnits_ |= boardGeometry.place[memberCell(u, p)].units;
    }
    return static_cast<Mask>(allPositions & ~heldPositions);
}

// Reduces the nine units from firstUnit on, storing back each that changed; ends after the
// unit in which a cell is (or was already) left without options.
bool Probe::probeSweep(std::uint8_t& emptyCell, std::uint8_t k, std::uint8_t firstUnit) {
    bool changed = false;
    for (std::uint8_t u = firstUnit; u < firstUnit + 9; ++u) {
        // A unit that has not changed since it was reduced to no effect has nothing to give.
        if (!(unreducedUnits_ & unitBit(u))) {
            continue;
        }
        Mask places[10];
        std::copy(std::begin(probePlaces_[u]), std::end(probePlaces_[u]), places);
        const Reduction reduction = reducePlaces(places, k);
        if (reduction != Reduction::none) {
            changed = true;
            const Mask empty = storeReducedUnit(u, places);
            if (empty != 0) {
                emptyCell = memberCell(u, static_cast<std::uint8_t>(31 - __builtin_clz(empty)));
            }
            if (reduction == Reduction::atRest) {
                unreducedUnits_ &= ~unitBit(u);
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

bool Probe::probeRows(std::uint8_t& emptyCell, std::uint8_t k) {
    return probeSweep(emptyCell, k, 1);
}

bool Probe::probeCols(std::uint8_t& emptyCell, std::uint8_t k) {
    return probeSweep(emptyCell, k, 10);
}

bool Probe::probeGroups(std::uint8_t& emptyCell, std::uint8_t k) {
    return probeSweep(emptyCell, k, 19);
}

void Probe::trialPlace(std::uint8_t x, std::uint8_t y, Mask mask) {
    unreducedUnits_ = allUnits;
    const Mask keep = allOptions ^ mask;
    for (const std::uint8_t u : boardGeometry.place[cellNr(x, y)].unit) {
        // Only the cells that hold one of the digits change.
        unsigned holding = 0;
        for (unsigned digits = mask & allOptions; digits != 0; digits &= digits - 1) {
            holding |= probePlaces_[u][lowestBit(digits)];
        }
        for (; holding != 0; holding &= holding - 1) {
            const std::uint8_t nr = memberCell(u, static_cast<std::uint8_t>(lowestBit(holding)));
            const CellPlace& place = boardGeometry.place[nr];
            storeProbeOptions(nr, probeGrid[place.xy.x][place.xy.y] & keep);
        }
    }
}

// The units whose options on the grid a reduction of size k would change.
std::uint32_t Probe::reducibleUnits(std::uint8_t k) {
    std::uint32_t units = 0;
    for (std::uint8_t u = 1; u <= 27; ++u) {
        Mask places[10];
        std::copy(std::begin(gridPlaces_[u]), std::end(gridPlaces_[u]), places);
        if (reducePlaces(places, k) != Reduction::none) {
            units |= unitBit(u);
        }
    }
    return units;
}

// Whether unit u, as placing d in cell nr leaves it, reduces with subsets of size k; known
// after the first trial that leaves it so.
bool Probe::trialStartReduces(std::uint8_t u, std::uint8_t nr, std::uint8_t d, std::uint8_t k) {
    const std::uint8_t view = trialViews.view[u][nr];
    std::uint8_t& sizes = trialStarts_[u][d][view];
    const int shift = 2 * (k - 1);
    auto known = static_cast<std::uint8_t>((sizes >> shift) & 3);
    if (known == startUnknown) {
        Mask places[10];
        std::copy(std::begin(gridPlaces_[u]), std::end(gridPlaces_[u]), places);
        if (view < 9) {
            const Mask cell = digitMask(static_cast<std::uint8_t>(view + 1));
            for (Mask& positions : places) {
                positions &= static_cast<Mask>(~cell);
            }
            places[d] = cell;
        } else {
            places[d] &= static_cast<Mask>(~trialViews.seen[u][nr]);
        }
        known = reducePlaces(places, k) == Reduction::none ? startAtRest : startReducing;
        sizes = static_cast<std::uint8_t>(sizes | known << shift);
    }
    return known == startReducing;
}

// Places d in (x, y), which has other options too, on a fresh copy of the grid's options and
// reduces with subsets of size k until nothing changes; true when some cell is left without
// options.
bool Probe::trialFails(std::uint8_t x, std::uint8_t y, std::uint8_t d, std::uint8_t k,
                       std::uint8_t& emptyCell, std::uint32_t reducible) {
    std::copy(&gridOptions_[0][0], &gridOptions_[0][0] + 100, &probeGrid[0][0]);
    std::copy(&gridPlaces_[0][0], &gridPlaces_[0][0] + 280, &probePlaces_[0][0]);
    trialPlace(x, y, digitMask(d));
    const std::uint8_t nr = cellNr(x, y);
    storeProbeOptions(nr, digitMask(d));
    // The trial changed the cell itself and the cells of its units that could hold d. A unit
    // that it left as it is on the grid reduces as it does there; one that it changed waits
    // until a cell of it changes again when it starts at rest.
    std::uint32_t changedUnits = 0;
    const CellPlace& place = boardGeometry.place[nr];
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t u = place.unit[i];
        for (unsigned holding = gridPlaces_[u][d]; holding != 0; holding &= holding - 1) {
            changedUnits |= boardGeometry.place[memberCell(u, lowestBit(holding))].units;
        }
    }
    unreducedUnits_ = reducible & ~changedUnits;
    for (std::uint32_t units = changedUnits; units != 0; units &= units - 1) {
        const auto u = static_cast<std::uint8_t>(lowestBit(units));
        if (trialStartReduces(u, nr, d, k)) {
            unreducedUnits_ |= unitBit(u);
        }
    }
    bool changed = true;
    while (changed && emptyCell == 0) {
        changed = probeRows(emptyCell, k) || probeCols(emptyCell, k) || probeGroups(emptyCell, k);
    }
    return emptyCell != 0;
}

// The step of a failed trial: it crosses out what the trial removed outside the probed cell,
// draws the trial digit and frames the cell left without options; it removes the digit.
void Probe::describeFailedTrial(std::uint8_t k, std::uint8_t probed, std::uint8_t d,
                                std::uint8_t emptyCell) {
    AnalysisStep& step = context_.step;
    step.clear();
    step.rule = StepRule::probe;
    step.size = k;
    step.cell = probed;
    step.digit = d;
    step.emptyCell = emptyCell;
    step.removes[probed] = digitMask(d);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (nr == probed) {
            continue;
        }
        const CellXY c = cellXY(nr);
        const Mask removed = context_.grid[c.x][c.y].options ^ probeGrid[c.x][c.y];
        for (std::uint8_t digit = 1; digit <= 9; ++digit) {
            if (removed & digitMask(digit)) {
                step.marks.push_back({StepMark::Kind::crossedOption, nr, digit, 0});
            }
        }
    }
    step.marks.push_back({StepMark::Kind::redDigit, probed, d, 0});
    step.marks.push_back({StepMark::Kind::framedCell, emptyCell, 0, rgbRed});
}

bool Probe::probeStep() {
    std::uint8_t emptyCell = 0;
    // Every trial starts from the grid's options and their places.
    copyToProbe();
    std::copy(&probeGrid[0][0], &probeGrid[0][0] + 100, &gridOptions_[0][0]);
    std::copy(&probePlaces_[0][0], &probePlaces_[0][0] + 280, &gridPlaces_[0][0]);
    // What the trials of earlier probes learnt of a unit holds while the unit is as it was.
    for (std::uint8_t u = 1; u <= 27; ++u) {
        if (!std::equal(std::begin(gridPlaces_[u]), std::end(gridPlaces_[u]),
                        trialStartPlaces_[u])) {
            std::copy(std::begin(gridPlaces_[u]), std::end(gridPlaces_[u]), trialStartPlaces_[u]);
            std::fill(&trialStarts_[u][0][0], &trialStarts_[u][0][0] + sizeof trialStarts_[u],
                      std::uint8_t{0});
        }
    }
    for (std::uint8_t k = 1; k <= 4; ++k) {
        const std::uint32_t reducible = reducibleUnits(k);
        for (std::uint8_t n = 1; n <= 81; ++n) {
            const CellXY c = cellXY(n);
            const Mask options = context_.grid[c.x][c.y].options;
            if (optionCount(options) <= 1) {
                continue;
            }
            for (std::uint8_t d = 1; d <= 9; ++d) {
                if (!(options & digitMask(d)) ||
                    !trialFails(c.x, c.y, d, k, emptyCell, reducible)) {
                    continue;
                }
                describeFailedTrial(k, n, d, emptyCell);
                return true;
            }
        }
    }
    return false;
}

void Probe::reset() {
    // Whole tables at once: filled row by row, they took a tenth of solving a file of puzzles.
    std::memset(probeGrid, 0, sizeof probeGrid);
    std::memset(probePlaces_, 0, sizeof probePlaces_);
    std::memset(gridOptions_, 0, sizeof gridOptions_);
    std::memset(gridPlaces_, 0, sizeof gridPlaces_);
    std::memset(trialStarts_, 0, sizeof trialStarts_);
    std::memset(trialStartPlaces_, 0, sizeof trialStartPlaces_);
    unreducedUnits_ = 0;
}

}  // namespace vakkoor
