// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "analysis_fixture.h"

namespace vakkoor::testing {
namespace {

using A = UserAction;
// Runs whole analyses against a recording screen that plays a scripted user, and checks which
// texts are waited on, in which order, and what is left on the board. A test loads a puzzle or
// sets options by hand, fills the script and starts the analysis; once the script runs out, waits
// are answered by space. An ordinary step waits twice, first with its description and then, after
// it is applied, with the trailer alone. Several tests take an undisturbed run of the same puzzle
// as their measure and compare the disturbed run with it.
const std::string trailer = "    verder: <spatiebalk>; stop:<escape>";
// Every row, column and group holds nine different digits, so no step is left to find.
const std::string solvedGrid =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

using AnalysisDriverTest = AnalysisTest;

TEST_F(AnalysisDriverTest, SolvedBoardIsAnnouncedAndWaitedFor) {
    loadLine(solvedGrid);
    startAnalysis();
    EXPECT_EQ(screen.waits, (std::vector<std::string>{"spel opgelost"}));
    EXPECT_EQ(screen.message, "einde analyse");
    // With the options box already ticked, the search starts without the tick and repaint that an
    // unticked box brings.
    EXPECT_EQ(screen.log.front(), "select 0");
}

TEST_F(AnalysisDriverTest, EscapeWhileSolvedWaitsEndsAtOnce) {
    loadLine(solvedGrid);
    screen.script = {A::escape};
    startAnalysis();
    EXPECT_EQ(screen.waits, (std::vector<std::string>{"spel opgelost"}));
    // Escape ends this wait in its first cycle, and no " einde analyse" wait follows as it does
    // after an escape at a step.
    EXPECT_EQ(screen.cycles.size(), 1u);
    EXPECT_EQ(screen.message, "einde analyse");
}

TEST_F(AnalysisDriverTest, TicksTheOptionsBoxAndRepaintsBeforeSearching) {
    loadLine(solvedGrid);
    screen.ticked = false;
    startAnalysis();
    // The box has to be ticked and the board repainted before the first unit is selected, so only
    // the first three log entries matter.
    EXPECT_EQ(std::vector<std::string>(screen.log.begin(), screen.log.begin() + 3),
              (std::vector<std::string>{"tick", "board", "select 0"}));
}

TEST_F(AnalysisDriverTest, NothingToFindEndsWithoutWaiting) {
    startAnalysis();  // every cell allows every digit
    EXPECT_TRUE(screen.waits.empty());
    EXPECT_EQ(screen.message, "einde analyse");
    // Position 0 is the first cell: it still has all nine options.
    EXPECT_EQ(allOptionsText().find("123456789|"), 0u);
}

TEST_F(AnalysisDriverTest, SingleAnywhereComesBeforeALargerSubset) {
    // The pair 4 and 7 stands in row 1, which is scanned long before row 9. The single in row 9
    // still comes first, because the size of a subset counts before the order of the units.
    setOptions(1, 1, "47");
    setOptions(2, 1, "47");
    setOptions(9, 9, "5");
    screen.script = {A::escape};
    startAnalysis();
    EXPECT_EQ(screen.waits,
              (std::vector<std::string>{"rij 9:  Velden[9] (veld met 1 optie)" + trailer, trailer,
                                        " einde analyse"}));
    EXPECT_EQ(optionsAt(1, 9), "12346789");  // applied although escape was pressed
    // The pair would have removed 4 and 7 here, so their presence shows that no second step was
    // applied.
    EXPECT_EQ(optionsAt(3, 1), "123456789");
    EXPECT_EQ(screen.message, "einde analyse");
}

TEST_F(AnalysisDriverTest, EveryPassStartsAgainFromTheFirstRowThenColumnThenGroup) {
    // 3 can go only in cell (2, 8) of column 2, and 6 only in the centre of group 5.
    for (std::uint8_t y = 1; y <= 9; ++y) {
        if (y != 8) {
            // Eight cells sharing the eight digits other than 3 form the step; it removes those
            // eight digits from the ninth cell and leaves it 3.
            setOptions(2, y, "12456789");
        }
    }
    for (std::uint8_t k = 1; k <= 9; ++k) {
        if (k != 5) {
            // Unit 18 + 5 is group 5, and its fifth member is the centre, column 5 of row 5. That
            // is why the later step reads "rij 5:  Velden[5]".
            cellAtNr(memberCell(18 + 5, k)).options = maskOf("12345789");
        }
    }
    // Two waits per step: six spaces carry three steps through, and escape falls on the
    // description of the fourth. That step is still applied and shows its trailer before the end.
    screen.script = {A::space, A::space, A::space, A::space, A::space, A::space, A::escape};
    startAnalysis();
    // Each step in column 2 or group 5 leaves a single, and the next pass finds that single in its
    // row first because the scan starts again at row 1.
    const std::vector<std::string> expected = {
        "kolom 2:  Velden[1,2,3,4,5,6,7,9] (enige veld voor optie)" + trailer,
        trailer,
        "rij 8:  Velden[2] (veld met 1 optie)" + trailer,
        trailer,
        "groep 5:  Velden[1,2,3,4,6,7,8,9] (enige veld voor optie)" + trailer,
        trailer,
        "rij 5:  Velden[5] (veld met 1 optie)" + trailer,
        trailer,
        " einde analyse",
    };
    EXPECT_EQ(screen.waits, expected);
}

TEST_F(AnalysisDriverTest, RowTriplesComeBeforeColumnTriples) {
    for (std::uint8_t y = 1; y <= 3; ++y) {
        // Without 8 in columns 2 and 3 of group 1, the 8 of that group is confined to column 1,
        // which makes a column triple.
        setOptions(2, y, "12345679");
        setOptions(3, y, "12345679");
    }
    for (std::uint8_t y = 7; y <= 8; ++y) {
        for (std::uint8_t x = 7; x <= 9; ++x) {
            // Without 2 in rows 7 and 8 of group 9, the 2 of that group is confined to row 9,
            // which makes a row triple. It is reported first although its line number is higher
            // than that of the column.
            setOptions(x, y, "13456789");
        }
    }
    screen.script = {A::escape};
    startAnalysis();
    EXPECT_EQ(screen.waits,
              (std::vector<std::string>{"rij[9] drietal[3]" + trailer, trailer, " einde analyse"}));
}

TEST_F(AnalysisDriverTest, MissingOptionsAreReportedAfterEverySpace) {
    loadLine(readCollection("no_solution.txt").front());
    screen.script = {A::space, A::space, A::escape};
    startAnalysis();
    const std::string missing = "ontbrekende opties  rij 1:";
    // This wait has no second one with the trailer. As space changes nothing on the board, the
    // same text returns until escape.
    EXPECT_EQ(screen.waits,
              (std::vector<std::string>{missing, missing, missing, " einde analyse"}));
    EXPECT_EQ(screen.message, "einde analyse");
}

// A whole analysis of a puzzle with every wait answered by space.
struct PlainRun {
    std::vector<std::string> waits;
    Board board;  // as the analysis left it
    std::string options;
};

// Works on a screen and board of its own, so the fixture's recordings and script stay untouched
// and a test can call it before its own run.
PlainRun plainRun(const std::string& puzzle) {
    RecordingScreen screen;
    const Board board = analyseLine(puzzle, screen);
    return {screen.waits, board, allOptionsText(board)};
}

TEST_F(AnalysisDriverTest, GuardedButtonDuringAWaitDoesNotDisturbTheAnalysis) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    const PlainRun plain = plainRun(puzzle);
    loadLine(puzzle);
    // The button is pressed during the second wait, which then goes on for one idle cycle before
    // space ends it.
    screen.script = {A::space, A::guardedButton, A::nothing, A::space};
    startAnalysis();
    // A refusal adds no wait, so the list has to equal the undisturbed one exactly.
    EXPECT_EQ(screen.waits, plain.waits);
    EXPECT_EQ(screen.busyAnswers, (std::vector<bool>{true}));
    EXPECT_EQ(allOptionsText(), plain.options);
}

bool isProbeStep(const std::string& message) {
    // The trailer follows this text and the cell in front of it varies, so the search is for the
    // middle part.
    return message.find(" --> nul optie veld") != std::string::npos;
}

// The digit of every cell as its options show it, "0" where a cell has none or several.
std::string optionsAsDigits(const Board& board) {
    std::string digits;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const std::string options = optionDigits(board.at(nr).options);
        // "5" gives 5, while "" and "47" both give 0, which keeps the result at 81 characters.
        digits += options.size() == 1 ? options : "0";
    }
    return digits;
}

