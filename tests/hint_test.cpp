// SPDX-License-Identifier: GPL-3.0-or-later
// "tip": the first step the analysis would show from the board as it stands, or why there is
// none; the board itself never changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "hint.h"
#include "solution_count.h"

namespace vakkoor::testing {
namespace {

using A = UserAction;
const std::string trailer = "    verder: <spatiebalk>; stop:<escape>";

// A mark as the recording screen writes it.
std::string recorded(const StepMark& mark) {
    const std::string nr = std::to_string(mark.nr);
    switch (mark.kind) {
        case StepMark::Kind::crossedOption:
            return "cross " + nr + " " + std::to_string(mark.digit);
        case StepMark::Kind::framedOption: {
            char colour[8];
            std::snprintf(colour, sizeof colour, "%06x", static_cast<unsigned>(mark.colour));
            return "frame " + nr + " " + std::to_string(mark.digit) + " " + colour;
        }
        case StepMark::Kind::framedCell: {
            char colour[8];
            std::snprintf(colour, sizeof colour, "%06x", static_cast<unsigned>(mark.colour));
            return "frameCell " + nr + " " + colour;
        }
        case StepMark::Kind::redDigit:
            return "red " + nr + " " + std::to_string(mark.digit);
    }
    return {};
}

// The board after the analysis of a puzzle showed and applied `steps` steps: where a player
// who followed it would stand.
Board afterSteps(const std::string& puzzle, std::size_t steps) {
    Board board = boardWithGivens(puzzle);
    if (steps == 0) {
        return board;
    }
    Analysis analysis(board);
    RecordingScreen screen;
    // Each step waits twice, shown and applied; escape at the last step's second wait.
    screen.script.assign(2 * steps - 1, A::space);
    screen.script.push_back(A::escape);
    screen.follow(analysis);
    return board;
}

struct HintCase {
    const char* name;
    std::string collection;
    std::size_t line;
    std::size_t stepsTaken;
    const char* shows;  // a part of the message of the step's kind
};

void PrintTo(const HintCase& c, std::ostream* out) {
    *out << c.name;
}

class HintStepTest : public ::testing::TestWithParam<HintCase> {};

// The hint is the step that "analyse" shows first from the same board: its message without the
// prompt and exactly its marks; and the board stays as it was.
TEST_P(HintStepTest, IsTheFirstStepOfTheAnalysisFromTheSameBoard) {
    const HintCase& c = GetParam();
    const Board board = afterSteps(readCollection(c.collection).at(c.line), c.stepsTaken);

    Board analysed = board;
    Analysis analysis(analysed);
    RecordingScreen screen;
    screen.script = {A::escape};
    screen.follow(analysis);
    ASSERT_FALSE(screen.waits.empty());
    const std::string& shown = screen.waits.front();
    ASSERT_NE(shown, "spel opgelost");

    const Hint hint = findHint(board);
    ASSERT_EQ(hint.outcome, HintOutcome::step);
    EXPECT_NE(hint.message.find(c.shows), std::string::npos) << hint.message;
    EXPECT_EQ(hint.message + (shown.size() > hint.message.size() ? trailer : ""), shown);
    EXPECT_EQ(hint.message.find("verder:"), std::string::npos);
    std::vector<std::string> marks;
    for (const StepMark& mark : hint.step.marks) {
        marks.push_back(recorded(mark));
    }
    EXPECT_EQ(marks, screen.marksBeforeWait(0));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, HintStepTest,
    ::testing::Values(HintCase{"a single at the start", "norvig_easy50.txt", 0, 0, "Velden["},
                      HintCase{"after three steps", "norvig_easy50.txt", 1, 3, "Velden["},
                      HintCase{"a triple", "norvig_top95.txt", 4, 7, "drietal["},
                      HintCase{"the probe", "norvig_top95.txt", 3, 62, "--> nul optie veld"},
                      HintCase{"a later probe", "norvig_top95.txt", 3, 70, "--> nul optie veld"},
                      HintCase{"hard, at the start", "forum_hardest_1106.txt", 5, 0,
                               "(enige veld voor optie)"}));

TEST(HintTest, TheProbeStepsOfAHardPuzzleAreFoundToo) {
    // Somewhere along a hard puzzle's analysis the next step is the probe's.
    const std::string puzzle = readCollection("norvig_top95.txt").at(3);
    bool sawProbe = false;
    for (std::size_t steps = 0; steps < 80 && !sawProbe; ++steps) {
        const Hint hint = findHint(afterSteps(puzzle, steps));
        if (hint.outcome != HintOutcome::step) {
            break;
        }
        sawProbe = hint.message.find("--> nul optie veld") != std::string::npos;
        if (sawProbe) {
            EXPECT_EQ(hint.step.marks.back().kind, StepMark::Kind::framedCell);
            EXPECT_EQ(hint.step.marks[hint.step.marks.size() - 2].kind, StepMark::Kind::redDigit);
        }
    }
    EXPECT_TRUE(sawProbe);
}

TEST(HintTest, NoneWhereTheBoardCannotLeadToTheSolution) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    Game game;
    game.loadPuzzle(Puzzle::ofGivens(fillingOfLine(puzzle)), {});
    ASSERT_EQ(findHint(game.board()).outcome, HintOutcome::step);

