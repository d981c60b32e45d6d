// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"
#include "puzzles.h"
#include "short_names.h"
#include "solver.h"

namespace vakkoor {
namespace {

using namespace testing;

// Presses "oplossen" until the search reports none; returns every solution shown.
std::vector<std::string> allSolutions(Board& board, Search search) {
    Solver solver(search);
    std::vector<std::string> solutions;
    // The answer of one press is passed into the next, so the first call gets ssFresh and later
    // ones ssFound. Any other answer ends the loop, and the caller then finds the board as that
    // last press left it.
    SolveState state = ssFresh;
    while ((state = solver.solve(board, state)) == ssFound) {
        solutions.push_back(boardDigits(board));
    }
    return solutions;
}

// The board goes into the second call with the first solution still on it, so ssNone there shows
// that no other solution follows it.
TEST(LiteralSolver, UniquePuzzlesGiveOneSolutionThenNone) {
    for (const std::string& puzzle : readCollection("norvig_easy50.txt")) {
        Board board = boardOfLine(puzzle);
        ASSERT_EQ(solveLiteral(board, ssFresh), ssFound) << puzzle;
        const std::string solution = boardDigits(board);
        EXPECT_TRUE(isValidSolution(solution)) << puzzle;
        EXPECT_TRUE(keepsGivens(puzzle, solution)) << puzzle;

        EXPECT_EQ(solveLiteral(board, ssFound), ssNone) << puzzle;
        // emptyBoardOf writes '0' for each '.', the form boardDigits gives a free cell, so the two
        // strings compare directly.
        EXPECT_EQ(boardDigits(board), emptyBoardOf(puzzle))
            << "a search that ends without a solution empties every free cell";
    }
}

TEST(LiteralSolver, SeveralSolutionsComeInLexicographicOrder) {
    const std::vector<std::string> puzzles = readCollection("multi_solution.txt");
    const std::vector<testing::SolutionRange> counts = expectedCounts("multi_solution.txt");
    // Lines the step-by-step search finishes at once.
    for (const std::size_t line : {0, 1, 5}) {
        // The size check below compares with the upper end of the range, which is a definite count
        // only when the range is exact.
        ASSERT_TRUE(counts[line].exact());
        Board board = boardOfLine(puzzles[line]);
        const std::vector<std::string> solutions = allSolutions(board, Search::literal);
        ASSERT_EQ(solutions.size(), counts[line].most) << "line " << line + 1;
        for (std::size_t i = 0; i < solutions.size(); ++i) {
            EXPECT_TRUE(isValidSolution(solutions[i]));
            EXPECT_TRUE(keepsGivens(puzzles[line], solutions[i]));
            // The first solution has no predecessor. The strict comparison also rules out the same
            // solution being shown twice in a row.
            if (i > 0) {
                // The givens stand in the same places, so this orders the free cells' digits.
                EXPECT_LT(solutions[i - 1], solutions[i]);
            }
        }
        EXPECT_EQ(boardDigits(board), emptyBoardOf(puzzles[line]));
    }
}

TEST(LiteralSolver, PuzzlesWithoutSolution) {
    const std::vector<std::string> puzzles = readCollection("no_solution.txt");
    // Indices count from zero, so these are the puzzles 1, 2, 3 and 5 of the collection.
    for (int line : {0, 1, 2, 4}) {
        Board board = boardOfLine(puzzles[line]);
        EXPECT_EQ(solveLiteral(board, ssFresh), ssNone) << "line " << line + 1;
        EXPECT_EQ(boardDigits(board), emptyBoardOf(puzzles[line]));
    }
}

// With nothing given, the smallest grid must open with the digits 1 to 9 in order. Only that row
// is spelled out; the rest is checked for validity alone.
TEST(LiteralSolver, EmptyBoardGivesTheSmallestGrid) {
    Board board = boardOfLine(std::string(81, '.'));
    ASSERT_EQ(solveLiteral(board, ssFresh), ssFound);
    const std::string solution = boardDigits(board);
    EXPECT_EQ(solution.substr(0, 9), "123456789");
    EXPECT_TRUE(isValidSolution(solution));
}

struct NamedSearch {
    // Goes into the failure trace, since the tests run the same checks for both searches in one
    // body.
    const char* name;
    Search search;
};

// SparseBoardsAnswerLikeTheLiteralSearch indexes the first two entries directly, so a third entry
// would be covered by the tests that loop over the array but not by that one.
const NamedSearch bothSearches[] = {{"fast", Search::fast}, {"literal", Search::literal}};

// Puts a digit of the given kind on the board, with no regard to the rules.
void place(Board& board, std::uint8_t x, std::uint8_t y, CellKind kind, std::uint8_t digit) {
    // Kind, digit and options are replaced together, and the options shrink to the placed digit
    // alone. Columns come first in the index: board[2][1] is column 2 of row 1.
    board[x][y] = TCell{kind, digit, digitMask(digit)};
}

std::string solutionOfFirstEasyPuzzle() {
    Board board = boardOfLine(readCollection("norvig_easy50.txt").front());
    Solver().solve(board, ssFresh);
    return boardDigits(board);
}

// A repeated given or player digit: the first press answers at once with no solution and the
// board shows the puzzle as it was, whatever the search would have wandered through.
TEST(Solvers, RepeatedFixedDigitMeansNoSolution) {
    const std::string easy = readCollection("norvig_easy50.txt").front();
    // extra changes the board after the line is loaded, for clashes that involve a player digit or
    // a computed one. It is null where the line itself already holds the repeat.
    struct Case {
        const char* what;
        std::string line;
        void (*extra)(Board&);
    };
    // In the last case column 9 of row 9 takes the digit of its left neighbour, so the clash sits
    // on a board without a free cell and there is nothing to search.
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
         [](Board& board) { place(board, 2, 1, ckPlayer, 3); }},  // a given 3 is in row 1
        {"two player digits in one group", std::string(81, '.'),
         [](Board& board) {
             // Columns and rows 1 and 3 differ, so these two 5s share the top left group but no
             // row or column. A check of rows and columns alone would miss this clash.
             place(board, 1, 1, ckPlayer, 5);
             place(board, 3, 3, ckPlayer, 5);
         }},
        {"a full board of givens with a clash", solutionOfFirstEasyPuzzle(),
         [](Board& board) { place(board, 9, 9, ckGiven, board[8][9].digit); }},
    };
    for (const NamedSearch& search : bothSearches) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(search.name) + ": " + c.what);
            Board board = boardOfLine(c.line);
            if (c.extra != nullptr) {
                c.extra(board);
            }
            Solver solver(search.search);
            // Taken after extra has run, so the placed digits belong to what must stay on the
            // board.
            const std::string before = boardDigits(board);
            EXPECT_EQ(solver.solve(board, ssFresh), ssNone);
            EXPECT_EQ(boardDigits(board), before);
            // A further press, now with the state the first one answered, must leave the board
            // alone as well.
            EXPECT_EQ(solver.solve(board, ssNone), ssNone);
            EXPECT_EQ(boardDigits(board), before);
        }
    }
}

