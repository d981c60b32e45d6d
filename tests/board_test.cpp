// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "board.h"

namespace vakkoor {
namespace {

TEST(Geometry, CellNumbersFromColumnAndRow) {
    struct Case {
        std::uint8_t x, y, nr;
    };
    for (const Case& c : {Case{0, 5, 0}, Case{5, 0, 0}, Case{0, 0, 0}, Case{1, 1, 1}, Case{9, 1, 9},
                          Case{1, 2, 10}, Case{9, 9, 81}}) {
        EXPECT_EQ(cellNr(c.x, c.y), c.nr) << int(c.x) << "," << int(c.y);
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const CellXY xy = cellXY(nr);
        EXPECT_EQ(cellNr(xy.x, xy.y), nr);
    }
    EXPECT_EQ(cellXY(10).x, 1);
    EXPECT_EQ(cellXY(10).y, 2);
    EXPECT_EQ(cellXY(81).x, 9);
    EXPECT_EQ(cellXY(81).y, 9);
}

TEST(Geometry, GroupOfCell) {
    const std::pair<int, int> cases[] = {{1, 1},  {4, 2},  {9, 3}, {10, 1},
                                         {28, 4}, {41, 5}, {81, 9}};
    for (const auto& [nr, group] : cases) {
        EXPECT_EQ(groupOf(static_cast<std::uint8_t>(nr)), group) << nr;
    }
}

TEST(Geometry, MembersOfUnits) {
    const std::uint8_t group1[] = {1, 2, 3, 10, 11, 12, 19, 20, 21};
    const std::uint8_t group5[] = {31, 32, 33, 40, 41, 42, 49, 50, 51};
    const std::uint8_t group9[] = {61, 62, 63, 70, 71, 72, 79, 80, 81};
    for (std::uint8_t k = 1; k <= 9; ++k) {
        EXPECT_EQ(cellNr(groupCellX(1, k), groupCellY(1, k)), group1[k - 1]);
        EXPECT_EQ(cellNr(groupCellX(5, k), groupCellY(5, k)), group5[k - 1]);
        EXPECT_EQ(cellNr(groupCellX(9, k), groupCellY(9, k)), group9[k - 1]);
    }
    EXPECT_EQ(rowCell(3, 1), 19);
    EXPECT_EQ(colCell(3, 9), 75);
    EXPECT_EQ(groupCellX(6, 4), 7);
    EXPECT_EQ(groupCellY(6, 4), 5);
}

TEST(Geometry, GroupFunctionsAgreeAndCoverTheBoard) {
    std::set<int> seen;
    for (std::uint8_t g = 1; g <= 9; ++g) {
        for (std::uint8_t k = 1; k <= 9; ++k) {
            const std::uint8_t nr = cellNr(groupCellX(g, k), groupCellY(g, k));
            EXPECT_EQ(groupOf(nr), g);
            seen.insert(nr);
        }
    }
    EXPECT_EQ(seen.size(), 81u);
}

TEST(Board, ClearEmptiesEveryCell) {
    Board board{};
    board[3][4] = TCell{CellKind::ckGiven, 7, 0x080};
    board.at(81) = TCell{CellKind::ckPlayer, 2, 0};

    board.clear();

    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const TCell& cell = board.at(nr);
        EXPECT_EQ(cell.kind, CellKind::ckFree);
        EXPECT_EQ(cell.digit, 0);
        EXPECT_EQ(cell.options, allOptions);
    }
    EXPECT_FALSE(board.full());
}

TEST(Board, CellNumbersAndColumnsAndRowsNameTheSameCells) {
    Board board{};
    board.clear();
    board.at(cellNr(4, 7)).digit = 5;
    EXPECT_EQ(board[4][7].digit, 5);
    EXPECT_EQ(cellAtNr(board, cellNr(4, 7)).digit, 5);
    EXPECT_EQ(board[7][4].digit, 0) << "x is the column, y the row";
}

TEST(Board, FullLooksOnlyAtDigits) {
    Board board{};
    board.clear();
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        board.at(nr) = TCell{static_cast<CellKind>(nr % 3), 1, 0};  // all 1s, any kind
    }
    EXPECT_TRUE(board.full());
    board.at(81).digit = 0;
    EXPECT_FALSE(board.full());
}

}  // namespace
}  // namespace vakkoor
