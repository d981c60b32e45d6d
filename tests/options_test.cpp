// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "game_unit.h"

namespace vakkoor {
namespace {

std::set<int> peersOf(std::uint8_t nr) {
    std::set<int> peers;
    for (std::uint8_t k = 1; k <= 9; ++k) {
        peers.insert(rowCell(cellXY(nr).y, k));
        peers.insert(colCell(cellXY(nr).x, k));
        peers.insert(groupCell(groupOf(nr), k));
    }
    return peers;
}

TEST(Options, CountOnlyDigitBits) {
    const std::pair<Mask, int> cases[] = {{0x3FE, 9}, {0, 0}, {0x022, 2}, {0x401, 0}, {0xFFFF, 9}};
    for (const auto& [mask, count] : cases) {
        EXPECT_EQ(optionCount(mask), count) << std::hex << mask;
    }
}

TEST(Options, EliminateTouchesExactlyTheCellsUnits) {
    clearBoard();
    eliminate(41, digitMask(5));
    const std::set<int> peers = peersOf(41);
    ASSERT_EQ(peers.size(), 21u);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const Mask expected = peers.count(nr) ? allOptions & ~digitMask(5) : allOptions;
        EXPECT_EQ(cellAtNr(nr).options, expected) << int(nr);
    }
}

TEST(Options, EliminateNeverGivesBackButMakeOptionsDoes) {
    clearBoard();
    cellAtNr(1).options &= ~digitMask(3);  // removed by hand
    eliminate(81, digitMask(5));
    EXPECT_FALSE(cellAtNr(1).options & digitMask(3));
    makeOptions();
    EXPECT_TRUE(cellAtNr(1).options & digitMask(3));
}

TEST(Options, EliminateEmptiesACellHoldingTheSameDigit) {
    clearBoard();
    cellAtNr(1) = TCell{ckGiven, 4, digitMask(4)};
    eliminate(5, digitMask(4));  // a conflicting 4 entered in the same row
    EXPECT_EQ(cellAtNr(1).options, 0);
}

TEST(Options, MakeOptionsFromDigits) {
    clearBoard();
    makeOptions();
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        EXPECT_EQ(cellAtNr(nr).options, allOptions);
    }

    cellAtNr(1) = TCell{ckGiven, 7, 0};
    makeOptions();
    const std::set<int> peers = peersOf(1);
    for (std::uint8_t nr = 2; nr <= 81; ++nr) {
        const Mask expected = peers.count(nr) ? allOptions & ~digitMask(7) : allOptions;
        EXPECT_EQ(cellAtNr(nr).options, expected) << int(nr);
    }
    EXPECT_EQ(cellAtNr(1).options, digitMask(7));
}

TEST(Options, MakeOptionsCountsSolverDigitsAndConflicts) {
    clearBoard();
    cellAtNr(1) = TCell{ckFree, 2, 0};   // written by the solver
    cellAtNr(2) = TCell{ckGiven, 2, 0};  // the same digit twice in row 1
    makeOptions();
    EXPECT_EQ(cellAtNr(1).options, digitMask(2));
    EXPECT_EQ(cellAtNr(2).options, digitMask(2));
    EXPECT_EQ(cellAtNr(9).options, allOptions & ~digitMask(2));
}

TEST(Options, DigitFreeReadsOnlyDigits) {
    clearBoard();
    cellAtNr(41) = TCell{ckPlayer, 6, 0};
    EXPECT_FALSE(digitFree(41, 6)) << "the cell itself";
    EXPECT_FALSE(digitFree(37, 6)) << "same row";
    EXPECT_FALSE(digitFree(5, 6)) << "same column";
    EXPECT_FALSE(digitFree(31, 6)) << "same group";
    EXPECT_TRUE(digitFree(1, 6));
    EXPECT_TRUE(digitFree(37, 5));
    cellAtNr(1).options = 0;
    EXPECT_TRUE(digitFree(1, 6)) << "options play no part";
}

TEST(Options, SolvedMeansDisjointOptionsInEveryRow) {
    clearBoard();
    // A valid grid: row y holds (x + 3*(y % 3) + (y / 3)) mod 9 + 1 with 0-based x and y.
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            const int d = ((x - 1) + 3 * ((y - 1) % 3) + (y - 1) / 3) % 9 + 1;
            board[x][y] = TCell{ckGiven, static_cast<std::uint8_t>(d), 0};
        }
    }
    makeOptions();
    EXPECT_TRUE(optionsSolved());

    cellAtNr(2).options |= cellAtNr(1).options;  // two cells of row 1 share a digit
    EXPECT_FALSE(optionsSolved());

    clearBoard();
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            board[x][y].options = digitMask(x);  // every column repeats one digit
        }
    }
    EXPECT_TRUE(optionsSolved()) << "columns are not examined";
    cellAtNr(5).options = 0;
    EXPECT_TRUE(optionsSolved()) << "an empty mask passes";
}

}  // namespace
}  // namespace vakkoor