// A player digit that clashes with a given, typed over a solution the solver showed: the next
// press empties the free cells and keeps the player's digit.
TEST(Solvers, ClashPlacedAfterASolutionWasShown) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    for (const NamedSearch& search : bothSearches) {
        SCOPED_TRACE(search.name);
        Board board = boardOfLine(puzzle);
        Solver solver(search.search);
        ASSERT_EQ(solver.solve(board, ssFresh), ssFound);
        // Makes sure that place overwrites a digit of the solver and not a given; otherwise the
        // expected line below would be wrong.
        ASSERT_EQ(board[2][1].kind, ckFree);
        place(board, 2, 1, ckPlayer, 3);
        EXPECT_EQ(solver.solve(board, ssFound), ssNone);
        std::string expected = emptyBoardOf(puzzle);
        // A cell stands at (row - 1) * 9 + (column - 1) in the line, so column 2 of row 1 is index
        // 1.
        expected[1] = '3';
        EXPECT_EQ(boardDigits(board), expected);
    }
}

// Every cell is loaded from a complete solution, so there is no free cell to fill or to empty. The
// first press still counts as a find, the second ends the search, and the digits stay throughout.
TEST(Solvers, FullBoardWithoutRepeatIsItsOwnSolution) {
    const std::string solution = solutionOfFirstEasyPuzzle();
    for (const NamedSearch& search : bothSearches) {
        SCOPED_TRACE(search.name);
        Board board = boardOfLine(solution);
        Solver solver(search.search);
        EXPECT_EQ(solver.solve(board, ssFresh), ssFound);
        EXPECT_EQ(solver.solve(board, ssFound), ssNone);
        EXPECT_EQ(boardDigits(board), solution);
    }
}

