// SPDX-License-Identifier: GPL-3.0-or-later
// Making new puzzles: a random solution grid, thinned to a minimal puzzle with one solution.
#ifndef VAKKOOR_GAME_PUZZLE_MAKER_H
#define VAKKOOR_GAME_PUZZLE_MAKER_H

#include <atomic>
#include <optional>

#include "filling.h"
#include "puzzle_random.h"

namespace vakkoor {

// A complete, valid grid drawn at random.
Filling randomSolution(PuzzleRandom& random);

// The cell a half turn of the board brings cell c (0..80) to.
constexpr int halfTurn(int c) {
    return 80 - c;
}

// The solution's digits as givens, taken away in a random order for as long as the puzzle keeps
// one solution: afterwards no given can go without a second solution appearing. With symmetric
// a cell and its half-turn partner go together, so the givens stay symmetric.
Filling minimalPuzzle(const Filling& solution, bool symmetric, PuzzleRandom& random);

// A minimal puzzle of exactly the level (1..4, see rating.h), or none once cancel is set.
// Draws minimal puzzles until one has the level.
std::optional<Filling> makePuzzle(int level, bool symmetric, PuzzleRandom& random,
                                  const std::atomic<bool>& cancel);

}  // namespace vakkoor

#endif
