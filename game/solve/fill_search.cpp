// SPDX-License-Identifier: GPL-3.0-or-later
#include "fill_search.h"

#include <algorithm>
#include <cstddef>

#include "band_search.h"
#include "board.h"
#include "cell_bits.h"
#include "unit_matching.h"

namespace vakkoor {

namespace {

// The bit of a digit, and nothing for a digit outside 1..9, which blocks no other.
constexpr Mask digitBit(int d) {
    return d >= 1 && d <= 9 ? digitMask(static_cast<unsigned>(d)) : Mask{0};
}

// The digits from lowest to 9.
constexpr Mask digitsFrom(int lowest) {
    if (lowest > 9) {
        return 0;
    }
    return lowest <= 1 ? allOptions : static_cast<Mask>(allOptions & ~((1u << lowest) - 1));
}

// A node of the search: what is still possible where.
struct Grid {
    // can[d - 1]: the undecided open cells that may still take d, and the decided ones holding d.
    CellBits can[9];
    // Open cells whose digit has not yet been taken out of their units.
    CellBits undecided;
    // stale[d - 1]: bit u set when the places of d in unit u changed since they were last
    // looked at for a hidden single.
    std::uint32_t stale[9];
};

// The fillings a walk in cell order met, in that order.
struct MetInOrder {
    Filling fillings[2];
    int count = 0;
};

// Where the search tree splits least: the undecided cell with the fewest digits left, or a digit
// with fewer places left in a unit that must hold it. Among cells with two digits, the one that
// sees the most undecided cells, whose choice settles the most.
struct Branch {
    int cell = -1;  // branch over the digits of this cell
    int digit = 0;  // or over the places of this digit
    CellBits places = 0;
};

// How many dead ends a walk in cell order may meet before a search that first counts takes over:
// on sparse and many-solution boards 16 to 256 gave the same time.
constexpr int walkDeadEnds = 64;

class Search {
  public:
    explicit Search(const FillProblem& problem);

    // The grid before any deduction: open cells lose the placed digits of their units.
    Grid start() const;
    // Deduces until nothing changes; false when the grid holds no filling.
    bool propagate(Grid& grid) const;
    // The number of fillings below a propagated grid, up to limit; the first one found goes
    // to first.
    int count(const Grid& grid, int limit, Filling& first) const;
    // The first filling in cell order below a propagated grid that holds the filling witness.
    Filling firstInOrder(Grid grid, Filling witness) const;
    // The first fillings in cell order below a propagated grid, up to limit (1 or 2), by a plain
    // walk in cell order; false when the walk met more than deadEnds dead ends, and then met
    // holds those it met before, the first of them still the first in order.
    bool walkInOrder(const Grid& grid, int limit, int deadEnds, MetInOrder& met) const;

  private:
    // Walks as walkInOrder does, trying the digits of the first undecided cell in order and so
    // on down, backing up from each dead end; false once deadEndsLeft runs out.
    bool walkOn(const Grid& grid, int limit, int& deadEndsLeft, MetInOrder& met) const;
    bool nakedSingles(Grid& grid, bool& changed) const;
    bool hiddenSingles(Grid& grid, bool& changed) const;
    bool applyBound(Grid& grid, bool& changed) const;
    bool digitsFitUnits(const Grid& grid) const;
    Filling fillingOf(const Grid& grid) const;
    Branch branch(const Grid& grid) const;
    // The grid's candidates per band, with the placed digits standing in their words.
    BandCandidates bandsOf(const Grid& grid) const;

