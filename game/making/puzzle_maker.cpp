// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle_maker.h"

#include "board.h"
#include "cell_bits.h"
#include "options.h"
#include "rating.h"
#include "solution_count.h"

namespace vakkoor {

namespace {

// A grid being filled: the digits so far and, per unit, the digits it already holds.
class PartialGrid {
  public:
    const Filling& digits() const { return digits_; }
    bool empty(int c) const { return digits_[c] == 0; }
    Mask free(int c) const {
        return static_cast<Mask>(allOptions & ~(used[rowUnit(c)] | used[colUnit(c)] |
                                                used[groupUnit(c)]));
    }
    void set(int c, std::uint8_t d) {
        digits_[c] = d;
        toggleInUnits(c, d);
    }
    void clear(int c) {
        toggleInUnits(c, digits_[c]);
        digits_[c] = 0;
    }

  private:
    void toggleInUnits(int c, std::uint8_t d) {
        const Mask bit = digitMask(d);
        used[rowUnit(c)] ^= bit;
        used[colUnit(c)] ^= bit;
        used[groupUnit(c)] ^= bit;
    }

    Filling digits_{};
    Mask used[unitCount + 1] = {};  // [u]; 0 is unused
};

// Fills the empty cells, always the one with the fewest digits left first, trying its digits in
// a random order; false when the grid cannot be completed.
bool fillRandomly(PartialGrid& grid, PuzzleRandom& random) {
    int best = -1;
    int fewest = 10;
    for (int c = 0; c < 81 && fewest > 1; ++c) {
        const int count = optionCount(grid.free(c));
        if (grid.empty(c) && count < fewest) {
            fewest = count;
            best = c;
        }
    }
    if (best < 0) {
        return true;
    }
    std::uint8_t candidates[9];
    std::size_t count = 0;
    for (std::uint8_t d = 1; d <= 9; ++d) {
        if (grid.free(best) & digitMask(d)) {
            candidates[count++] = d;
        }
    }
    random.shuffle(candidates, count);
    for (std::size_t i = 0; i < count; ++i) {
        grid.set(best, candidates[i]);
        if (fillRandomly(grid, random)) {
            return true;
        }
        grid.clear(best);
    }
    return false;
}

}  // namespace

Filling randomSolution(PuzzleRandom& random) {
    PartialGrid grid;
    fillRandomly(grid, random);
    return grid.digits();
}

Filling minimalPuzzle(const Filling& solution, bool symmetric, PuzzleRandom& random) {
    // With symmetric only the cells up to the centre are drawn; each stands for its partner too.
    int cells[81];
    const int count = symmetric ? 41 : 81;
    for (int c = 0; c < count; ++c) {
        cells[c] = c;
    }
    random.shuffle(cells, static_cast<std::size_t>(count));
    Filling puzzle = solution;
    // A given that cannot go now cannot go later either: fewer givens never mean fewer
    // solutions, so one pass leaves a minimal puzzle.
    for (int i = 0; i < count; ++i) {
        const int c = cells[i];
        Filling thinner = puzzle;
        thinner[c] = 0;
        if (symmetric) {
            thinner[halfTurn(c)] = 0;
        }
        if (countSolutions(thinner).count == 1) {
            puzzle = thinner;
        }
    }
    return puzzle;
}

std::optional<Filling> makePuzzle(int level, bool symmetric, PuzzleRandom& random,
                                  const std::atomic<bool>& cancel) {
    while (!cancel.load()) {
        const Filling puzzle = minimalPuzzle(randomSolution(random), symmetric, random);
        if (levelUpTo(puzzle, level) == level) {
            return puzzle;
        }
    }
    return std::nullopt;
}

}  // namespace vakkoor
