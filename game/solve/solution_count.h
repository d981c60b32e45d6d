// SPDX-License-Identifier: GPL-3.0-or-later
// How many solutions a puzzle has: none, one, or two or more.
#ifndef VAKKOOR_GAME_SOLUTION_COUNT_H
#define VAKKOOR_GAME_SOLUTION_COUNT_H

#include "fill_search.h"

namespace vakkoor {

struct SolutionCount {
    int count;         // 0, 1, or 2 for two or more
    Filling solution;  // the first solution in cell order when count > 0
};

// The solutions of the givens (0 for an empty cell), counted up to two. Givens that repeat a
// digit in a row, column or group give none. Safe to call from any thread.
SolutionCount countSolutions(const Filling& givens);

// True when the digits are 1..9 and every row, column and group holds each at most once.
bool givensAgree(const Filling& givens);

}  // namespace vakkoor

#endif
