// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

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

using WaitStepTest = AnalysisTest;

TEST_F(WaitStepTest, HaltSetOnEntryEndsAfterExactlyOneCycle) {
    analysis.halt();
    screen.script = {A::nothing, A::nothing};
    analysis.waitStep();
    // Even a halted wait dispatches once, so input that is already pending is still handled. That
    // cycle does not block, or the unwinding would hang until the next event.
    EXPECT_EQ(screen.cycles, (std::vector<bool>{false}));
    EXPECT_FALSE(analysis.stepWaits());
    EXPECT_TRUE(analysis.halted());
}

TEST_F(WaitStepTest, BlocksForEventsUntilTheSpaceBar) {
    // The entry after the space is never reached: three cycles for four entries show that the wait
    // ended there.
    screen.script = {A::nothing, A::nothing, A::space, A::nothing};
    analysis.waitStep();
    // The first cycle takes what is pending without blocking; the later ones block until something
    // happens.
    EXPECT_EQ(screen.cycles, (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(analysis.stepWaits());
}

TEST_F(WaitStepTest, EscapeEndsTheWaitAndHalts) {
    screen.script = {A::nothing, A::escape, A::nothing};
    analysis.waitStep();
    EXPECT_EQ(screen.cycles.size(), 2u);
    EXPECT_TRUE(analysis.halted());
    EXPECT_FALSE(analysis.stepWaits());
}

TEST_F(WaitStepTest, GuardedButtonIsRefusedWhileWaitingAndTheWaitGoesOn) {
    // A step text is put up first, so that the refusal can be seen to replace it.
    screen.setMessage("rij 1:  Velden[1] (veld met 1 optie)" + trailer);
    screen.script = {A::guardedButton, A::space};
    analysis.waitStep();
    EXPECT_EQ(screen.busyAnswers, (std::vector<bool>{true}));
    EXPECT_EQ(screen.message, "verlaat analyse mode");
    EXPECT_EQ(screen.cycles.size(), 2u);

    screen.setMessage("vrij");
    // With no wait going on, the answer is false, the function is not called and the message stays
    // as it was.
    EXPECT_FALSE(analysis.analyseBusy([] { FAIL() << "nothing waits to run"; }));
    EXPECT_EQ(screen.message, "vrij");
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

using UnitBufferTest = AnalysisTest;

TEST_F(UnitBufferTest, GroupFiveVisitsItsCellsInMemberOrder) {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        // The number serves as a recognisable value, not as a sensible set of options; the buffer
        // has to carry it unchanged.
        cellAtNr(nr).options = nr;  // every cell tells its number
    }
    analysis.subsets.loadUnit(23);
    // Unit 23 is 18 + 5, group 5. Its first cell is column 4 of row 4: 3 * 9 + 4 = 31.
    const std::vector<Mask> expected = {31, 32, 33, 40, 41, 42, 49, 50, 51};
    // Index 0 of the buffer is not a position, so the comparison runs from 1 to 9.
    EXPECT_EQ(std::vector<Mask>(analysis.subsets.unitBuf + 1, analysis.subsets.unitBuf + 10), expected);

    const std::string before = allOptionsText();
    // Storing straight after loading has to leave the whole board as it was.
    analysis.subsets.storeUnit(23);
    EXPECT_EQ(allOptionsText(), before);

    analysis.subsets.paintUnit(23);
    EXPECT_EQ(screen.log,
              (std::vector<std::string>{"paint 31", "paint 32", "paint 33", "paint 40", "paint 41",
                                        "paint 42", "paint 49", "paint 50", "paint 51"}));
}

TEST_F(UnitBufferTest, StoreWritesOnlyTheUnitsOptions) {
    // The first index is the column and the second the row, so this is position 2 of column 4,
    // unit 9 + 4 = 13.
    board[4][2].kind = CellKind::ckGiven;
    board[4][2].digit = 6;
    analysis.subsets.loadUnit(13);  // column 4
    analysis.subsets.unitBuf[2] = maskOf("6");
    analysis.subsets.unitBuf[9] = maskOf("18");
    analysis.subsets.storeUnit(13);
    EXPECT_EQ(optionsAt(4, 2), "6");
    EXPECT_EQ(optionsAt(4, 9), "18");
    // The cell is a given, and storing its options must not disturb its digit or kind.
    EXPECT_EQ(board[4][2].digit, 6);
    EXPECT_EQ(board[4][2].kind, CellKind::ckGiven);
    EXPECT_EQ(optionsAt(5, 2), "123456789");
}

TEST_F(UnitBufferTest, PaintMarksCrossesBeforeFramingTheSameOption) {
    analysis.subsets.crossMarks[3] = maskOf("57");
    analysis.subsets.boxMarks[3] = maskOf("5");
    analysis.subsets.boxMarks[9] = maskOf("1");
    analysis.subsets.paintMarks(12);  // column 3: position 3 is cell 21, position 9 cell 75
    // Option 5 of cell 21 is crossed and framed before option 7 is crossed, so the marks go option
    // by option and not all crosses first. Cell numbers follow from the row: (3 - 1) * 9 + 3 = 21.
    EXPECT_EQ(screen.log, (std::vector<std::string>{"cross 21 5", "frame 21 5 00d000", "cross 21 7",
                                                    "frame 75 1 00d000"}));
}

TEST_F(UnitBufferTest, ApplyStepRemovesTheCrossedOptionsRepaintsAndWaits) {
    setOptions(1, 5, "123");
    setOptions(9, 5, "89");
    analysis.subsets.loadUnit(5);
    // The masks are indexed by position in the unit: 1 and 9 are the first and last cell of row 5,
    // numbers 37 and 45.
    analysis.subsets.crossMarks[1] = maskOf("2");
    analysis.subsets.crossMarks[9] = maskOf("89");
    analysis.subsets.applyStep(5);
    EXPECT_EQ(optionsAt(1, 5), "13");
    // Crossing every option a cell has is allowed and leaves it empty.
    EXPECT_EQ(optionsAt(9, 5), "");
    EXPECT_EQ(optionsAt(2, 5), "123456789");
    EXPECT_EQ(screen.waits, (std::vector<std::string>{trailer}));
    // The nine cells of the unit are painted before the trailer is shown, so they fill log entries
    // 0 to 8.
    EXPECT_EQ(screen.log.front(), "paint 37");
    EXPECT_EQ(screen.log[8], "paint 45");
}

TEST_F(UnitBufferTest, ApplyStepWithoutCrossesStillRepaintsAndWaits) {
    analysis.subsets.loadUnit(20);
    const std::string before = allOptionsText();
    analysis.subsets.applyStep(20);
    EXPECT_EQ(allOptionsText(), before);
    EXPECT_EQ(screen.log.size(), 9u + 2u);  // nine cells, the trailer and the wait
    EXPECT_EQ(screen.waits, (std::vector<std::string>{trailer}));
}

TEST_F(UnitBufferTest, ShowStepListsChosenOrOtherPositions) {
    // For a naked step the chosen positions are listed themselves.
    analysis.subsets.combiMask = maskOf("38");
    analysis.subsets.showStep(skNaked, 11);
    // For a hidden step the others are listed: with 7 chosen, the remaining eight appear together
    // with their suffix.
    analysis.subsets.combiMask = maskOf("7");
    analysis.subsets.showStep(skHidden, 25);
    // The mask still holds 7 here, but a missing-options text names the unit alone.
    analysis.subsets.showStep(skMissing, 13);
    EXPECT_EQ(screen.waits,
              (std::vector<std::string>{
                  "kolom 2:  Velden[3,8]" + trailer,
                  "groep 7:  Velden[1,2,3,4,5,6,8,9] (enige veld voor optie)" + trailer,
                  "ontbrekende opties  kolom 4:"}));
}

}  // namespace
}  // namespace vakkoor::testing
