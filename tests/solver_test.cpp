#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_unit.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

using testing::boardDigits;
using testing::emptyBoardOf;
using testing::isValidSolution;
using testing::keepsGivens;
using testing::loadLine;
using testing::readCollection;

// Presses "oplossen" until the solver reports none; returns every solution shown.
std::vector<std::string> allSolutions(std::uint8_t (*solver)(std::uint8_t)) {
    std::vector<std::string> solutions;
    std::uint8_t state = ssFresh;
    while ((state = solver(state)) == ssFound) {
        solutions.push_back(boardDigits());
    }
    return solutions;
}

TEST(LiteralSolver, UniquePuzzlesGiveOneSolutionThenNone) {
    for (const std::string& puzzle : readCollection("norvig_easy50.txt")) {
        loadLine(puzzle);
        ASSERT_EQ(solveLiteral(ssFresh), ssFound) << puzzle;
        const std::string solution = boardDigits();
        EXPECT_TRUE(isValidSolution(solution)) << puzzle;
        EXPECT_TRUE(keepsGivens(puzzle, solution)) << puzzle;

        EXPECT_EQ(solveLiteral(ssFound), ssNone) << puzzle;
        EXPECT_EQ(boardDigits(), emptyBoardOf(puzzle))
            << "a search that ends without a solution empties every free cell";
    }
}

TEST(LiteralSolver, SeveralSolutionsComeInLexicographicOrder) {
    const std::vector<std::string> puzzles = readCollection("multi_solution.txt");
    const std::pair<int, std::size_t> cases[] = {{0, 2}, {1, 2}, {5, 7}};
    for (const auto& [line, count] : cases) {
        loadLine(puzzles[line]);
        const std::vector<std::string> solutions = allSolutions(solveLiteral);
        ASSERT_EQ(solutions.size(), count) << "line " << line + 1;
        for (std::size_t i = 0; i < solutions.size(); ++i) {
            EXPECT_TRUE(isValidSolution(solutions[i]));
            EXPECT_TRUE(keepsGivens(puzzles[line], solutions[i]));
            if (i > 0) {
                // The givens stand in the same places, so this orders the free cells' digits.
                EXPECT_LT(solutions[i - 1], solutions[i]);
            }
        }
        EXPECT_EQ(boardDigits(), emptyBoardOf(puzzles[line]));
    }
}

TEST(LiteralSolver, PuzzlesWithoutSolution) {
    const std::vector<std::string> puzzles = readCollection("no_solution.txt");
    for (int line : {0, 1, 2, 4}) {
        loadLine(puzzles[line]);
        EXPECT_EQ(solveLiteral(ssFresh), ssNone) << "line " << line + 1;
        EXPECT_EQ(boardDigits(), emptyBoardOf(puzzles[line]));
    }
}

TEST(LiteralSolver, EmptyBoardGivesTheSmallestGrid) {
    clearBoard();
    ASSERT_EQ(solveLiteral(ssFresh), ssFound);
    const std::string solution = boardDigits();
    EXPECT_EQ(solution.substr(0, 9), "123456789");
    EXPECT_TRUE(isValidSolution(solution));
}

TEST(LiteralSolver, NoFreeCellReportsASolutionEvenWithConflicts) {
    clearBoard();
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        cellAtNr(nr) = TCell{ckGiven, 3, digitMask(3)};  // every digit conflicts
    }
    EXPECT_EQ(solveLiteral(ssFresh), ssFound);
    EXPECT_EQ(solveLiteral(ssFound), ssNone);
    EXPECT_EQ(boardDigits(), std::string(81, '3'));
}

TEST(LiteralSolver, StateOneAnswersAtOnce) {
    loadLine(readCollection("norvig_easy50.txt").front());
    const std::string before = boardDigits();
    EXPECT_EQ(solveLiteral(ssNone), ssNone);
    EXPECT_EQ(boardDigits(), before);
}

TEST(LiteralSolver, IgnoresAndKeepsOptions) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    loadLine(puzzle);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        cellAtNr(nr).options = cellAtNr(nr).digit ? cellAtNr(nr).options : 0x002;  // only a 1
    }
    ASSERT_EQ(solveLiteral(ssFresh), ssFound);
    EXPECT_TRUE(isValidSolution(boardDigits()));
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (cellAtNr(nr).kind == ckFree) {
            EXPECT_EQ(cellAtNr(nr).options, 0x002) << int(nr);
        }
    }
}

TEST(LiteralSolver, ResumeKeepsAPlayersDigitPlacedOverASolution) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    loadLine(puzzle);
    ASSERT_EQ(solveLiteral(ssFresh), ssFound);
    // The player takes over the solver's digit in the last free cell of row 1.
    std::uint8_t taken = 0;
    for (std::uint8_t nr = 1; nr <= 9; ++nr) {
        if (cellAtNr(nr).kind == ckFree) {
            taken = nr;
        }
    }
    ASSERT_NE(taken, 0);
    const std::uint8_t digit = cellAtNr(taken).digit;
    cellAtNr(taken).kind = ckPlayer;

    EXPECT_EQ(solveLiteral(ssFound), ssNone);
    std::string expected = emptyBoardOf(puzzle);
    expected[taken - 1] = static_cast<char>('0' + digit);
    EXPECT_EQ(boardDigits(), expected);
}

}  // namespace
}  // namespace vakkoor
