// SPDX-License-Identifier: GPL-3.0-or-later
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

using Solver = std::uint8_t (*)(std::uint8_t);

struct NamedSolver {
    const char* name;
    Solver solver;
};

const NamedSolver bothSolvers[] = {{"fast", solve}, {"literal", solveLiteral}};

// Puts a digit of the given kind on the board, with no regard to the rules.
void place(std::uint8_t x, std::uint8_t y, std::uint8_t kind, std::uint8_t digit) {
    board[x][y] = TCell{kind, digit, digitMask(digit)};
}

std::string solutionOfFirstEasyPuzzle() {
    loadLine(readCollection("norvig_easy50.txt").front());
    solve(ssFresh);
    return boardDigits();
}

// A repeated given or player digit: the first press answers at once with no solution and the
// board shows the puzzle as it was, whatever the search would have wandered through.
TEST(Solvers, RepeatedFixedDigitMeansNoSolution) {
    const std::string easy = readCollection("norvig_easy50.txt").front();
    struct Case {
        const char* what;
        std::string line;
        void (*extra)();
    };
    const Case cases[] = {
        {"two 7s and two 6s in column 5",
         "........8..3...4...9..6.2......79.4....360..................................79..1",
         nullptr},
        {"4 twice in row 5; 2, 6 and 9 twice in columns 4, 5 and 8",
         "......4...7..2..6..................4...4....4...3........8...9....26..9....26...3",
         nullptr},
        {"random digits with many repeats", ".9.1..99..119.1.19..." + std::string(60, '.'),
         nullptr},
        {"a player digit beside the same given", easy,
         [] { place(2, 1, ckPlayer, 3); }},  // the puzzle has a given 3 in row 1
        {"two player digits in one group", std::string(81, '.'),
         [] {
             place(1, 1, ckPlayer, 5);
             place(3, 3, ckPlayer, 5);
         }},
        {"a full board of givens with a clash", solutionOfFirstEasyPuzzle(),
         [] { place(9, 9, ckGiven, board[8][9].digit); }},
    };
    for (const NamedSolver& solver : bothSolvers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(solver.name) + ": " + c.what);
            loadLine(c.line);
            if (c.extra != nullptr) {
                c.extra();
            }
            const std::string before = boardDigits();
            EXPECT_EQ(solver.solver(ssFresh), ssNone);
            EXPECT_EQ(boardDigits(), before);
            EXPECT_EQ(solver.solver(ssNone), ssNone);
            EXPECT_EQ(boardDigits(), before);
        }
    }
}

// A player digit that clashes with a given, typed over a solution the solver showed: the next
// press empties the free cells and keeps the player's digit.
TEST(Solvers, ClashPlacedAfterASolutionWasShown) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    for (const NamedSolver& solver : bothSolvers) {
        SCOPED_TRACE(solver.name);
        loadLine(puzzle);
        ASSERT_EQ(solver.solver(ssFresh), ssFound);
        ASSERT_EQ(board[2][1].kind, ckFree);
        place(2, 1, ckPlayer, 3);
        EXPECT_EQ(solver.solver(ssFound), ssNone);
        std::string expected = emptyBoardOf(puzzle);
        expected[1] = '3';
        EXPECT_EQ(boardDigits(), expected);
    }
}

TEST(Solvers, FullBoardWithoutRepeatIsItsOwnSolution) {
    const std::string solution = solutionOfFirstEasyPuzzle();
    for (const NamedSolver& solver : bothSolvers) {
        SCOPED_TRACE(solver.name);
        loadLine(solution);
        EXPECT_EQ(solver.solver(ssFresh), ssFound);
        EXPECT_EQ(solver.solver(ssFound), ssNone);
        EXPECT_EQ(boardDigits(), solution);
    }
}

// Clash-free boards of few givens on which a search that settles the cells in order wanders
// through many early digits before the first filling.
TEST(Solvers, SparseBoardsAnswerLikeTheLiteralSearch) {
    const std::string many =
        "..1...........792.7..................5..........78..328.................5......7.";
    std::vector<std::string> shown[2];
    for (int i = 0; i < 2; ++i) {
        loadLine(many);
        std::uint8_t state = ssFresh;
        for (int press = 0; press < 4; ++press) {
            ASSERT_EQ(state = bothSolvers[i].solver(state), ssFound) << bothSolvers[i].name;
            shown[i].push_back(boardDigits());
        }
    }
    EXPECT_EQ(shown[0], shown[1]);

    // The step-by-step search does not finish this one.
    const std::string none =
        ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4.........";
    loadLine(none);
    EXPECT_EQ(solve(ssFresh), ssNone);
    EXPECT_EQ(boardDigits(), emptyBoardOf(none));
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
