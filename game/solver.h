// SPDX-License-Identifier: GPL-3.0-or-later
// Chronological backtracking over the free cells: one solution per call, in lexicographic order.
#ifndef VAKKOOR_GAME_SOLVER_H
#define VAKKOOR_GAME_SOLVER_H

#include <cstdint>

namespace vakkoor {

// Values of solveState and of the solver's argument and result.
constexpr std::uint8_t ssFresh = 0;  // free cells empty; the next search starts at the beginning
constexpr std::uint8_t ssNone = 1;   // no (further) solution; free cells empty
constexpr std::uint8_t ssFound = 2;  // a solution is on the board; the next search resumes after it

extern std::uint8_t solveState;
extern std::uint16_t solutionCount;

// The solver the program uses: 0 starts afresh, 2 resumes after the solution on the board,
// 1 answers 1 at once. Returns ssFound with a solution on the board or ssNone.
std::uint8_t solve(std::uint8_t state);

// The reference search, step by step in cell and digit order, with no pruning at all.
std::uint8_t solveLiteral(std::uint8_t state);

// True when a given or player digit stands twice in one row, column or group. No search can
// then end in a solution that obeys the rules, so both searches answer ssNone at once.
bool fixedDigitsRepeat();

// Empties every free cell, as a search that finds nothing leaves the board; returns ssNone.
std::uint8_t noSolution();

}  // namespace vakkoor

#endif
