// SPDX-License-Identifier: GPL-3.0-or-later
// The level of a puzzle, new puzzles of a chosen level, and the console's rate and generate.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "game_unit.h"
#include "io_unit.h"
#include "puzzle_check.h"
#include "puzzle_maker.h"
#include "puzzles.h"
#include "rating.h"
#include "solution_count.h"

namespace vakkoor {
namespace {

using testing::CliRun;
using testing::fillingOfLine;
using testing::lineOfFilling;
using testing::readCollection;
using testing::runTool;
using testing::splitLines;

// Checks how puzzles are rated, how new ones are made to a level, and what the console and the
// board check report about them. The fixtures pair a puzzle with its known level and step count,
// and later tests pick them by index: 0, 4 and 8 must stay puzzles of level 1, 3 and 5 with the
// step counts quoted in the expected output. Made puzzles are rated again and tested for
// minimality by counting solutions. Ratings look at the givens only, which the last two tests
// prove by adding player digits, some of them wrong.
struct LevelFixture {
    const char* puzzle;
    int level;
    int steps;
};

// Each level was confirmed by reading the analysis' steps: the strongest rule among them, and
// for level 5 the analysis ending without "spel opgelost".
const LevelFixture levelFixtures[] = {
    {"..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..", 1, 61},
    {"...1254....84.....42.8......3.....95.6.9.2.1.51.....6......3.49.....72....1298...", 1, 77},
    // One naked pair, in row 7.
    {"..19....39..7..16..3...5..7.5......9..43.26..2......7.6..1...3..42..7..65....68..", 2, 85},
    {"36..2..89...361............8.3...6.24..6.3..76.7...1.8............418...97..3..14", 2, 80},
    // One row triple after two larger subsets.
    {"1..92....524.1...........7..5...81.2.........4.27...9..6...........3.945....71..6", 3, 86},
    {"38..........4..785..9.2.3...6..9....8..3.2..9....4..7...1.7.5..495..6..........92", 3, 85},
    // One probe step among triples and subsets.
    {".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.", 4, 85},
    {"7.....4...2..7..8...3..8.799..5..3...6..2..9...1.97..6...3..9...3..4..6...9..1.35", 4, 86},
    // Probe steps until no rule finds more.
    {"..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..", 5, 7},
    {"1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..", 5, 6},
};

TEST(Rating, LevelsAndStepsOfTheFixtures) {
    for (const LevelFixture& fixture : levelFixtures) {
        const Rating rating = ratePuzzle(fillingOfLine(fixture.puzzle));
        EXPECT_EQ(rating.solutions, 1) << fixture.puzzle;
        EXPECT_EQ(rating.level, fixture.level) << fixture.puzzle;
        EXPECT_EQ(rating.steps, fixture.steps) << fixture.puzzle;
        // A rating capped at a ceiling answers one above it for anything harder: a level 4 puzzle
        // gives 3 up to ceiling 2, and 4 up to ceiling 3 or 4. A puzzle at or below the ceiling
        // gives its own level.
        for (int ceiling = levelEasy; ceiling <= levelVeryHard; ++ceiling) {
            EXPECT_EQ(levelUpTo(fillingOfLine(fixture.puzzle), ceiling),
                      std::min(fixture.level, ceiling + 1))
                << fixture.puzzle << " up to " << ceiling;
        }
    }
}

// The first line of a collection and its solutions as a rating counts them: 0, 1, or 2 for more.
std::pair<std::string, int> firstOf(const std::string& collection) {
    const unsigned long count = testing::expectedCounts(collection).front().most;
    // The count is an unsigned long, and std::min needs both arguments of one type, hence 2ul.
    return {readCollection(collection).front(), static_cast<int>(std::min(count, 2ul))};
}

TEST(Rating, OnlyPuzzlesWithOneSolutionHaveALevel) {
    const std::pair<std::string, int> cases[] = {
        firstOf("no_solution.txt"),
        firstOf("conflicting.txt"),
        firstOf("multi_solution.txt"),
        {std::string(81, '.'), 2},
    };
    // Level 0 and 0 steps stand for no rating, whether the puzzle has no solution or too many.
    for (const auto& [puzzle, solutions] : cases) {
        const Rating rating = ratePuzzle(fillingOfLine(puzzle));
        EXPECT_EQ(rating.solutions, solutions) << puzzle;
        EXPECT_EQ(rating.level, 0) << puzzle;
        EXPECT_EQ(rating.steps, 0) << puzzle;
    }
}

TEST(Rating, LevelNames) {
    // Levels start at 1 and the array at 0, so level 5 reads names[4]. The console output and the
    // board message contain these same words.
    const char* const names[] = {"eenvoudig", "gemiddeld", "moeilijk", "zeer moeilijk",
                                 "buiten de analyse"};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(levelName(level), names[level - 1]);
    }
}

// No single given, or with symmetric no pair of half-turn partners, can go.
bool isMinimal(const Filling& puzzle, bool symmetric) {
    // Each given is cleared in a copy, so removals never add up. If fewer than two solutions
    // remain, the given was not needed and the puzzle is not minimal. A board without givens
    // passes, which is why callers also check that there is one solution.
    for (int c = 0; c < 81; ++c) {
        Filling thinner = puzzle;
        thinner[c] = 0;
        // The centre cell is its own partner, so there only one given goes. A symmetric puzzle may
        // still hold a single given that could go alone; only removal by pairs is tested.
        if (symmetric) {
            thinner[halfTurn(c)] = 0;
        }
        // This looks at the original cell, since the copy's cell is already 0. Open cells skip the
        // costly count.
        if (puzzle[c] != 0 && countSolutions(thinner).count < 2) {
            return false;
        }
    }
    return true;
}

TEST(MakePuzzle, OneSolutionMinimalSymmetricAndOfTheLevelAsked) {
    const std::atomic<bool> never{false};
    for (int level = levelEasy; level <= levelVeryHard; ++level) {
        for (const bool symmetric : {false, true}) {
            for (const std::uint64_t seed : {3u, 11u}) {
                PuzzleRandom random(seed);
                // The flag stays false throughout, so a puzzle is expected and the result is
                // dereferenced directly; the empty result belongs to cancellation, tested below.
                const Filling puzzle = *makePuzzle(level, symmetric, random, never);
                const Rating rating = ratePuzzle(puzzle);
                EXPECT_EQ(rating.solutions, 1);
                EXPECT_EQ(rating.level, level) << "seed " << seed;
                EXPECT_TRUE(isMinimal(puzzle, symmetric)) << "seed " << seed;
                // Having symmetric in the condition skips the loop for puzzles made without it.
                // Only the pattern of filled cells must match, not the digits.
                for (int c = 0; c < 81 && symmetric; ++c) {
                    EXPECT_EQ(puzzle[c] == 0, puzzle[halfTurn(c)] == 0) << "cell " << c;
                }
            }
        }
    }
}

TEST(MakePuzzle, ACancelledRequestMakesNothing) {
    // The flag is set before the call, so even the first attempt may not yield a puzzle.
    const std::atomic<bool> cancelled{true};
    PuzzleRandom random(1);
    EXPECT_FALSE(makePuzzle(levelHard, false, random, cancelled).has_value());
}

TEST(CliRate, PrintsSolutionsLevelAndSteps) {
    // The dash makes the tool read standard input, which is the second argument here.
    const CliRun run = runTool({"rate", "-"}, std::string(levelFixtures[4].puzzle) + "\n");
    EXPECT_EQ(run.status, exitOk);
    EXPECT_EQ(run.out,
              "oplossingen (alleen de gegeven cijfers): 1\nniveau: 3 moeilijk\nstappen: 86\n");

    // Without exactly one solution the level and step lines are left out, not printed as 0.
    EXPECT_EQ(runTool({"rate", "-"}, readCollection("multi_solution.txt")[0]).out,
              "oplossingen (alleen de gegeven cijfers): 2 of meer\n");
    EXPECT_EQ(runTool({"rate", "-"}, readCollection("no_solution.txt")[0]).out,
              "oplossingen (alleen de gegeven cijfers): 0\n");
}

TEST(CliRate, EachLineIsABlockOfItsOwnAndBadLinesAreReported) {
    const std::string input = std::string(levelFixtures[0].puzzle) + "\n\nnot a puzzle\n" +
                              readCollection("no_solution.txt")[0] + "\n" +
                              levelFixtures[8].puzzle + "\n";
    const CliRun run = runTool({"rate", "--each", "-"}, input);
    EXPECT_EQ(run.status, exitReadError);
    EXPECT_NE(run.err.find("leesfout: standaardinvoer, regel 3"), std::string::npos) << run.err;
    EXPECT_EQ(
        run.out,
        "oplossingen (alleen de gegeven cijfers): 1\nniveau: 1 eenvoudig\nstappen: 61\n\n"
        "oplossingen (alleen de gegeven cijfers): 0\n\n"
        "oplossingen (alleen de gegeven cijfers): 1\nniveau: 5 buiten de analyse\nstappen: 7\n\n");
}

TEST(CliGenerate, TheSameSeedGivesTheSamePuzzlesEverywhere) {
    const CliRun run = runTool({"generate", "--level", "4", "--seed", "7"});
    EXPECT_EQ(run.status, exitOk);
    // Fixed once: any change of the random source, the grid filling or the thinning shows here.
    EXPECT_EQ(
        run.out,
        ".....7....52..86...8.31..2...3...579.........52.....4.....8.9.7..8....3..9..41.8.\n");
    // The generated line goes straight back into rate, which must find the level that was asked
    // for.
    EXPECT_EQ(runTool({"rate", "-"}, run.out).out,
              "oplossingen (alleen de gegeven cijfers): 1\nniveau: 4 zeer moeilijk\nstappen: 95\n");
}

TEST(CliGenerate, CountAndSymmetryAndTheDefaultLevel) {
    // No level is given, so the checks below expect the default, levelMedium.
    const CliRun run = runTool({"generate", "--count", "3", "--seed", "5", "--symmetric"});
    EXPECT_EQ(run.status, exitOk);
    const std::vector<std::string> lines = splitLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    // Three different puzzles from one seed mean the random draws move on from puzzle to puzzle.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 3u);
    for (const std::string& line : lines) {
        // The length is asserted first because the line is then read as a full board of 81 cells.
        ASSERT_EQ(line.size(), 81u);
        const Rating rating = ratePuzzle(fillingOfLine(line));
        EXPECT_EQ(rating.solutions, 1) << line;
        EXPECT_EQ(rating.level, levelMedium) << line;
        EXPECT_TRUE(isMinimal(fillingOfLine(line), true)) << line;
    }
}

TEST(CliGenerate, BadArgumentsAreRefused) {
    // Level 5 exists as a rating but cannot be ordered. The long seed is 2^64, one more than 64
    // bits can hold; the largest that fits is accepted at the end of this test.
    const std::vector<std::string> cases[] = {
        {"generate", "--level", "5"},
        {"generate", "--level", "0"},
        {"generate", "--level", "x"},
        {"generate", "--level"},
        {"generate", "--count", "0"},
        {"generate", "--count", "-3"},
        {"generate", "--seed", "-1"},
        {"generate", "--seed", "18446744073709551616"},
        {"generate", "--colour"},
        {"generate", "puzzel.txt"},
        {"rate"},
        {"rate", "--each", "-", "x.txt"},
    };
    for (const std::vector<std::string>& args : cases) {
        const CliRun run = runTool(args);
        EXPECT_EQ(run.status, exitUsage) << args.back();
        EXPECT_EQ(run.out, "") << args.back();
        // Searching backwards from position 0 can only match at the start, so this tests for the
        // prefix.
        EXPECT_EQ(run.err.rfind("vakkoor-cli: ", 0), 0u) << run.err;
    }
    EXPECT_EQ(runTool({"generate", "--seed", "18446744073709551615", "--level", "1"}).status,
              exitOk);
}

// The puzzle with player digits in the cells played: the solution's digit, or in the cells of
// wrong the digit after it.
Board withPlayerDigits(const std::string& puzzle, const std::vector<std::uint8_t>& played,
                       const std::vector<std::uint8_t>& wrong) {
    Board board = testing::boardOfLine(puzzle);
    const Filling solution = countSolutions(fillingOfLine(puzzle)).solution;
    // Cell numbers start at 1 and the solution's index at 0, so cell 80 takes solution[79]. A cell
    // listed in wrong but not in played stays untouched. With nothing played the solution is not
    // read, so puzzles without one can be passed too.
    for (const std::uint8_t nr : played) {
        const bool isWrong = std::find(wrong.begin(), wrong.end(), nr) != wrong.end();
        const std::uint8_t right = solution[nr - 1];
        // The remainder wraps the wrong digit within 1..9: 4 becomes 5 and 9 becomes 1, so it
        // always differs from the right one. The options keep the right digit in both cases.
        board.at(nr) =
            TCell{CellKind::ckPlayer, isWrong ? static_cast<std::uint8_t>(right % 9 + 1) : right,
                  digitMask(right)};
    }
    return board;
}

TEST(PuzzleCheck, ReportsSolutionsLevelAndTheFirstWrongDigit) {
    struct Case {
        std::string puzzle;
        std::vector<std::uint8_t> played;
        std::vector<std::uint8_t> wrong;
        std::string message;
        std::uint8_t firstWrong;
    };
    const std::string hard = levelFixtures[4].puzzle;  // cells 2, 3 and 80 are free
    const Case cases[] = {
        {hard, {2, 3, 80}, {}, "één oplossing, niveau 3 (moeilijk)", 0},
        {hard, {2, 3, 80}, {80}, "één oplossing, niveau 3 (moeilijk); 1 cijfer klopt niet", 80},
        {hard,
         {2, 3, 80},
         {80, 3},
         "één oplossing, niveau 3 (moeilijk); 2 cijfers kloppen niet",
         3},
        {levelFixtures[8].puzzle, {}, {}, "één oplossing, niveau 5 (buiten de analyse)", 0},
        {readCollection("multi_solution.txt")[0], {}, {}, "meer dan één oplossing", 0},
        {readCollection("no_solution.txt")[0], {}, {}, "geen oplossing", 0},
        {std::string(19, '.') + "5....5" + std::string(56, '.'),
         {},
         {},
         "geen oplossing: twee keer een 5 in rij 3, kolom 2 en kolom 7",
         0},
    };
    for (const Case& c : cases) {
        const PuzzleCheck check = checkBoard(withPlayerDigits(c.puzzle, c.played, c.wrong));
        EXPECT_EQ(checkMessage(check), c.message);
        EXPECT_EQ(check.firstWrongCell, c.firstWrong) << c.message;
    }
}

TEST(CliRate, ThePlayersDigitsOfAPuzzleFileAreNotRated) {
    const std::string hard = levelFixtures[4].puzzle;
    const std::string file = testing::writeFile(
        "gespeeld.sdk", puzzleFileBytes(withPlayerDigits(hard, {2, 3, 80}, {80})));
    // Solving takes the player's digits as fixed, so finding no solution shows that the wrong
    // digit in cell 80 did reach the file. The rating of the same file must equal that of the bare
    // puzzle.
    EXPECT_EQ(runTool({"solve", file}).out, "geen oplossing\n");
    const CliRun rated = runTool({"rate", file});
    EXPECT_EQ(rated.status, exitOk);
    EXPECT_EQ(rated.out,
              "oplossingen (alleen de gegeven cijfers): 1\nniveau: 3 moeilijk\nstappen: 86\n");
}

}  // namespace
}  // namespace vakkoor
