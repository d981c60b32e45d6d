#include "fill_search.h"

#include <cstddef>

#include "board.h"

namespace vakkoor {

namespace {

constexpr Mask allDigits = 0x3FE;
constexpr int unitCount = 27;
constexpr int peerCount = 20;

// The bit of a digit, and nothing for a digit outside 1..9, which blocks no other.
constexpr Mask digitBit(std::uint8_t d) {
    return d >= 1 && d <= 9 ? static_cast<Mask>(1u << d) : Mask{0};
}

// The digits from lowest to 9.
constexpr Mask digitsFrom(int lowest) {
    if (lowest > 9) {
        return 0;
    }
    return lowest <= 1 ? allDigits : static_cast<Mask>(allDigits & ~((1u << lowest) - 1));
}

std::uint8_t digitOf(Mask single) {
    return static_cast<std::uint8_t>(__builtin_ctz(single));
}
bool isSingle(Mask m) {
    return m != 0 && (m & (m - 1)) == 0;
}

struct Geometry {
    std::uint8_t unitCells[unitCount][9];  // rows 0..8, columns 9..17, groups 18..26
    std::uint8_t peers[81][peerCount];     // the other cells of a cell's row, column and group
};

constexpr Geometry makeGeometry() {
    Geometry g{};
    for (int i = 0; i < 9; ++i) {
        for (int k = 0; k < 9; ++k) {
            g.unitCells[i][k] = static_cast<std::uint8_t>(9 * i + k);
            g.unitCells[9 + i][k] = static_cast<std::uint8_t>(9 * k + i);
            g.unitCells[18 + i][k] =
                static_cast<std::uint8_t>(9 * (3 * (i / 3) + k / 3) + 3 * (i % 3) + k % 3);
        }
    }
    for (int c = 0; c < 81; ++c) {
        int n = 0;
        for (int other = 0; other < 81; ++other) {
            const bool sameRow = other / 9 == c / 9;
            const bool sameCol = other % 9 == c % 9;
            const bool sameGroup = other / 27 == c / 27 && (other % 9) / 3 == (c % 9) / 3;
            if (other != c && (sameRow || sameCol || sameGroup)) {
                g.peers[c][n++] = static_cast<std::uint8_t>(other);
            }
        }
    }
    return g;
}

constexpr Geometry geometry = makeGeometry();

// A set of cell indices 0..80.
class CellSet {
  public:
    void insert(int c) { words_[c >> 6] |= std::uint64_t{1} << (c & 63); }
    void erase(int c) { words_[c >> 6] &= ~(std::uint64_t{1} << (c & 63)); }
    bool contains(int c) const { return (words_[c >> 6] >> (c & 63)) & 1; }
    bool empty() const { return (words_[0] | words_[1]) == 0; }
    int lowest() const {
        return words_[0] != 0 ? __builtin_ctzll(words_[0]) : 64 + __builtin_ctzll(words_[1]);
    }
    // Calls f for each member in ascending order, over the members at the time of the call.
    template <typename F>
    void forEach(F f) const {
        for (int w = 0; w < 2; ++w) {
            for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1) {
                f(64 * w + __builtin_ctzll(bits));
            }
        }
    }

  private:
    std::uint64_t words_[2] = {0, 0};
};

// A node of the search: what is still possible where.
struct Grid {
    // Open cells: the digits still possible. Placed cells: their own digit, if any.
    std::array<Mask, 81> cand;
    // Open cells whose digit has not yet been taken out of their peers.
    CellSet undecided;
};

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

  private:
    bool decideSingles(Grid& grid, bool& changed) const;
    bool hiddenSingles(Grid& grid, bool& changed) const;
    bool applyBound(Grid& grid, bool& changed) const;
    Filling fillingOf(const Grid& grid) const;

    const FillProblem& problem_;
    // Units whose placed digits are 1..9 and distinct: only there must every digit appear.
    bool complete_[unitCount];
};

Search::Search(const FillProblem& problem) : problem_(problem) {
    for (int u = 0; u < unitCount; ++u) {
        Mask seen = 0;
        complete_[u] = true;
        for (const std::uint8_t c : geometry.unitCells[u]) {
            if (problem.open[c]) {
                continue;
            }
            const Mask bit = digitBit(problem.placed[c]);
            if (bit == 0 || (seen & bit) != 0) {
                complete_[u] = false;
            }
            seen |= bit;
        }
    }
}

Grid Search::start() const {
    Grid grid{};
    for (int c = 0; c < 81; ++c) {
        if (!problem_.open[c]) {
            grid.cand[c] = digitBit(problem_.placed[c]);
            continue;
        }
        Mask blocked = 0;
        for (const std::uint8_t p : geometry.peers[c]) {
            if (!problem_.open[p]) {
                blocked |= digitBit(problem_.placed[p]);
            }
        }
        grid.cand[c] = allDigits & ~blocked;
        grid.undecided.insert(c);
    }
    return grid;
}

