// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on every puzzle of the shared collections: solutions, their number and their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "puzzles.h"
#include "solver.h"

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
using testing::boardOfLine;
using testing::emptyBoardOf;
using testing::expectedCounts;
using testing::isValidSolution;
using testing::keepsGivens;
using testing::readCollection;
using testing::SolutionRange;

// More presses than this are left to the solver benchmark, which counts every solution.
constexpr unsigned long pressLimit = 100000;

// Presses the solve button until there is no solution left, checking each one; returns how
// many there were, or stops at limit.
unsigned long countSolutions(const std::string& line, unsigned long limit) {
    Board board = boardOfLine(line);
    Solver solver;
    SolveState state = SolveState::ssFresh;
    std::string previous;
    unsigned long found = 0;
    while (found < limit && (state = solver.solve(board, state)) == SolveState::ssFound) {
        const std::string digits = boardDigits(board);
        EXPECT_TRUE(isValidSolution(digits) && keepsGivens(line, digits)) << line << "\n" << digits;
        EXPECT_LT(previous, digits) << line << ": solutions out of order";
        previous = digits;
        ++found;
    }
    if (found < limit) {
        EXPECT_EQ(boardDigits(board), emptyBoardOf(line)) << line << ": free cells not emptied";
    }
    return found;
}

// The collections whose puzzles all have one solution, and those whose puzzles have none,
// as the puzzle folder's counts list them.
const std::vector<std::string>& uniqueCollections() {
    static const std::vector<std::string> names = testing::collectionsWhereEveryPuzzleHas(1);
    return names;
}
const std::vector<std::string>& unsolvableCollections() {
    static const std::vector<std::string> names = testing::collectionsWhereEveryPuzzleHas(0);
    return names;
}

class UniqueCollection : public ::testing::TestWithParam<std::string> {};

TEST_P(UniqueCollection, OneSolutionKeepingTheGivensThenNoFurther) {
    for (const std::string& line : readCollection(GetParam())) {
        EXPECT_EQ(countSolutions(line, 2), 1u) << line;
    }
}

std::string collectionName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.find('.'));
    for (char& ch : name) {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Collections, UniqueCollection, ::testing::ValuesIn(uniqueCollections()),
                         collectionName);

class NoSolutionCollection : public ::testing::TestWithParam<std::string> {};

// conflicting.txt is among these: each repeated clue leaves some digit too few places.
TEST_P(NoSolutionCollection, NoSolutionAndTheBoardUnchanged) {
    for (const std::string& line : readCollection(GetParam())) {
        EXPECT_EQ(countSolutions(line, 1), 0u) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Collections, NoSolutionCollection,
                         ::testing::ValuesIn(unsolvableCollections()), collectionName);

// Every collection of the folder has its counts, one for each puzzle; a slip in them would drop
// a collection from the suites above without a word.
TEST(ExpectedCounts, EveryCollectionHasACountForEachPuzzle) {
    std::vector<std::string> listed = testing::countedCollections();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, testing::collectionFiles());
    for (const std::string& name : listed) {
        EXPECT_EQ(expectedCounts(name).size(), readCollection(name).size()) << name;
    }
    for (const char* name : {"norvig_easy50.txt", "norvig_top95.txt", "magictour_top1465.txt"}) {
        EXPECT_NE(std::find(uniqueCollections().begin(), uniqueCollections().end(), name),
                  uniqueCollections().end())
            << name;
    }
    for (const char* name : {"no_solution.txt", "conflicting.txt"}) {
        EXPECT_NE(std::find(unsolvableCollections().begin(), unsolvableCollections().end(), name),
                  unsolvableCollections().end())
            << name;
    }
}

// Every solution of each puzzle whose count is known, up to the press limit, in order.
TEST(MultiSolutionCollections, CountsOfTheListedPuzzles) {
    for (const char* name : {"tdoku_test_multi_solution.txt", "multi_solution.txt"}) {
        const std::vector<std::string> lines = readCollection(name);
        const std::vector<SolutionRange> counts = expectedCounts(name);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_TRUE(counts[i].exact()) << name << " line " << i + 1;
            if (counts[i].most <= pressLimit) {
                EXPECT_EQ(countSolutions(lines[i], pressLimit), counts[i].most)
                    << name << " line " << i + 1;
            }
        }
    }
}

// Every solution of a spread of the serg puzzles, in order; the whole set's counts take
// minutes and are counted by the solver benchmark.
TEST(MultiSolutionCollections, SergBenchmarkSampleShowsEverySolutionInOrder) {
    const std::vector<std::string> lines = readCollection("serg_benchmark_first5000.txt");
    const std::vector<SolutionRange> counts = expectedCounts("serg_benchmark_first5000.txt");
    for (std::size_t i = 0; i < lines.size(); i += sampleStep) {
        const unsigned long found = countSolutions(lines[i], pressLimit);
        EXPECT_GE(found, counts[i].fewest) << "line " << i + 1;
        EXPECT_LE(found, counts[i].most) << "line " << i + 1;
    }
}

// With the sanitizers, every serg puzzle still has to show two solutions in order.
TEST(MultiSolutionCollections, SergBenchmarkPuzzlesHaveTwoSolutionsAtLeast) {
    const std::vector<std::string> lines = readCollection("serg_benchmark_first5000.txt");
    const std::vector<SolutionRange> counts = expectedCounts("serg_benchmark_first5000.txt");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(countSolutions(lines[i], 2), std::min(counts[i].fewest, 2ul)) << lines[i];
    }
}

}  // namespace
}  // namespace vakkoor