// Clash-free boards of few givens on which a search that settles the cells in order wanders
// through many early digits before the first filling.
TEST(Solvers, SparseBoardsAnswerLikeTheLiteralSearch) {
    const std::string many =
        "..1...........792.7..................5..........78..328.................5......7.";
    std::vector<std::string> shown[2];
    for (int i = 0; i < 2; ++i) {
        Board board = boardOfLine(many);
        Solver solver(bothSearches[i].search);
        SolveState state = ssFresh;
        for (int press = 0; press < 4; ++press) {
            // The assignment inside the macro carries the state to the next press. Four finds are
            // required in a row; a miss leaves the test before the two lists are compared.
            ASSERT_EQ(state = solver.solve(board, state), ssFound) << bothSearches[i].name;
            shown[i].push_back(boardDigits(board));
        }
    }
    // Comparing the lists whole checks the order of the solutions too, not just which ones were
    // shown.
    EXPECT_EQ(shown[0], shown[1]);

    // The step-by-step search does not finish this one.
    const std::string none =
        ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4.........";
    Board board = boardOfLine(none);
    EXPECT_EQ(Solver().solve(board, ssFresh), ssNone);
    EXPECT_EQ(boardDigits(board), emptyBoardOf(none));
}

// This puzzle does have a solution, as the first test shows, so ssNone can only come from the
// state passed in. The unchanged board confirms that no search ran over it.
TEST(LiteralSolver, StateOneAnswersAtOnce) {
    Board board = boardOfLine(readCollection("norvig_easy50.txt").front());
    const std::string before = boardDigits(board);
    EXPECT_EQ(solveLiteral(board, ssNone), ssNone);
    EXPECT_EQ(boardDigits(board), before);
}

TEST(LiteralSolver, IgnoresAndKeepsOptions) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    Board board = boardOfLine(puzzle);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        // Bit 1 stands for digit 1, so 0x002 leaves a free cell nothing but a 1. A search that
        // obeyed the options could not solve the puzzle.
        board.at(nr).options = board.at(nr).digit ? board.at(nr).options : 0x002;  // only a 1
    }
    ASSERT_EQ(solveLiteral(board, ssFresh), ssFound);
    EXPECT_TRUE(isValidSolution(boardDigits(board)));
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        // The solver has filled these cells by now, so a test on the digit would no longer find
        // them; their kind is still ckFree.
        if (board.at(nr).kind == ckFree) {
            EXPECT_EQ(board.at(nr).options, 0x002) << int(nr);
        }
    }
}

TEST(LiteralSolver, ResumeKeepsAPlayersDigitPlacedOverASolution) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    Board board = boardOfLine(puzzle);
    ASSERT_EQ(solveLiteral(board, ssFresh), ssFound);
    // The player takes over the solver's digit in the last free cell of row 1.
    std::uint8_t taken = 0;
    // Later matches overwrite earlier ones, which leaves the last free cell. Cell numbers start at
    // 1, so 0 can mean that none was found.
    for (std::uint8_t nr = 1; nr <= 9; ++nr) {
        if (board.at(nr).kind == ckFree) {
            taken = nr;
        }
    }
    ASSERT_NE(taken, 0);
    const std::uint8_t digit = board.at(taken).digit;
    // Only the kind changes. The digit still belongs to the one solution, so there is no clash,
    // and the resumed search must end by emptying the free cells around it.
    board.at(taken).kind = ckPlayer;

    EXPECT_EQ(solveLiteral(board, ssFound), ssNone);
    std::string expected = emptyBoardOf(puzzle);
    // Cell numbers run from 1 and string indices from 0, so cell 9 is written at index 8.
    expected[taken - 1] = static_cast<char>('0' + digit);
    EXPECT_EQ(boardDigits(board), expected);
}

}  // namespace
}  // namespace vakkoor
