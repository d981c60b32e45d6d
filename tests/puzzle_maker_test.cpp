// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "puzzle_maker.h"
#include "puzzles.h"
#include "solution_count.h"

namespace vakkoor {
namespace {

using testing::fillingOfLine;
using testing::isValidSolution;
using testing::lineOfFilling;
using testing::readCollection;

// Checks the solution counter, the test for agreeing givens, the random source and the making of
// grids and puzzles. Puzzles come in as text lines, become a Filling for the code under test and
// go back to text where a solution is validated. In a Filling, 0 marks an open cell and cells are
// indexed from 0. Grids and puzzles draw from a PuzzleRandom that the caller seeds, so fixed seeds
// make each run repeat the last.
TEST(SolutionCount, CountsTheCollectionsUpToTwo) {
    for (const char* file : {"norvig_easy50.txt", "plb_hard20.txt", "tdoku_test_unique.txt",
                             "no_solution.txt", "tdoku_test_no_solution.txt", "conflicting.txt",
                             "multi_solution.txt", "tdoku_test_multi_solution.txt"}) {
        const std::vector<std::string> lines = readCollection(file);
        const std::vector<testing::SolutionRange> counts = testing::expectedCounts(file);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const SolutionCount counted = countSolutions(fillingOfLine(line));
            // The counter stops at two, so larger listed counts are cut down: a puzzle listed with
            // 500 solutions expects 2.
            EXPECT_EQ(counted.count, static_cast<int>(std::min(counts[i].most, 2ul)))
                << file << ": " << line;
            // Without a solution there is no grid to validate.
            if (counted.count > 0) {
                EXPECT_TRUE(isValidSolution(lineOfFilling(counted.solution))) << line;
                EXPECT_TRUE(testing::keepsGivens(line, lineOfFilling(counted.solution))) << line;
            }
        }
    }
}

TEST(SolutionCount, BoardsWithoutOpenCellsOrWithoutGivens) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    const Filling solution = countSolutions(fillingOfLine(puzzle)).solution;
    EXPECT_EQ(countSolutions(solution).count, 1) << "a full valid grid is its own one solution";

    Filling clash = solution;
    std::swap(clash[0], clash[1]);  // two cells of one row swapped: their columns now repeat
    // No cell is open here, so the 0 has to come from noticing the repeats, not from a search that
    // runs dry.
    EXPECT_EQ(countSolutions(clash).count, 0);

    const SolutionCount empty = countSolutions(Filling{});
    EXPECT_EQ(empty.count, 2);
    EXPECT_EQ(lineOfFilling(empty.solution).substr(0, 9), "123456789") << "the first in cell order";
}

// Givens agree when every digit is 0..9 and no 1..9 stands twice in a row, column or group;
// each case places two digits on an empty board.
TEST(SolutionCount, GivensAgreeUnlessADigitRepeatsInAUnit) {
    // Row is index / 9 and column is index % 9: 9 and 17 share row 1, while 2 and 74 share column
    // 2. Cells 0 and 80 share no unit, so the last case fails on the digit's range alone.
    const struct {
        const char* what;
        int first;
        int second;
        std::uint8_t secondDigit;
        bool agree;
    } cases[] = {
        {"same digit in a row", 9, 17, 4, false},
        {"same digit in a column", 2, 74, 4, false},
        {"same digit in a group across rows", 30, 50, 4, false},
        {"same digit in another row, column and group", 0, 40, 4, true},
        {"other digits in one row", 9, 17, 5, true},
        {"a digit above 9", 0, 80, 10, false},
    };
    for (const auto& c : cases) {
        Filling givens{};
        givens[c.first] = 4;
        givens[c.second] = c.secondDigit;
        EXPECT_EQ(givensAgree(givens), c.agree) << c.what;
        // Two agreeing digits leave far more than one solution, hence the capped 2; givens that
        // disagree must count as 0.
        EXPECT_EQ(countSolutions(givens).count, c.agree ? 2 : 0) << c.what;
    }
}

TEST(PuzzleRandom, FollowsItsPublishedDefinition) {
    // The first outputs of this mixing generator for seed 0, as published with it.
    PuzzleRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(random.next(), 0x06C45D188009454Fu);
}

TEST(PuzzleRandom, BelowStaysInRangeAndReachesEveryValue) {
    PuzzleRandom random(42);
    std::set<std::uint64_t> seen;
    // The assertion keeps values outside 0..6 out of the set, so a size of 7 means each one was
    // drawn.
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t value = random.below(7);
        ASSERT_LT(value, 7u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(random.below(1), 0u);
}

TEST(PuzzleMaker, RandomSolutionsAreValidAndDifferBySeed) {
    std::set<std::string> grids;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        PuzzleRandom random(seed);
        const std::string grid = lineOfFilling(randomSolution(random));
        EXPECT_TRUE(isValidSolution(grid)) << grid;
        grids.insert(grid);
    }
    EXPECT_EQ(grids.size(), 20u);
}

TEST(PuzzleMaker, TheSameSeedMakesTheSamePuzzle) {
    PuzzleRandom first(7);
    PuzzleRandom second(7);
    // One generator serves the grid and then the thinning, so equal puzzles show that both steps
    // repeat for a seed.
    const Filling a = minimalPuzzle(randomSolution(first), false, first);
    const Filling b = minimalPuzzle(randomSolution(second), false, second);
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace vakkoor
