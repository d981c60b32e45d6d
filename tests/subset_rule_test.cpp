// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "analysis_units.h"

namespace vakkoor::testing {
namespace {

using A = UserAction;
// Closes the message of the first wait of a step; the second wait shows this text alone.
const std::string trailer = "    verder: <spatiebalk>; stop:<escape>";

// Position p sets the bit of digit p, so {1, 2} becomes 0x006 and bit 0 stays clear. Order and
// repeats in the list make no difference.
Mask positionsMask(const std::vector<int>& positions) {
    Mask mask = 0;
    for (int p : positions) {
        mask |= digitMask(static_cast<std::uint8_t>(p));
    }
    return mask;
}

// Every k-subset of 1..9 in lexicographic order of its ascending position list.
std::vector<Mask> lexicographicSubsets(int k) {
    std::vector<bool> chosen(9, false);
    // All the true values in front is the highest arrangement. prev_permutation walks down from
    // where it starts, so any other start would skip subsets.
    std::fill(chosen.begin(), chosen.begin() + k, true);
    std::vector<Mask> subsets;
    do {
        Mask mask = 0;
        for (int p = 0; p < 9; ++p) {
            if (chosen[p]) {
                mask |= digitMask(static_cast<std::uint8_t>(p + 1));
            }
        }
        subsets.push_back(mask);
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    return subsets;
}

TEST(CombinationTest, EnumeratesEverySubsetInLexicographicOrder) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        std::vector<Mask> seen;
        Mask combination = firstCombinationOf(k);
        // The first combination is itself part of the sequence, so it is recorded before the first
        // advance. For k = 9 it is the whole sequence, and the advance must fail at once.
        do {
            seen.push_back(combination);
        } while (advanceCombination(combination, k));
        EXPECT_EQ(seen, lexicographicSubsets(k)) << "size " << int(k);
    }
}

TEST(CombinationTest, TablesFollowTheEnumeration) {
    for (std::uint8_t k = 1; k <= 4; ++k) {
        const Combinations& table = combinationsOfSize[k];
        EXPECT_EQ(std::vector<Mask>(table.of, table.of + table.count), lexicographicSubsets(k))
            << "size " << int(k);
        // Every set of positions, against each combination.
        for (unsigned positions = 0; positions < 1024; positions += 2) {
            for (int i = 0; i < table.count; ++i) {
                // Size 4 has 126 combinations, so i reaches 125. The 1 must have the wide type
                // before the shift, since an int would be too narrow.
                const CombinationSet bit = CombinationSet{1} << i;
                const Mask common = table.of[i] & positions;
                EXPECT_EQ((table.meeting[positions >> 1] & bit) != 0, common != 0);
                // Take positions {1,2}: combination {1,2,9} meets and covers them, while {1,3,4}
                // shares just position 1 and so meets without covering. The empty set is covered
                // by every combination and met by none.
                EXPECT_EQ((table.covering[positions >> 1] & bit) != 0, common == positions);
            }
        }
    }
}

// When the last position is 9, an earlier one must rise and those after it follow closely:
// {1,7,8,9} becomes {2,3,4,5}. The final combination answers false and stays as it was.
TEST(CombinationTest, StepsAcrossTheEndOfThePositions) {
    struct Case {
        std::uint8_t k;
        std::vector<int> from;
        std::vector<int> to;
        bool more;
    };
    const std::vector<Case> cases = {
        {3, {1, 2, 9}, {1, 3, 4}, true},
        {3, {7, 8, 9}, {7, 8, 9}, false},
        {2, {1, 9}, {2, 3}, true},
        {2, {5, 9}, {6, 7}, true},
        {1, {9}, {9}, false},
        {4, {1, 7, 8, 9}, {2, 3, 4, 5}, true},
    };
    for (const Case& c : cases) {
        Mask combination = positionsMask(c.from);
        EXPECT_EQ(advanceCombination(combination, c.k), c.more);
        EXPECT_EQ(combination, positionsMask(c.to));
    }
    const std::vector<Mask> firsts = {0x002, 0x006, 0x00E, 0x01E};
    for (std::uint8_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(firstCombinationOf(k), firsts[k - 1]);
    }
}

using SubsetStepTest = AnalysisTest;

TEST_F(SubsetStepTest, SingleOptionIsFramedAndCrossedOutInTheRestOfTheRow) {
    setOptions(5, 3, "6");
    setOptions(2, 3, "16");
    ASSERT_TRUE(shown(analysis.subsets.subsetStep(1, 3)));

    std::vector<std::string> marks;
    for (int x = 1; x <= 9; ++x) {
        const int nr = 18 + x;
        marks.push_back(x == 5 ? "frame 23 6 00d000" : "cross " + std::to_string(nr) + " 6");
    }
    EXPECT_EQ(screen.marksBeforeWait(0), marks);
    EXPECT_EQ(screen.waits, (std::vector<std::string>{
                                "rij 3:  Velden[5] (veld met 1 optie)" + trailer, trailer}));
    EXPECT_TRUE(screen.marksBeforeWait(1).empty());
    for (std::uint8_t x = 1; x <= 9; ++x) {
        EXPECT_EQ(board[x][3].options & digitMask(6), x == 5 ? digitMask(6) : 0) << x;
    }
    EXPECT_EQ(optionsAt(2, 3), "1");
    EXPECT_EQ(optionsAt(5, 4), "123456789");  // nothing outside the row
}

TEST_F(SubsetStepTest, OnlyCellForADigitKeepsItAndLosesTheRest) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        const std::uint8_t nr = memberCell(18 + 7, k);
        cellAtNr(nr).options = k == 7 ? maskOf("239") : maskOf("13456789");
    }
    ASSERT_TRUE(shown(analysis.subsets.subsetStep(1, 25)));
    const std::uint8_t seventh = memberCell(18 + 7, 7);
    ASSERT_EQ(seventh, 73);
    EXPECT_EQ(screen.marksBeforeWait(0),
              (std::vector<std::string>{"frame 73 2 00d000", "cross 73 3", "cross 73 9"}));
    EXPECT_EQ(screen.waits.front(),
              "groep 7:  Velden[1,2,3,4,5,6,8,9] (enige veld voor optie)" + trailer);
    EXPECT_EQ(optionDigits(cellAtNr(seventh).options), "2");
    EXPECT_EQ(optionDigits(cellAtNr(memberCell(18 + 7, 1)).options), "13456789");
}