TEST_F(AnalysisDriverTest, HardPuzzleIsSolvedWithTheProbesHelp) {
    const std::string puzzle = readCollection("norvig_top95.txt")[3];
    const PlainRun plain = plainRun(puzzle);
    const auto firstProbe = std::find_if(plain.waits.begin(), plain.waits.end(), isProbeStep);
    ASSERT_NE(firstProbe, plain.waits.end());
    // The probe is a last resort: on this puzzle simpler steps come before it.
    EXPECT_NE(firstProbe, plain.waits.begin());
    EXPECT_EQ(plain.waits.back(), "spel opgelost");
    EXPECT_TRUE(isValidSolution(optionsAsDigits(plain.board)));
    EXPECT_TRUE(keepsGivens(puzzle, optionsAsDigits(plain.board)));
}

TEST_F(AnalysisDriverTest, PuzzleBeyondTheRulesEndsSilentlyAfterItsLastStep) {
    const PlainRun plain = plainRun(readCollection("norvig_hardest.txt")[1]);
    // Guards the look at the last wait but one.
    ASSERT_GE(plain.waits.size(), 2u);
    EXPECT_TRUE(isProbeStep(plain.waits[plain.waits.size() - 2]));
    // The run ends on the second wait of the probe step, with neither "spel opgelost" nor " einde
    // analyse" after it.
    EXPECT_EQ(plain.waits.back(), trailer);
    EXPECT_FALSE(optionsSolved(plain.board));
}

