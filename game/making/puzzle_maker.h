// SPDX-License-Identifier: GPL-3.0-or-later
// Making new puzzles: a random solution grid, thinned to a minimal puzzle with one solution.
#ifndef VAKKOOR_GAME_PUZZLE_MAKER_H
#define VAKKOOR_GAME_PUZZLE_MAKER_H

#include <array>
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

// All that one try at a new puzzle takes from the random source: the solution grid and the order
// in which minimalPuzzle takes its givens away. The rest of the try needs no random numbers, so
// tries drawn one after another can be finished on any thread.
struct PuzzleDraw {
    Filling solution;
    std::array<int, 81> cells;  // the first cellCount, in the order they are tried
    int cellCount;              // 41 with symmetric (each cell stands for its partner too), else 81
    bool symmetric;
};

// The next try: randomSolution, then the order of its cells.
PuzzleDraw drawPuzzle(bool symmetric, PuzzleRandom& random);

// The try's minimal puzzle when it has exactly the level (1..4), else none.
std::optional<Filling> puzzleOfLevel(const PuzzleDraw& draw, int level);

// A minimal puzzle of exactly the level (1..4, see rating.h), or none once cancel is set.
// Draws minimal puzzles until one has the level.
std::optional<Filling> makePuzzle(int level, bool symmetric, PuzzleRandom& random,
                                  const std::atomic<bool>& cancel);

}  // namespace vakkoor

#endif