TEST_F(SubsetStepTest, NakedPairIsCrossedOutInTheRestOfTheColumn) {
    setOptions(2, 3, "47");
    setOptions(2, 8, "47");
    setOptions(2, 5, "479");
    ASSERT_FALSE(shown(analysis.subsets.subsetStep(1, 11)));
    ASSERT_TRUE(shown(analysis.subsets.subsetStep(2, 11)));
    EXPECT_EQ(screen.waits.front(), "kolom 2:  Velden[3,8]" + trailer);
    const std::vector<std::string> marks = screen.marksBeforeWait(0);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "frame 20 4 00d000"), 1);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "frame 65 7 00d000"), 1);
    EXPECT_EQ(marks.size(), 4u + 7u * 2u);  // two frames in each pair cell, two crosses elsewhere
    EXPECT_EQ(optionsAt(2, 5), "9");
    EXPECT_EQ(optionsAt(2, 1), "1235689");
    EXPECT_EQ(optionsAt(2, 3), "47");
}

TEST_F(SubsetStepTest, SubsetWithNothingElsewhereIsPassedOver) {
    // Position 1 is a single whose digit is gone from the row; position 4 is one that is not.
    setOptions(1, 1, "1");
    for (std::uint8_t x = 2; x <= 9; ++x) {
        setOptions(x, 1, "23456789");
    }
    setOptions(4, 1, "5");
    ASSERT_TRUE(shown(analysis.subsets.subsetStep(1, 1)));
    EXPECT_EQ(screen.waits.front(), "rij 1:  Velden[4] (veld met 1 optie)" + trailer);
}