bool Search::decideSingles(Grid& grid, bool& changed) const {
    bool ok = true;
    grid.undecided.forEach([&](int c) {
        const Mask m = grid.cand[c];
        if (!ok || !isSingle(m)) {
            ok = ok && m != 0;
            return;
        }
        grid.undecided.erase(c);
        changed = true;
        for (const std::uint8_t p : geometry.peers[c]) {
            if (grid.undecided.contains(p) && (grid.cand[p] &= ~m) == 0) {
                ok = false;
            }
        }
    });
    return ok;
}

bool Search::hiddenSingles(Grid& grid, bool& changed) const {
    for (int u = 0; u < unitCount; ++u) {
        if (!complete_[u]) {
            continue;
        }
        Mask once = 0;
        Mask twice = 0;
        Mask decided = 0;
        for (const std::uint8_t c : geometry.unitCells[u]) {
            if (grid.undecided.contains(c)) {
                twice |= once & grid.cand[c];
                once |= grid.cand[c];
            } else {
                decided |= grid.cand[c];
            }
        }
        if ((once | decided) != allDigits) {
            return false;
        }
        for (Mask singles = once & ~twice & ~decided; singles != 0; singles &= singles - 1) {
            const Mask bit = singles & -singles;
            bool placed = false;
            for (const std::uint8_t c : geometry.unitCells[u]) {
                if (grid.undecided.contains(c) && (grid.cand[c] & bit) != 0) {
                    changed = changed || grid.cand[c] != bit;
                    grid.cand[c] = bit;
                    placed = true;
                }
            }
            if (!placed) {
                return false;  // its only cell was taken by another digit of the unit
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
        const std::uint8_t c = problem_.boundCells[i];
        const int bound = problem_.boundDigits[i];
        const Mask allowed = digitsFrom(i + 1 == length ? bound + 1 : bound);
        const Mask m = grid.cand[c];
        if ((m & allowed) == 0) {
            return false;
        }
        if ((m & allowed) != m) {
            grid.cand[c] = m & allowed;
            changed = true;
            return true;
        }
        if (m != digitBit(static_cast<std::uint8_t>(bound))) {
            return true;
        }
    }
    return true;
}

bool Search::propagate(Grid& grid) const {
    for (;;) {
        bool changed = false;
        if (!decideSingles(grid, changed) || !hiddenSingles(grid, changed)) {
            return false;
        }
        if (!changed && !applyBound(grid, changed)) {
            return false;
        }
        if (!changed) {
            return true;
        }
    }
}

Filling Search::fillingOf(const Grid& grid) const {
    Filling filling = problem_.placed;
    for (int c = 0; c < 81; ++c) {
        if (problem_.open[c]) {
            filling[c] = digitOf(grid.cand[c]);
        }
    }
    return filling;
}

int Search::count(const Grid& grid, int limit, Filling& first) const {
    if (grid.undecided.empty()) {
        first = fillingOf(grid);
        return 1;
    }
    int branchCell = -1;
    int fewest = 10;
    grid.undecided.forEach([&](int c) {
        const int options = __builtin_popcount(grid.cand[c]);
        if (options < fewest) {
            fewest = options;
            branchCell = c;
        }
    });
    int found = 0;
    Filling ignored;
    for (Mask rest = grid.cand[branchCell]; rest != 0 && found < limit; rest &= rest - 1) {
        Grid child = grid;
        child.cand[branchCell] = rest & -rest;
        if (propagate(child)) {
            found += count(child, limit - found, found == 0 ? first : ignored);
        }
    }
    return found;
}

// Walks down the open cells in order; at each, every digit below the witness's is tried by a
// search in any order, which only decides whether a filling lies below it.
Filling Search::firstInOrder(Grid grid, Filling witness) const {
    while (!grid.undecided.empty()) {
        const int c = grid.undecided.lowest();
        for (Mask rest = grid.cand[c]; rest != 0; rest &= rest - 1) {
            Grid child = grid;
            child.cand[c] = rest & -rest;
            if (digitOf(child.cand[c]) == witness[c]) {
                propagate(child);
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

}  // namespace

std::optional<Filling> firstFilling(const FillProblem& problem) {
    const Search search(problem);
    Grid grid = search.start();
    if (!search.propagate(grid)) {
        return std::nullopt;
    }
    Filling first;
    const int found = search.count(grid, 2, first);
    if (found == 0) {
        return std::nullopt;
    }
    // A lone filling is the first in any order.
    return found == 1 ? first : search.firstInOrder(grid, first);
}

}  // namespace vakkoor