    const FillProblem& problem_;
    // Units whose placed digits are 1..9 and distinct: only there must every digit appear.
    bool complete_[unitCount + 1];  // [u]; 0 is unused
    bool allComplete_ = true;
    Mask placedIn_[unitCount + 1] = {};
    // needing_[d - 1]: bit u set for the complete units without a placed d.
    std::uint32_t needing_[9] = {};
    // placedWith_[d - 1]: the cells not open that hold d.
    CellBits placedWith_[9] = {};
    // Every unit must hold every digit and no bound applies: the band search counts.
    bool bandsCount_ = false;
};

constexpr std::uint32_t unitsOf(int c) {
    return unitBit(rowUnit(c)) | unitBit(colUnit(c)) | unitBit(groupUnit(c));
}

struct UnitTables {
    std::uint32_t units[81];      // the row, column and group of a cell
    std::uint32_t peerUnits[81];  // every unit that holds a peer of a cell
};

constexpr UnitTables makeUnitTables() {
    UnitTables t{};
    for (int c = 0; c < 81; ++c) {
        t.units[c] = unitsOf(c);
        for (int p = 0; p < 81; ++p) {
            if ((cellGeometry.peers[c] & cellBit(p)) != 0) {
                t.peerUnits[c] |= unitsOf(p);
            }
        }
    }
    return t;
}

constexpr UnitTables unitTables = makeUnitTables();

Mask digitsOf(const Grid& grid, int c) {
    Mask digits = 0;
    for (int d = 1; d <= 9; ++d) {
        if ((grid.can[d - 1] & cellBit(c)) != 0) {
            digits |= digitBit(d);
        }
    }
    return digits;
}

void decide(Grid& grid, int c, int d) {
    const CellBits bit = cellBit(c);
    grid.undecided &= ~bit;
    for (int other = 0; other < 9; ++other) {
        if ((grid.can[other] & bit) != 0) {
            grid.can[other] &= ~bit;
            grid.stale[other] |= unitTables.units[c];
        }
    }
    const CellBits taken = grid.can[d - 1] & cellGeometry.peers[c];
    grid.can[d - 1] = (grid.can[d - 1] & ~taken) | bit;
    if (taken != 0) {
        grid.stale[d - 1] |= unitTables.peerUnits[c];
    }
}

// Keeps only the digits of allowed for cell c.
void restrict(Grid& grid, int c, Mask allowed) {
    for (int d = 1; d <= 9; ++d) {
        if ((allowed & digitBit(d)) == 0) {
            grid.can[d - 1] &= ~cellBit(c);
            grid.stale[d - 1] |= unitsOf(c);
        }
    }
}

Search::Search(const FillProblem& problem) : problem_(problem) {
    for (int u = 1; u <= unitCount; ++u) {
        complete_[u] = true;
        forEachCell(cellGeometry.unit[u], [&](int c) {
            if (problem.open[c]) {
                return;
            }
            const Mask bit = digitBit(problem.placed[c]);
            if (bit == 0 || (placedIn_[u] & bit) != 0) {
                complete_[u] = false;
            }
            placedIn_[u] |= bit;
        });
        allComplete_ = allComplete_ && complete_[u];
        for (int d = 1; d <= 9; ++d) {
            if (complete_[u] && (placedIn_[u] & digitBit(d)) == 0) {
                needing_[d - 1] |= 1u << u;
            }
        }
    }
    for (int c = 0; c < 81; ++c) {
        if (!problem.open[c] && digitBit(problem.placed[c]) != 0) {
            placedWith_[problem.placed[c] - 1] |= cellBit(c);
        }
    }
    bandsCount_ = allComplete_ && problem.boundCells.empty();
}

Grid Search::start() const {
    Grid grid{};
    CellBits blocked[9] = {};
    for (int c = 0; c < 81; ++c) {
        if (problem_.open[c]) {
            grid.undecided |= cellBit(c);
        } else if (digitBit(problem_.placed[c]) != 0) {
            blocked[problem_.placed[c] - 1] |= cellGeometry.peers[c];
        }
    }
    for (int c = 0; c < 81; ++c) {
        for (unsigned digits = problem_.barred[c] & allOptions; problem_.open[c] && digits != 0;
             digits &= digits - 1) {
            blocked[lowestBit(digits) - 1] |= cellBit(c);
        }
    }
    for (int d = 0; d < 9; ++d) {
        grid.can[d] = grid.undecided & ~blocked[d];
        grid.stale[d] = allUnits;
    }
    return grid;
}

bool Search::nakedSingles(Grid& grid, bool& changed) const {
    CellBits once = 0;
    CellBits twice = 0;
    for (const CellBits cells : grid.can) {
        twice |= once & cells;
        once |= cells;
    }
    if ((grid.undecided & ~once) != 0) {
        return false;
    }
    const CellBits singles = grid.undecided & ~twice;
    bool ok = true;
    forEachCell(singles, [&](int c) {
        const Mask digits = digitsOf(grid, c);
        if (digits == 0) {
            ok = false;  // a single decided before it in this round took its digit
            return;
        }
        decide(grid, c, lowestBit(digits));
    });
    changed = changed || singles != 0;
    return ok;
}

bool Search::hiddenSingles(Grid& grid, bool& changed) const {
    for (int d = 1; d <= 9; ++d) {
        std::uint32_t units = grid.stale[d - 1] & needing_[d - 1];
        grid.stale[d - 1] = 0;
        for (; units != 0; units &= units - 1) {
            const int u = lowestBit(units);
            const CellBits places = grid.can[d - 1] & cellGeometry.unit[u];
            if (places == 0) {
                return false;
            }
            if (atMostOneCell(places) && (places & grid.undecided) != 0) {
                decide(grid, lowestCell(places), d);
                changed = true;
            }
        }
    }
    return true;
}

// Keeps the bound cells above the bound: at the first bound cell not yet equal to its bound
// digit, with all before it equal, only the digits that keep the filling above remain.
bool Search::applyBound(Grid& grid, bool& changed) const {
    const std::size_t length = problem_.boundCells.size();
    for (std::size_t i = 0; i < length; ++i) {
        const int c = problem_.boundCells[i];
        const int bound = problem_.boundDigits[i];
        const Mask allowed = digitsFrom(i + 1 == length ? bound + 1 : bound);
        const Mask digits = digitsOf(grid, c);
        if ((digits & allowed) == 0) {
            return false;
        }
        if ((digits & allowed) != digits) {
            restrict(grid, c, allowed);
            changed = true;
            return true;
        }
        if (digits != digitBit(bound)) {
            return true;
        }
    }
    return true;
}

// Where fixed digits repeat, singles miss that a digit can run out of room: each unit still
// needing it must find a place in a different unit of every other kind.
bool Search::digitsFitUnits(const Grid& grid) const {
    for (int d = 1; d <= 9; ++d) {
        std::uint16_t reach[3][3][9] = {};  // [from kind][to kind][unit]
        forEachCell(grid.can[d - 1] & grid.undecided, [&](int c) {
            const int unitOf[3] = {rowOfCell(c), colOfCell(c), groupOfCell(c)};
            for (int from = 0; from < 3; ++from) {
                for (int to = 0; to < 3; ++to) {
                    reach[from][to][unitOf[from]] |= static_cast<std::uint16_t>(1u << unitOf[to]);
                }
            }
        });
        for (int from = 0; from < 3; ++from) {
            std::uint16_t needing = 0;
            for (int i = 0; i < 9; ++i) {
                const int u = 1 + 9 * from + i;
                const bool holds = (placedIn_[u] & digitBit(d)) != 0 ||
                                   (grid.can[d - 1] & ~grid.undecided & cellGeometry.unit[u]) != 0;
                if (complete_[u] && !holds) {
                    needing = static_cast<std::uint16_t>(needing | (1u << i));
                }
            }
            for (int to = 0; to < 3; ++to) {
                if (to != from && !everyUnitMatched(reach[from][to], needing)) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool Search::propagate(Grid& grid) const {
    for (;;) {
        bool changed = false;
        if (!nakedSingles(grid, changed)) {
            return false;
        }
        if (changed) {
            continue;
        }
        if (!hiddenSingles(grid, changed)) {
            return false;
        }
        if (changed) {
            continue;
        }
        if (!applyBound(grid, changed)) {
            return false;
        }
        if (!changed) {
            return allComplete_ || digitsFitUnits(grid);
        }
    }
}

Filling Search::fillingOf(const Grid& grid) const {
    Filling filling = problem_.placed;
    for (int c = 0; c < 81; ++c) {
        if (problem_.open[c]) {
            filling[c] = static_cast<std::uint8_t>(lowestBit(digitsOf(grid, c)));
        }
    }
    return filling;
}

Branch Search::branch(const Grid& grid) const {
    CellBits once = 0;
    CellBits twice = 0;
    CellBits thrice = 0;
    for (const CellBits cells : grid.can) {
        thrice |= twice & cells;
        twice |= once & cells;
        once |= cells;
    }
    Branch best;
    const CellBits pairs = grid.undecided & ~thrice;
    if (pairs != 0) {
        int mostSeen = -1;
        forEachCell(pairs, [&](int c) {
            const int seen = cellCount(grid.undecided & cellGeometry.peers[c]);
            if (seen > mostSeen) {
                mostSeen = seen;
                best.cell = c;
            }
        });
        return best;
    }
    int fewest = 10;
    forEachCell(grid.undecided, [&](int c) {
        const int options = bitCount(digitsOf(grid, c));
        if (options < fewest) {
            fewest = options;
            best.cell = c;
        }
    });
    for (int d = 1; d <= 9 && fewest > 2; ++d) {
        for (std::uint32_t units = needing_[d - 1]; units != 0; units &= units - 1) {
            const CellBits places = grid.can[d - 1] & cellGeometry.unit[lowestBit(units)];
            const int n = cellCount(places);
            if (n < fewest && (places & ~grid.undecided) == 0) {
                fewest = n;
                best = Branch{-1, d, places};
            }
        }
    }
    return best;
}

BandCandidates Search::bandsOf(const Grid& grid) const {
    BandCandidates bands;
    for (int d = 0; d < 9; ++d) {
        const CellBits cells = grid.can[d] | placedWith_[d];
        for (int b = 0; b < 3; ++b) {
            bands.word[3 * d + b] =
                static_cast<std::uint32_t>(cells >> (bandCells * b)) & wholeBand;
        }
    }
    for (int b = 0; b < 3; ++b) {
        bands.open[b] = static_cast<std::uint32_t>(grid.undecided >> (bandCells * b)) & wholeBand;
    }
    return bands;
}

int Search::count(const Grid& grid, int limit, Filling& first) const {
    if (bandsCount_) {
        return countBandFillings(bandsOf(grid), limit, first);
    }
    if (grid.undecided == 0) {
        first = fillingOf(grid);
        return 1;
    }
    const Branch split = branch(grid);
    int found = 0;
    Filling ignored;
    auto tryChoice = [&](int c, int d) {
        Grid child = grid;
        decide(child, c, d);
        if (propagate(child)) {
            found += count(child, limit - found, found == 0 ? first : ignored);
        }
    };
    if (split.cell >= 0) {
        for (unsigned rest = digitsOf(grid, split.cell); rest != 0 && found < limit;
             rest &= rest - 1) {
            tryChoice(split.cell, lowestBit(rest));
        }
    } else {
        for (CellBits rest = split.places; rest != 0 && found < limit; rest &= rest - 1) {
            tryChoice(lowestCell(rest), split.digit);
        }
    }
    return found;
}

bool Search::walkOn(const Grid& grid, int limit, int& deadEndsLeft, MetInOrder& met) const {
    if (grid.undecided == 0) {
        met.fillings[met.count++] = fillingOf(grid);
        return true;
    }
    const int c = lowestCell(grid.undecided);
    for (unsigned rest = digitsOf(grid, c); rest != 0 && met.count < limit; rest &= rest - 1) {
        Grid child = grid;
        decide(child, c, lowestBit(rest));
        const int before = met.count;
        if (propagate(child) && !walkOn(child, limit, deadEndsLeft, met)) {
            return false;
        }
        if (met.count == before && --deadEndsLeft < 0) {
            return false;
        }
    }
    return true;
}

bool Search::walkInOrder(const Grid& grid, int limit, int deadEnds, MetInOrder& met) const {
    met.count = 0;
    return walkOn(grid, limit, deadEnds, met);
}

// Walks down the open cells in order; at each, every digit below the witness's is tried by a
// search in any order, which only decides whether a filling lies below it.
Filling Search::firstInOrder(Grid grid, Filling witness) const {
    while (grid.undecided != 0) {
        const int c = lowestCell(grid.undecided);
        for (unsigned rest = digitsOf(grid, c); rest != 0; rest &= rest - 1) {
            const int d = lowestBit(rest);
            Grid child = grid;
            decide(child, c, d);
            if (d == witness[c]) {
                propagate(child);  // cannot fail: the witness lies below
                grid = child;
                break;
            }
            Filling below;
            if (propagate(child) && count(child, 1, below) == 1) {
                grid = child;
                witness = below;
                break;
            }
        }
    }
    return fillingOf(grid);
}

// Fewer givens never leave a single solution; there a walk in cell order meets the first two
// fillings with few dead ends, where a count in any order meets many.
constexpr int fewestGivensOfOneSolution = 17;

// The number of fillings up to two; the first one found goes to first.
int countUpToTwo(const FillProblem& problem, Filling& first) {
    if (problem.boundCells.empty()) {
        if (const std::optional<BandCandidates> bands =
                bandCandidatesOf(problem.placed, problem.open, problem.barred)) {
            return countBandFillings(*bands, 2, first);
        }
    }
    const Search search(problem);
    Grid grid = search.start();
    return search.propagate(grid) ? search.count(grid, 2, first) : 0;
}

}  // namespace

FirstFilling firstFillingAndWhetherAlone(const FillProblem& problem) {
    if (std::count(problem.open.begin(), problem.open.end(), false) < fewestGivensOfOneSolution) {
        const Search search(problem);
        Grid grid = search.start();
        if (!search.propagate(grid)) {
            return {};
        }
        MetInOrder met;
        if (search.walkInOrder(grid, 2, walkDeadEnds, met)) {
            if (met.count == 0) {
                return {};
            }
            if (met.count == 1) {
                return {met.fillings[0], true, std::nullopt};
            }
            return {met.fillings[0], false, met.fillings[1]};
        }
    }
    Filling first;
    const int found = countUpToTwo(problem, first);
    if (found == 0) {
        return {};
    }
    // A lone filling is the first in any order.
    if (found == 1) {
        return {first, true, std::nullopt};
    }
    const Search search(problem);
    Grid grid = search.start();
    search.propagate(grid);  // cannot fail: fillings lie below
    // Where fillings abound, a plain walk in cell order seldom meets a dead end and finds the
    // first at once, and often the next one soon after; the first it meets is the first in order
    // even when it is cut short later.
    MetInOrder met;
    search.walkInOrder(grid, 2, walkDeadEnds, met);
    if (met.count == 2) {
        return {met.fillings[0], false, met.fillings[1]};
    }
    if (met.count == 1) {
        return {met.fillings[0], false, std::nullopt};
    }
    return {search.firstInOrder(grid, first), false, std::nullopt};
}

std::optional<Filling> firstFilling(const FillProblem& problem) {
    return firstFillingAndWhetherAlone(problem).filling;
}

}  // namespace vakkoor
