// SPDX-License-Identifier: GPL-3.0-or-later
// Test fixtures: the shared puzzle collections and boards built from puzzle lines.
#ifndef VAKKOOR_TESTS_PUZZLES_H
#define VAKKOOR_TESTS_PUZZLES_H

#include <string>
#include <vector>

#include "fill_search.h"

namespace vakkoor::testing {

// The lines of one collection of the shared puzzle folder, e.g. "norvig_easy50.txt".
std::vector<std::string> readCollection(const std::string& fileName);

// Resets the model's state and puts an 81-character line on the board as givens, with
// freshly computed options.
void loadLine(const std::string& line);

// The 81 digits of the board in cell order, "0" for an empty cell.
std::string boardDigits();

// The puzzle line as boardDigits() shows it with every free cell empty: "." becomes "0".
std::string emptyBoardOf(std::string puzzle);

// True when the digits fill the board with every unit holding 1..9 once.
bool isValidSolution(const std::string& digits);

// True when every digit of the puzzle line stands in the same cell of digits.
bool keepsGivens(const std::string& puzzle, const std::string& digits);

// The digits of a puzzle line by cell, 0 for an empty cell, and back with "." for empty.
Filling fillingOfLine(const std::string& line);
std::string lineOfFilling(const Filling& digits);

}  // namespace vakkoor::testing

#endif