// Every cell of this puzzle ends with one option and every row is whole, but column 7 holds two
// 2s: a board without a solution is never announced as solved.
TEST_F(AnalysisDriverTest, RepeatedDigitInAColumnIsNotSolved) {
    const PlainRun plain = plainRun(
        "3.......2.8..7..1...69......5.7.4...........8...51..7..49...3...1..4..8.2.......6");
    EXPECT_EQ(std::count(plain.waits.begin(), plain.waits.end(), "spel opgelost"), 0);
    // The waits are answered by space, so this ending comes from the analysis itself and not from
    // an escape.
    EXPECT_EQ(plain.waits.back(), " einde analyse");
    EXPECT_FALSE(optionsSolved(plain.board));
}

TEST_F(AnalysisDriverTest, AnalyseAgainAfterTheEndStartsFromTheCurrentOptions) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    const PlainRun plain = plainRun(puzzle);
    loadLine(puzzle);
    screen.script = {A::escape};
    startAnalysis();
    // Drops the first run's three waits so that the comparison below sees the second run alone.
    screen.waits.clear();
    startAnalysis();
    // The first run applied its step in spite of the escape. The second therefore begins at the
    // second step, which is the third wait of an undisturbed run.
    EXPECT_EQ(screen.waits, std::vector<std::string>(plain.waits.begin() + 2, plain.waits.end()));
    EXPECT_EQ(allOptionsText(), plain.options);
}

// Choosing analyse while a step waits: the step is completed, the end announced, and a fresh
// analysis starts from the board as it is then. The parameter is the wait at which analyse is
// chosen.
class AnalyseChosenDuringAWaitTest : public AnalysisTest,
                                     public ::testing::WithParamInterface<std::size_t> {};

TEST_P(AnalyseChosenDuringAWaitTest, RestartsOnceUnwound) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    const PlainRun plain = plainRun(puzzle);
    ASSERT_GE(plain.waits.size(), 5u);
    loadLine(puzzle);
    screen.script.assign(GetParam(), A::space);
    screen.script.push_back(A::chooseAnalyse);
    startAnalysis();

    std::vector<std::string> expected(plain.waits.begin(), plain.waits.begin() + 2);
    expected.push_back(" einde analyse");
    expected.insert(expected.end(), plain.waits.begin() + 2, plain.waits.end());
    EXPECT_EQ(screen.waits, expected);
    EXPECT_EQ(allOptionsText(), plain.options);
    EXPECT_EQ(std::count(screen.log.begin(), screen.log.end(), "message einde analyse"), 1);
    EXPECT_EQ(screen.message, "einde analyse");
}

INSTANTIATE_TEST_SUITE_P(FirstOrSecondWait, AnalyseChosenDuringAWaitTest,
                         ::testing::Values(std::size_t{0}, std::size_t{1}));

// Escape or another mode right after analyse was chosen again: the fresh analysis has started,
// and it is the one that stops at its first wait.
class StopAfterRestartTest : public AnalysisTest,
                             public ::testing::WithParamInterface<std::deque<UserAction>> {};

TEST_P(StopAfterRestartTest, StopsTheFreshAnalysis) {
    const std::string puzzle = readCollection("norvig_easy50.txt").front();
    const PlainRun plain = plainRun(puzzle);
    loadLine(puzzle);
    screen.script = GetParam();
    startAnalysis();
    EXPECT_EQ(screen.waits,
              (std::vector<std::string>{plain.waits[0], plain.waits[1], " einde analyse",
                                        plain.waits[2], plain.waits[3], " einde analyse"}));
    EXPECT_EQ(screen.message, "einde analyse");
}

INSTANTIATE_TEST_SUITE_P(Scripts, StopAfterRestartTest,
                         ::testing::Values(std::deque<UserAction>{A::chooseAnalyse, A::escape},
                                           std::deque<UserAction>{A::chooseAnalyse, A::nothing,
                                                                  A::chooseOtherMode}));

TEST_F(AnalysisDriverTest, AnalyseChosenWhileSolvedWaitsShowsItAgain) {
    loadLine(solvedGrid);
    screen.script = {A::chooseAnalyse};
    startAnalysis();
    EXPECT_EQ(screen.waits, (std::vector<std::string>{"spel opgelost", "spel opgelost"}));
    EXPECT_EQ(screen.message, "einde analyse");
}

}  // namespace
}  // namespace vakkoor::testing
