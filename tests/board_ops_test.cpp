// SPDX-License-Identifier: GPL-3.0-or-later
// The changes a user makes to the board: each mode, each kind of cell, each change.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game_unit.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

// One cell of each kind in row 1: a given 5, a player's 7, a solver's 3 that still has 9 among
// its options, and an empty free cell; row 1 holds no other digit.
constexpr std::uint8_t givenCell = 1;
constexpr std::uint8_t playerCell = 2;
constexpr std::uint8_t solverCell = 3;
constexpr std::uint8_t emptyCell = 4;

void setUpKinds() {
    clearBoard();
    solveState = ssFresh;
    solutionCount = 0;
    cellAtNr(givenCell) = TCell{ckGiven, 5, 0};
    cellAtNr(playerCell) = TCell{ckPlayer, 7, 0};
    cellAtNr(solverCell) = TCell{ckFree, 3, 0};
    makeOptions();
    cellAtNr(solverCell).options = digitMask(3) | digitMask(9);
}

struct Case {
    const char* operation;
    std::uint8_t cell;
    std::uint8_t digit;
    std::array<bool, 4> changesInMode;  // by mode 1..3; entry 0 unused
};

bool run(const Case& c, std::uint8_t mode) {
    const std::string op = c.operation;
    if (op == "place") {
        return placeDigit(c.cell, c.digit, mode);
    }
    if (op == "remove") {
        return removeDigit(c.cell, mode);
    }
    if (op == "drop") {
        return dropOption(c.cell, c.digit, mode);
    }
    if (op == "restore shown") {
        return restoreOption(c.cell, c.digit, mode, true);
    }
    return restoreOption(c.cell, c.digit, mode, false);
}

// Which change each mode allows on each kind of cell; the rest change nothing.
const Case cases[] = {
    {"place", emptyCell, 9, {false, true, true, false}},
    {"place", emptyCell, 5, {false, false, false, false}},  // not an option
    {"place", solverCell, 9, {false, true, true, false}},
    {"place", givenCell, 9, {false, false, false, false}},
    {"place", playerCell, 9, {false, false, false, false}},
    {"remove", emptyCell, 0, {false, false, false, false}},
    {"remove", solverCell, 0, {false, true, false, false}},
    {"remove", givenCell, 0, {false, true, false, false}},
    {"remove", playerCell, 0, {false, true, true, false}},
    {"drop", emptyCell, 9, {false, false, true, false}},
    {"drop", emptyCell, 5, {false, false, false, false}},  // not an option
    {"drop", solverCell, 9, {false, false, true, false}},
    {"drop", givenCell, 5, {false, false, false, false}},
    {"drop", playerCell, 7, {false, false, false, false}},
    {"restore shown", emptyCell, 5, {false, false, true, false}},
    {"restore shown", emptyCell, 9, {false, false, false, false}},  // already an option
    {"restore shown", givenCell, 9, {false, false, false, false}},
    {"restore shown", playerCell, 9, {false, false, false, false}},
    {"restore hidden", emptyCell, 5, {false, false, false, false}},
};

TEST(BoardOps, EachModeAndKindAllowsItsChangesOnly) {
    for (const Case& c : cases) {
        for (std::uint8_t mode : {modeNew, modePlay, modeAnalyse}) {
            SCOPED_TRACE(std::string(c.operation) + " cell " + std::to_string(c.cell) + " digit " +
                         std::to_string(c.digit) + " mode " + std::to_string(mode));
            setUpKinds();
            const std::string digitsBefore = testing::boardDigits();
            const TCell before = cellAtNr(c.cell);
            Mask optionsBefore[82];
            for (std::uint8_t nr = 1; nr <= 81; ++nr) {
                optionsBefore[nr] = cellAtNr(nr).options;
            }
            const bool changed = run(c, mode);
            EXPECT_EQ(changed, c.changesInMode[mode]);
            if (!changed) {
                EXPECT_EQ(testing::boardDigits(), digitsBefore);
                EXPECT_EQ(cellAtNr(c.cell).kind, before.kind);
                for (std::uint8_t nr = 1; nr <= 81; ++nr) {
                    EXPECT_EQ(cellAtNr(nr).options, optionsBefore[nr]) << int(nr);
                }
            }
        }
    }
}

