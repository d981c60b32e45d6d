// SPDX-License-Identifier: GPL-3.0-or-later
// Test fixtures: the shared puzzle collections, their expected solution counts, and boards and
// games built from puzzle lines.
#ifndef VAKKOOR_TESTS_PUZZLES_H
#define VAKKOOR_TESTS_PUZZLES_H

#include <string>
#include <vector>

#include "board.h"
#include "filling.h"
#include "game.h"
#include "puzzle.h"

namespace vakkoor::testing {

// The lines of one collection of the shared puzzle folder, e.g. "norvig_easy50.txt".
std::vector<std::string> readCollection(const std::string& fileName);
// The names of the folder's collections, its ".txt" files, sorted.
std::vector<std::string> collectionFiles();

// How many solutions one puzzle has: from fewest to most, equal when the number is known.
struct SolutionRange {
    unsigned long fewest;
    unsigned long most;

    bool exact() const { return fewest == most; }
};

// The solutions of each line of a collection, in file order, as the puzzle folder's
// expected_counts.tsv records them. Throws when the collection is not listed there.
std::vector<SolutionRange> expectedCounts(const std::string& fileName);
// Every collection listed there, in its order.
std::vector<std::string> countedCollections();
// The collections in which every puzzle has exactly count solutions.
std::vector<std::string> collectionsWhereEveryPuzzleHas(unsigned long count);

// The puzzle on an empty board as a game puts it there: its digits, their kinds, fresh options.
Board boardOfPuzzle(const Puzzle& puzzle);
// An 81-character line on an empty board as givens, with fresh options.
Board boardOfLine(const std::string& line);
// A game that starts with this board and solver state, with nothing to undo.
Game gameOfBoard(const Board& board, SolveState state = SolveState::ssFresh,
                 std::uint16_t solutionCount = 0);
// gameOfBoard(boardOfLine(line)).
Game gameOfLine(const std::string& line);

// The 81 digits of the board in cell order, "0" for an empty cell.
std::string boardDigits(const Board& board);

// Every cell's kind, digit and options, nine cells a line: two boards that differ anywhere
// differ here, and a failure shows where.
std::string describeBoard(const Board& board);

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
