// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on every puzzle of the shared collections: solutions, their number and their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_unit.h"
#include "puzzles.h"

#if defined(__SANITIZE_ADDRESS__)
#define VAKKOOR_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VAKKOOR_SANITIZED 1
#endif
#endif

namespace vakkoor {
namespace {

#ifdef VAKKOOR_SANITIZED
constexpr std::size_t sampleStep = 100;
#else
constexpr std::size_t sampleStep = 20;
#endif

using testing::boardDigits;
using testing::emptyBoardOf;
using testing::isValidSolution;
using testing::keepsGivens;
using testing::loadLine;
using testing::readCollection;

// Presses the solve button until there is no solution left, checking each one; returns how
// many there were, or stops at limit.
unsigned long countSolutions(const std::string& line, unsigned long limit) {
    loadLine(line);
    solveState = ssFresh;
    std::string previous;
    unsigned long found = 0;
    while (found < limit && (solveState = solve(solveState)) == ssFound) {
        const std::string digits = boardDigits();
        EXPECT_TRUE(isValidSolution(digits) && keepsGivens(line, digits)) << line << "\n" << digits;
        EXPECT_LT(previous, digits) << line << ": solutions out of order";
        previous = digits;
        ++found;
    }
    if (found < limit) {
        EXPECT_EQ(boardDigits(), emptyBoardOf(line)) << line << ": free cells not emptied";
    }
    return found;
}

class UniqueCollection : public ::testing::TestWithParam<const char*> {};

TEST_P(UniqueCollection, OneSolutionKeepingTheGivensThenNoFurther) {
    for (const std::string& line : readCollection(GetParam())) {
        EXPECT_EQ(countSolutions(line, 2), 1u) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Collections, UniqueCollection,
                         ::testing::Values("norvig_easy50.txt", "norvig_top95.txt",
                                           "norvig_hardest.txt", "magictour_top1465.txt",
                                           "royle_17clue_first5000.txt",
                                           "forum_hardest_1905_11plus_first5000.txt",
                                           "forum_hardest_1106.txt", "plb_hard20.txt",
                                           "tdoku_test_unique.txt"));

class NoSolutionCollection : public ::testing::TestWithParam<const char*> {};

// conflicting.txt belongs here too: each repeated clue leaves some digit too few places.
TEST_P(NoSolutionCollection, NoSolutionAndTheBoardUnchanged) {
    for (const std::string& line : readCollection(GetParam())) {
        EXPECT_EQ(countSolutions(line, 1), 0u) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Collections, NoSolutionCollection,
                         ::testing::Values("tdoku_test_no_solution.txt", "no_solution.txt",
                                           "conflicting.txt"));

TEST(MultiSolutionCollections, CountsOfTheListedPuzzles) {
    const std::vector<unsigned long> tdokuCounts = {125, 601, 113, 122, 91,  132, 13, 9,
                                                    3,   102, 633, 787, 838, 826, 847};
    const std::vector<std::string> tdoku = readCollection("tdoku_test_multi_solution.txt");
    ASSERT_EQ(tdoku.size(), tdokuCounts.size());
    for (std::size_t i = 0; i < tdoku.size(); ++i) {
        EXPECT_EQ(countSolutions(tdoku[i], 100000), tdokuCounts[i]) << "line " << i + 1;
    }

    const std::vector<unsigned long> madeCounts = {2, 2, 2, 2, 2, 7, 927};
    const std::vector<std::string> made = readCollection("multi_solution.txt");
    for (std::size_t i = 0; i < madeCounts.size(); ++i) {
        EXPECT_EQ(countSolutions(made[i], 100000), madeCounts[i]) << "line " << i + 1;
    }
}

// Every solution of a spread of the serg puzzles, in order; the whole set's counts and the
// puzzle with 105,095 solutions take minutes and are counted by the solver benchmark.
TEST(MultiSolutionCollections, SergBenchmarkSampleShowsEverySolutionInOrder) {
    const std::vector<std::string> lines = readCollection("serg_benchmark_first5000.txt");
    std::vector<unsigned long> counts;
    for (std::size_t i = 0; i < lines.size(); i += sampleStep) {
        counts.push_back(countSolutions(lines[i], 100000));
    }
    std::sort(counts.begin(), counts.end());
    EXPECT_GE(counts.front(), 2u);
    EXPECT_LE(counts.back(), 1404u);
}

// With the sanitizers, every serg puzzle still has to show two solutions in order.
TEST(MultiSolutionCollections, SergBenchmarkPuzzlesHaveTwoSolutionsAtLeast) {
    for (const std::string& line : readCollection("serg_benchmark_first5000.txt")) {
        EXPECT_EQ(countSolutions(line, 2), 2u) << line;
    }
}

}  // namespace
}  // namespace vakkoor