    // The first free cell with more than one option gets a digit that the solution does not
    // have there.
    const SolutionCount solution = countSolutions(fillingOfLine(puzzle));
    std::uint8_t nr = 1;
    while (game.board().at(nr).kind != CellKind::ckFree) {
        ++nr;
    }
    std::uint8_t wrong = 1;
    while (wrong == solution.solution[nr - 1] ||
           (game.board().at(nr).options & digitMask(wrong)) == 0) {
        ++wrong;
    }
    ASSERT_TRUE(game.enterDigit(nr, wrong, Mode::modePlay));
    const Hint hint = findHint(game.board());
    EXPECT_EQ(hint.outcome, HintOutcome::wrongDigit);
    EXPECT_EQ(hint.message, "geen tip: er staat een fout op het bord");
    EXPECT_TRUE(hint.step.marks.empty());
}

TEST(HintTest, NoneWithoutAUniqueSolution) {
    Board empty{};
    empty.clear();
    for (const Board& board : {empty, boardWithGivens(readCollection("multi_solution.txt").front()),
                               boardWithGivens(readCollection("no_solution.txt").front())}) {
        const Hint hint = findHint(board);
        EXPECT_EQ(hint.outcome, HintOutcome::noUniqueSolution);
        EXPECT_EQ(hint.message, "geen tip: de puzzel heeft geen unieke oplossing");
    }
}

TEST(HintTest, NoneWhereTheAnalysisFindsNothing) {
    // Beyond the rules: after its last step the analysis stops.
    RecordingScreen stuckScreen;
    const Board stuck = analyseLine(readCollection("norvig_hardest.txt").at(1), stuckScreen);
    ASSERT_EQ(stuckScreen.waits.back(), trailer);
    const Hint hint = findHint(stuck);
    EXPECT_EQ(hint.outcome, HintOutcome::nothingFound);
    EXPECT_EQ(hint.message, "geen tip: de analyse vindt hier niets");
}

TEST(HintTest, NoneOnASolvedBoard) {
    // Solved by the analysis (a single option in every cell) and solved by the player's digits.
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    RecordingScreen solvedScreen;
    const Board analysed = analyseLine(puzzle, solvedScreen);
    ASSERT_EQ(solvedScreen.waits.back(), "spel opgelost");
    Game game;
    game.loadPuzzle(Puzzle::ofGivens(fillingOfLine(puzzle)), {});
    const Filling solution = countSolutions(fillingOfLine(puzzle)).solution;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        game.enterDigit(nr, solution[nr - 1], Mode::modePlay);
    }
    ASSERT_TRUE(game.board().full());
    for (const Board& board : {analysed, game.board()}) {
        const Hint hint = findHint(board);
        EXPECT_EQ(hint.outcome, HintOutcome::solved);
        EXPECT_EQ(hint.message, "geen tip: de puzzel is opgelost");
    }
}

// The option that the solution needs, taken out by the player, would make the analysis strike
// out the solution's digit elsewhere: the first such cell in reading order is named instead.
TEST(HintTest, NoneWhereThePlayerTookOutAnOptionTheSolutionNeeds) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    const Filling solution = countSolutions(fillingOfLine(puzzle)).solution;
    Game game;
    game.loadPuzzle(Puzzle::ofGivens(fillingOfLine(puzzle)), {});
    ASSERT_TRUE(game.removeOption(cellNr(6, 1), 1, Mode::modePlay));
    ASSERT_TRUE(game.removeOption(cellNr(1, 9), solution[cellNr(1, 9) - 1], Mode::modePlay));
    Hint hint = findHint(game.board());
    EXPECT_EQ(hint.outcome, HintOutcome::optionTakenOut);
    EXPECT_EQ(hint.message, "geen tip: in rij 1, kolom 6 is optie 1 weggehaald, maar die hoort er");
    EXPECT_TRUE(hint.step.marks.empty());

    // An option that the solution does not need may go.
    ASSERT_TRUE(game.undo());
    ASSERT_TRUE(game.undo());
    std::uint8_t other = 1;
    while (other == solution[0] || (game.board().at(1).options & digitMask(other)) == 0) {
        ++other;
    }
    ASSERT_TRUE(game.removeOption(1, other, Mode::modePlay));
    hint = findHint(game.board());
    EXPECT_EQ(hint.outcome, HintOutcome::step) << hint.message;
}

// At the start of every puzzle of a sample, the hint and "analyse" agree: the same first step,
// or nothing at all where the rules find nothing from the givens.
TEST(HintTest, AtTheStartOfASampleOfPuzzlesAgreesWithTheAnalysis) {
    int steps = 0;
    int nothing = 0;
    for (const char* const collection :
         {"norvig_top95.txt", "magictour_top1465.txt", "forum_hardest_1106.txt"}) {
        const std::vector<std::string> lines = readCollection(collection);
        for (std::size_t i = 0; i < lines.size(); i += 37) {
            RecordingScreen screen;
            screen.script = {A::escape};
            analyseLine(lines[i], screen);
            const Hint hint = findHint(boardWithGivens(lines[i]));
            if (screen.waits.empty()) {
                EXPECT_EQ(hint.outcome, HintOutcome::nothingFound) << lines[i];
                ++nothing;
                continue;
            }
            ASSERT_EQ(hint.outcome, HintOutcome::step) << lines[i];
            EXPECT_EQ(hint.message + trailer, screen.waits.front()) << lines[i];
            ++steps;
        }
    }
    EXPECT_GT(steps, 50);
    EXPECT_GT(nothing, 0);
}

}  // namespace
}  // namespace vakkoor::testing
