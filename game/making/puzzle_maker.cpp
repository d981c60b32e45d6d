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
        return static_cast<Mask>(allOptions &
                                 ~(used[rowUnit(c)] | used[colUnit(c)] | used[groupUnit(c)]));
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

PuzzleDraw drawOrder(const Filling& solution, bool symmetric, PuzzleRandom& random) {
    PuzzleDraw draw{solution, {}, symmetric ? 41 : 81, symmetric};
    for (int c = 0; c < draw.cellCount; ++c) {
        draw.cells[c] = c;
    }
    random.shuffle(draw.cells.data(), static_cast<std::size_t>(draw.cellCount));
    return draw;
}

Filling thinnedPuzzle(const PuzzleDraw& draw) {
    Filling puzzle = draw.solution;
    // A given that cannot go now cannot go later either: fewer givens never mean fewer
    // solutions, so one pass leaves a minimal puzzle.
    for (int i = 0; i < draw.cellCount; ++i) {
        const int c = draw.cells[i];
        Filling thinner = puzzle;
        thinner[c] = 0;
        if (draw.symmetric) {
            thinner[halfTurn(c)] = 0;
        }
        if (countSolutions(thinner).count == 1) {
            puzzle = thinner;
        }
    }
    return puzzle;
}

}  // namespace

Filling randomSolution(PuzzleRandom& random) {
    PartialGrid grid;
    fillRandomly(grid, random);
    return grid.digits();
}

Filling minimalPuzzle(const Filling& solution, bool symmetric, PuzzleRandom& random) {
    return thinnedPuzzle(drawOrder(solution, symmetric, random));
}

PuzzleDraw drawPuzzle(bool symmetric, PuzzleRandom& random) {
    const Filling solution = randomSolution(random);
    return drawOrder(solution, symmetric, random);
}

std::optional<Filling> puzzleOfLevel(const PuzzleDraw& draw, int level) {
    const Filling puzzle = thinnedPuzzle(draw);
    if (levelUpTo(puzzle, level) == level) {
        return puzzle;
    }
    return std::nullopt;
}

std::optional<Filling> makePuzzle(int level, bool symmetric, PuzzleRandom& random,
                                  const std::atomic<bool>& cancel) {
    while (!cancel.load()) {
        const std::optional<Filling> puzzle = puzzleOfLevel(drawPuzzle(symmetric, random), level);
        if (puzzle) {
            return puzzle;
        }
    }
    return std::nullopt;
}

}  // namespace vakkoor