TEST_F(SubsetStepTest, SolvedUnitGivesNoStepOfAnySize) {
    loadLine("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    for (std::uint8_t k = 1; k <= 4; ++k) {
        for (std::uint8_t u = 1; u <= 27; ++u) {
            EXPECT_FALSE(shown(analysis.subsets.subsetStep(k, u))) << int(k) << " " << int(u);
        }
    }
    EXPECT_TRUE(screen.log.empty());
}

// Options for a row that cannot be completed, either because a cell has none left or because a
// digit fits nowhere, with the subset size at which this must be noticed.
struct IncompleteUnit {
    const char* why;
    std::vector<std::string> row;  // options of row 4, left to right
    std::uint8_t k;
};

// GoogleTest finds this overload through the namespace of IncompleteUnit and prints the reason in
// place of the raw bytes of the struct.
void PrintTo(const IncompleteUnit& c, std::ostream* out) {
    *out << c.why;
}

class IncompleteUnitTest : public AnalysisTest,
                           public ::testing::WithParamInterface<IncompleteUnit> {};

TEST_P(IncompleteUnitTest, IsReportedWithoutMarks) {
    const IncompleteUnit& c = GetParam();
    for (std::uint8_t x = 1; x <= 9; ++x) {
        setOptions(x, 4, c.row[x - 1]);
    }
    const std::string before = allOptionsText();
    EXPECT_TRUE(shown(analysis.subsets.subsetStep(c.k, 4)));
    EXPECT_EQ(screen.waits, (std::vector<std::string>{"ontbrekende opties  rij 4:"}));
    EXPECT_TRUE(screen.marksBeforeWait(0).empty());
    EXPECT_EQ(allOptionsText(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Units, IncompleteUnitTest,
    ::testing::Values(
        IncompleteUnit{"empty cell", {"12", "34", "56", "78", "9", "", "12", "34", "56"}, 1},
        IncompleteUnit{"digit nowhere, single",
                       {"1", "2345678", "2345678", "2345678", "2345678", "2345678", "2345678",
                        "2345678", "2345678"},
                       1},
        IncompleteUnit{
            "digit nowhere, pair",
            {"12", "12", "345678", "345678", "345678", "345678", "345678", "345678", "345678"},
            2}));

TEST_F(SubsetStepTest, EightSharedDigitsCrossOutTheFirstCellWhole) {
    for (std::uint8_t x = 1; x <= 9; ++x) {
        setOptions(x, 6, "12345678");
    }
    ASSERT_TRUE(shown(analysis.subsets.subsetStep(1, 6)));
    EXPECT_EQ(screen.waits.front(),
              "rij 6:  Velden[2,3,4,5,6,7,8,9] (enige veld voor optie)" + trailer);
    const std::vector<std::string> marks = screen.marksBeforeWait(0);
    EXPECT_EQ(marks.size(), 8u);
    EXPECT_TRUE(std::all_of(marks.begin(), marks.end(),
                            [](const std::string& m) { return m.rfind("cross 46 ", 0) == 0; }));
    EXPECT_EQ(optionsAt(1, 6), "");
}

TEST_F(SubsetStepTest, HaltInTheFirstWaitStillAppliesTheStep) {
    setOptions(5, 3, "6");
    screen.script = {A::escape, A::nothing};
    EXPECT_TRUE(shown(analysis.subsets.subsetStep(1, 3)));
    EXPECT_EQ(optionsAt(1, 3), "12345789");
    EXPECT_EQ(screen.waits.size(), 2u);
    EXPECT_EQ(screen.cycles, (std::vector<bool>{false, false}));
}

TEST_F(SubsetStepTest, HaltSetBeforeTheScanEndsItAfterOneCombination) {
    setOptions(5, 3, "6");
    analysis.halt();
    EXPECT_FALSE(shown(analysis.subsets.subsetStep(1, 3)));
    EXPECT_TRUE(screen.log.empty());
    EXPECT_EQ(optionsAt(1, 3), "123456789");
}

}  // namespace
}  // namespace vakkoor::testing