TEST(BoardOps, PlacedDigitTakesTheModesKindAndLeavesTheUnits) {
    for (const auto& [mode, kind] : {std::pair{modeNew, ckGiven}, std::pair{modePlay, ckPlayer}}) {
        setUpKinds();
        cellAtNr(80).options &= ~digitMask(2);  // removed by hand: stays removed
        ASSERT_TRUE(placeDigit(41, 9, mode));
        EXPECT_EQ(cellAtNr(41).digit, 9);
        EXPECT_EQ(cellAtNr(41).kind, kind);
        EXPECT_EQ(cellAtNr(41).options, digitMask(9));
        for (std::uint8_t nr : {37, 45, 5, 77, 31, 51}) {
            EXPECT_EQ(cellAtNr(nr).options & digitMask(9), 0) << int(nr);
        }
        EXPECT_NE(cellAtNr(emptyCell).options & digitMask(9), 0);
        EXPECT_EQ(cellAtNr(80).options & digitMask(2), 0);
    }
    // A solver's digit is replaced by the player's.
    setUpKinds();
    ASSERT_TRUE(placeDigit(solverCell, 9, modePlay));
    EXPECT_EQ(cellAtNr(solverCell).digit, 9);
    EXPECT_EQ(cellAtNr(solverCell).kind, ckPlayer);
}

TEST(BoardOps, RemovedDigitRecomputesEveryOption) {
    setUpKinds();
    cellAtNr(80).options &= ~digitMask(2);
    ASSERT_TRUE(removeDigit(playerCell, modePlay));
    EXPECT_EQ(cellAtNr(playerCell).digit, 0);
    EXPECT_EQ(cellAtNr(playerCell).kind, ckFree);
    EXPECT_NE(cellAtNr(80).options & digitMask(2), 0);
    EXPECT_NE(cellAtNr(emptyCell).options & digitMask(7), 0);
    EXPECT_EQ(cellAtNr(emptyCell).options & digitMask(5), 0);
}

TEST(BoardOps, OptionsDropAndComeBack) {
    setUpKinds();
    cellAtNr(50).options = digitMask(4) | digitMask(6);
    EXPECT_TRUE(dropOption(50, 4, modePlay));
    EXPECT_EQ(cellAtNr(50).options, digitMask(6));
    EXPECT_FALSE(dropOption(50, 6, modePlay));  // the last option stays
    EXPECT_EQ(cellAtNr(50).options, digitMask(6));
    // A digit that stands in the cell's row is put back all the same.
    EXPECT_TRUE(restoreOption(emptyCell, 5, modePlay, true));
    EXPECT_NE(cellAtNr(emptyCell).options & digitMask(5), 0);
}

TEST(BoardOps, KeepGivensAndKeepGivensAndPlayer) {
    setUpKinds();
    solveState = ssFound;
    cellAtNr(emptyCell).options = digitMask(1) | digitMask(2);
    keepGivensAndPlayer();
    EXPECT_EQ(testing::boardDigits().substr(0, 4), "5700");
    EXPECT_EQ(cellAtNr(solverCell).kind, ckFree);
    EXPECT_EQ(cellAtNr(emptyCell).options, digitMask(1) | digitMask(2));  // not recomputed
    EXPECT_EQ(solveState, ssFresh);

    setUpKinds();
    solveState = ssNone;
    cellAtNr(emptyCell).options = digitMask(1);
    keepGivens();
    EXPECT_EQ(testing::boardDigits().substr(0, 4), "5000");
    EXPECT_EQ(cellAtNr(playerCell).kind, ckFree);
    EXPECT_EQ(cellAtNr(emptyCell).options, allOptions & ~digitMask(5));
    EXPECT_EQ(solveState, ssFresh);
}

TEST(BoardOps, SolveNextCountsSolutionsAndStartsAfreshFromOne) {
    testing::loadLine(testing::readCollection("multi_solution.txt").front());
    solutionCount = 7;  // left from an earlier puzzle
    EXPECT_EQ(solveNext(), ssFound);
    EXPECT_EQ(solutionCount, 1);
    EXPECT_EQ(solveNext(), ssFound);
    EXPECT_EQ(solutionCount, 2);
    EXPECT_EQ(solveNext(), ssNone);
    EXPECT_EQ(solutionCount, 2);
    EXPECT_EQ(solveNext(), ssNone);
    keepGivens();
    EXPECT_EQ(solveNext(), ssFound);
    EXPECT_EQ(solutionCount, 1);
}

}  // namespace
}  // namespace vakkoor
