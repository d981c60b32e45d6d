// Making new puzzles: a random solution grid, thinned to a minimal puzzle with one solution.
#ifndef VAKKOOR_GAME_PUZZLE_MAKER_H
#define VAKKOOR_GAME_PUZZLE_MAKER_H

#include "fill_search.h"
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

}  // namespace vakkoor

#endif
