// SPDX-License-Identifier: GPL-3.0-or-later
// The level of a puzzle: the strongest rule the step-by-step analysis needs to solve it.
#ifndef VAKKOOR_GAME_RATING_H
#define VAKKOOR_GAME_RATING_H

#include <string>

#include "filling.h"

namespace vakkoor {

constexpr int levelEasy = 1;        // subsets of size 1 only
constexpr int levelMedium = 2;      // subsets of size 2 to 4
constexpr int levelHard = 3;        // a row or column triple
constexpr int levelVeryHard = 4;    // the contradiction probe
constexpr int levelUnanalysed = 5;  // the analysis ends without solving the puzzle

// "eenvoudig", "gemiddeld", "moeilijk", "zeer moeilijk", "buiten de analyse".
std::string levelName(int level);  // level 1..5

struct Rating {
    int solutions;     // 0, 1, or 2 for two or more
    int level;         // 1..5 when the puzzle has one solution, else 0
    int steps;         // the steps the rules showed, when the puzzle has one solution
    Filling solution;  // the one solution, when there is one
};

// Rates the givens (0 for an empty cell) by running the whole analysis from fresh options.
Rating ratePuzzle(const Filling& givens);

// The level of givens that have one solution, found with an analysis that stops at the first
// step of a rule above ceiling; ceiling + 1 then stands for any level above it.
int levelUpTo(const Filling& givens, int ceiling);

}  // namespace vakkoor

#endif
