// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis_fixture.h"

namespace vakkoor::testing {
namespace {

using A = UserAction;
// Calls the building blocks of the analysis one at a time instead of running it whole: the wait,
// the texts, and the buffer through which a unit's options are changed. For a subset step, the
// options of nine cells are loaded into the buffer, crossed and framed options are painted, and
// applying the step removes the crossed ones, writes the cells back, repaints them and waits. The
// buffer tests fill the masks by hand, so no search is needed. Positions within a unit count from
// 1.
const std::string trailer = "    verder: <spatiebalk>; stop:<escape>";

using AnalysisRunTest = AnalysisTest;

TEST_F(AnalysisRunTest, AFrameWaitsThroughTurnsWithoutAKeyUntilTheSpaceBar) {
    setOptions(9, 9, "5");
    screen.script = {A::nothing, A::nothing, A::space, A::escape};
    startAnalysis();
    EXPECT_EQ(screen.cycles, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(screen.waits,
              (std::vector<std::string>{"rij 9:  Velden[9] (veld met 1 optie)" + trailer, trailer,
                                        " einde analyse"}));
}

TEST_F(AnalysisRunTest, EscapeHaltsTheAnalysisAndPassesTheRestAtOnce) {
    setOptions(9, 9, "5");
    screen.script = {A::escape, A::space, A::space};
    startAnalysis();
    EXPECT_TRUE(analysis.halted());
    EXPECT_EQ(screen.cycles, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(screen.script.size(), 2u);  // the frames after escape took no turn
}

TEST_F(AnalysisRunTest, GuardedButtonIsRefusedWhileAFrameWaitsAndTheWaitGoesOn) {
    setOptions(9, 9, "5");
    screen.script = {A::guardedButton, A::space, A::escape};
    startAnalysis();
    EXPECT_EQ(screen.busyAnswers, (std::vector<bool>{true}));
    ASSERT_GE(screen.log.size(), 2u);
    const auto refused =
        std::find(screen.log.begin(), screen.log.end(), "message verlaat analyse mode");
    ASSERT_NE(refused, screen.log.end());
    EXPECT_EQ(*(refused - 1), "wait rij 9:  Velden[9] (veld met 1 optie)" + trailer);
    EXPECT_EQ(screen.cycles, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(std::count(screen.log.begin(), screen.log.end(), "command"), 0);
}

TEST(UnitNameTest, NamesTheUnitWithinItsKind) {
    // Units 9 and 10, and 18 and 19, lie on both sides of a change of kind, where an error of one
    // would show.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "rij 1:"},    {9, "rij 9:"},    {10, "kolom 1:"}, {12, "kolom 3:"},
        {18, "kolom 9:"}, {19, "groep 1:"}, {27, "groep 9:"},
    };
    for (const auto& [u, name] : cases) {
        EXPECT_EQ(unitName(static_cast<std::uint8_t>(u)), name) << "unit " << u;
    }
}

TEST(FieldsTextTest, ListsThePositionsWithTheSuffixOfItsCount) {
    const std::vector<std::pair<Mask, std::string>> cases = {
        {maskOf("27"), " Velden[2,7]" + trailer},
        {maskOf("4"), " Velden[4] (veld met 1 optie)" + trailer},
        {maskOf("12356789"), " Velden[1,2,3,5,6,7,8,9] (enige veld voor optie)" + trailer},
        {maskOf("1234567"), " Velden[1,2,3,4,5,6,7]" + trailer},
        {maskOf("123456789"), " Velden[1,2,3,4,5,6,7,8,9]" + trailer},
    };
    for (const auto& [positions, text] : cases) {
        EXPECT_EQ(fieldsText(positions), text);
    }
}

// A step of a subset with the given unit and removals, as a rule would describe it.
AnalysisStep subsetStepOf(std::uint8_t unit, std::uint8_t kind, Mask positions) {
    AnalysisStep step;
    step.rule = StepRule::subset;
    step.kind = kind;
    step.size = optionCount(positions);
    step.unit = unit;
    step.positions = positions;
    return step;
}

using StepValueTest = AnalysisTest;

TEST_F(StepValueTest, AppliedSubsetRepaintsGroupFiveInMemberOrder) {
    const AnalysisStep step = subsetStepOf(23, skNaked, maskOf("1"));
    showFrame(screen, {AnalysisFrame::Kind::stepApplied, &step, AnalysisEnd::stuck});
    EXPECT_EQ(screen.log, (std::vector<std::string>{"paint 31", "paint 32", "paint 33", "paint 40",
                                                    "paint 41", "paint 42", "paint 49", "paint 50",
                                                    "paint 51", "message " + trailer}));
}

TEST_F(StepValueTest, ApplyingTakesOnlyTheRemovedOptionsOfTheNamedCells) {
    board[4][2].kind = CellKind::ckGiven;
    board[4][2].digit = 6;
    board[4][2].options = maskOf("6");
    setOptions(4, 9, "189");
    AnalysisStep step = subsetStepOf(13, skNaked, maskOf("2"));
    step.removes[cellNr(4, 9)] = maskOf("9");
    step.removes[cellNr(4, 2)] = maskOf("5");  // not an option there: nothing changes
    applyStep(board, step);
    EXPECT_EQ(optionsAt(4, 2), "6");
    EXPECT_EQ(optionsAt(4, 9), "18");
    EXPECT_EQ(board[4][2].digit, 6);
    EXPECT_EQ(board[4][2].kind, CellKind::ckGiven);
    EXPECT_EQ(optionsAt(5, 2), "123456789");
}

TEST_F(StepValueTest, AFoundStepDrawsItsMarksInOrderThenItsMessage) {
    AnalysisStep step = subsetStepOf(12, skNaked, maskOf("3"));
    step.marks = {{StepMark::Kind::crossedOption, 21, 5, 0},
                  {StepMark::Kind::framedOption, 21, 5, rgbStepFrame},
                  {StepMark::Kind::crossedOption, 21, 7, 0},
                  {StepMark::Kind::framedOption, 75, 1, rgbStepFrame}};
    showFrame(screen, {AnalysisFrame::Kind::stepFound, &step, AnalysisEnd::stuck});
    EXPECT_EQ(screen.log, (std::vector<std::string>{"cross 21 5", "frame 21 5 00d000", "cross 21 7",
                                                    "frame 75 1 00d000",
                                                    "message kolom 3:  Velden[3] (veld met 1 "
                                                    "optie)" +
                                                        trailer}));
}

TEST_F(StepValueTest, AppliedStepWithoutRemovalsStillRepaints) {
    const std::string before = allOptionsText();
    const AnalysisStep step = subsetStepOf(20, skNaked, maskOf("1"));
    applyStep(board, step);
    showFrame(screen, {AnalysisFrame::Kind::stepApplied, &step, AnalysisEnd::stuck});
    EXPECT_EQ(allOptionsText(), before);
    EXPECT_EQ(screen.log.size(), 9u + 1u);  // nine cells and the trailer
}

TEST(StepMessageTest, ListsChosenOrOtherPositions) {
    AnalysisStep missing = subsetStepOf(13, skMissing, 0);
    missing.rule = StepRule::missingOptions;
    EXPECT_EQ(shownMessage(subsetStepOf(11, skNaked, maskOf("38"))),
              "kolom 2:  Velden[3,8]" + trailer);
    EXPECT_EQ(shownMessage(subsetStepOf(25, skHidden, maskOf("7"))),
              "groep 7:  Velden[1,2,3,4,5,6,8,9] (enige veld voor optie)" + trailer);
    EXPECT_EQ(shownMessage(missing), "ontbrekende opties  kolom 4:");
    EXPECT_EQ(stepText(subsetStepOf(11, skNaked, maskOf("38"))), "kolom 2:  Velden[3,8]");
}

}  // namespace
}  // namespace vakkoor::testing
