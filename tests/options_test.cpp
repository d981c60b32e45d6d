// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "bits.h"
#include "board.h"
#include "options.h"

namespace vakkoor {
namespace {

// Checks the option masks of a board: counting their bits, removing options once a digit is
// entered, rebuilding them from the digits, and judging whether a grid is solved. The board tests
// start from emptyBoard, change a few cells and compare the outcome with what the rules of the
// grid demand. Where whole units are affected, peersOf supplies the expected cells: it gathers a
// cell's row, column and group in a set, which folds the overlaps together and keeps the cell
// itself. Each test works on its own board, so their order does not matter.
std::set<int> peersOf(std::uint8_t nr) {
    std::set<int> peers;
    for (std::uint8_t k = 1; k <= 9; ++k) {
        peers.insert(rowCell(cellXY(nr).y, k));
        peers.insert(colCell(cellXY(nr).x, k));
        peers.insert(cellNr(groupCellX(groupOf(nr), k), groupCellY(groupOf(nr), k)));
    }
    return peers;
}

// A board of free, empty cells with every option, as a new board starts.
Board emptyBoard() {
    Board board{};
    board.clear();
    return board;
}

TEST(Options, CountOnlyDigitBits) {
    // Only bits 1 to 9 count. 0x022 has bits 1 and 5 and gives 2; 0x401 has only bits 0 and 10 and
    // gives 0; 0xFFFF has sixteen bits set and still gives 9.
    const std::pair<Mask, int> cases[] = {{0x3FE, 9}, {0, 0}, {0x022, 2}, {0x401, 0}, {0xFFFF, 9}};
    for (const auto& [mask, count] : cases) {
        EXPECT_EQ(optionCount(mask), count) << std::hex << mask;
    }
}

TEST(Bits, CountAndLowestBitOfWholeWords) {
    const std::uint32_t words[] = {0u,          1u,          0x80000000u, 0xFFFFFFFFu,
                                   0x55555555u, 0xAAAAAAAAu, 0x00F0F000u, 0x12345678u};
    for (const std::uint32_t word : words) {
        int count = 0;
        for (std::uint32_t rest = word; rest != 0; rest >>= 1) {
            count += static_cast<int>(rest & 1);
        }
        EXPECT_EQ(bitCount(word), count) << std::hex << word;
        // Zero has no lowest bit, so lowestBit is not asked for one.
        if (word != 0) {
            EXPECT_EQ(word >> lowestBit(word) & 1, 1u) << std::hex << word;
            // No bit below the reported one may be set: for 0x00F0F000 the lowest bit is 12 and
            // the mask is 0xFFF.
            EXPECT_EQ(word & ((1u << lowestBit(word)) - 1), 0u) << std::hex << word;
        }
    }
    // A wide word whose low half is empty finds its bit in the high half.
    for (const int bit : {0, 5, 63, 64, 100, 127}) {
        const Bits128 wide = Bits128{1} << bit;
        // Bit 127 is a higher bit that must not be chosen; for bit 127 itself both operands are
        // the same.
        EXPECT_EQ(lowestBit(wide | (Bits128{1} << 127)), bit);
    }
}

TEST(Options, EliminateTouchesExactlyTheCellsUnits) {
    Board board = emptyBoard();
    eliminate(board, 41, digitMask(5));
    const std::set<int> peers = peersOf(41);
    // Three units of nine make 27; cell 41 is counted three times and four others twice, which
    // leaves 21. The cell itself is among them, so it too must lose the 5.
    ASSERT_EQ(peers.size(), 21u);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const Mask expected = peers.count(nr) ? allOptions & ~digitMask(5) : allOptions;
        EXPECT_EQ(board.at(nr).options, expected) << int(nr);
    }
}

TEST(Options, EliminateNeverGivesBackButMakeOptionsDoes) {
    Board board = emptyBoard();
    board.at(1).options &= ~digitMask(3);  // removed by hand
    // Cell 81 shares no unit with cell 1, so the missing 3 can only return if options are
    // recomputed, which is what makeOptions does next.
    eliminate(board, 81, digitMask(5));
    EXPECT_FALSE(board.at(1).options & digitMask(3));
    makeOptions(board);
    EXPECT_TRUE(board.at(1).options & digitMask(3));
}

TEST(Options, EliminateEmptiesACellHoldingTheSameDigit) {
    Board board = emptyBoard();
    board.at(1) = TCell{CellKind::ckGiven, 4, digitMask(4)};
    eliminate(board, 5, digitMask(4));  // a conflicting 4 entered in the same row
    EXPECT_EQ(board.at(1).options, 0);
}

TEST(Options, MakeOptionsFromDigits) {
    Board board = emptyBoard();
    makeOptions(board);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        EXPECT_EQ(board.at(nr).options, allOptions);
    }

    board.at(1) = TCell{CellKind::ckGiven, 7, 0};
    makeOptions(board);
    const std::set<int> peers = peersOf(1);
    // Cell 1 is left out because peersOf includes it, while makeOptions gives a filled cell its
    // own digit as its one option.
    for (std::uint8_t nr = 2; nr <= 81; ++nr) {
        const Mask expected = peers.count(nr) ? allOptions & ~digitMask(7) : allOptions;
        EXPECT_EQ(board.at(nr).options, expected) << int(nr);
    }
    EXPECT_EQ(board.at(1).options, digitMask(7));
}

TEST(Options, MakeOptionsCountsSolverDigitsAndConflicts) {
    Board board = emptyBoard();
    board.at(1) = TCell{CellKind::ckFree, 2, 0};   // written by the solver
    board.at(2) = TCell{CellKind::ckGiven, 2, 0};  // the same digit twice in row 1
    makeOptions(board);
    // Both cells keep their own digit despite the conflict, whereas eliminate would leave such a
    // cell with nothing.
    EXPECT_EQ(board.at(1).options, digitMask(2));
    EXPECT_EQ(board.at(2).options, digitMask(2));
    EXPECT_EQ(board.at(9).options, allOptions & ~digitMask(2));
}

TEST(Options, DigitFreeReadsOnlyDigits) {
    Board board = emptyBoard();
    board.at(41) = TCell{CellKind::ckPlayer, 6, 0};
    EXPECT_FALSE(digitFree(board, 41, 6)) << "the cell itself";
    EXPECT_FALSE(digitFree(board, 37, 6)) << "same row";
    EXPECT_FALSE(digitFree(board, 5, 6)) << "same column";
    // Cell 31 is column 4, row 4, so it shares only the group with cell 41, as 37 shares only the
    // row and 5 only the column.
    EXPECT_FALSE(digitFree(board, 31, 6)) << "same group";
    EXPECT_TRUE(digitFree(board, 1, 6));
    EXPECT_TRUE(digitFree(board, 37, 5));
    board.at(1).options = 0;
    EXPECT_TRUE(digitFree(board, 1, 6)) << "options play no part";
}

TEST(Options, SolvedMeansOneOptionPerCellAndEveryUnitWhole) {
    Board board = emptyBoard();
    // A valid grid: row y holds (x + 3*(y % 3) + (y / 3)) mod 9 + 1 with 0-based x and y.
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            // Rows 1 to 9 are shifted by 0, 3, 6, 1, 4, 7, 2, 5, 8. All shifts differ, so columns
            // are whole; rows of one band differ by 3, so groups are whole too. Column 1 of row 4
            // gets 0 + 0 + 1 + 1 = 2.
            const int d = ((x - 1) + 3 * ((y - 1) % 3) + (y - 1) / 3) % 9 + 1;
            board[x][y] = TCell{CellKind::ckGiven, static_cast<std::uint8_t>(d), 0};
        }
    }
    makeOptions(board);
    EXPECT_TRUE(optionsSolved(board));

    EXPECT_TRUE(digitsSolved(board));

    Board twoOptions = board;
    twoOptions.at(2).options |= twoOptions.at(1).options;  // a cell still has two options
    EXPECT_FALSE(optionsSolved(twoOptions));

    Board noOption = board;
    noOption.at(5).options = 0;
    EXPECT_FALSE(optionsSolved(noOption)) << "a cell without options";

    // Every row whole, but every column repeats one digit.
    Board columnsRepeat = board;
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            // Each cell still has exactly one option, so counting options per cell cannot reveal
            // this fault.
            columnsRepeat[x][y].options = digitMask(x);
            columnsRepeat[x][y].digit = x;
        }
    }
    EXPECT_FALSE(optionsSolved(columnsRepeat)) << "columns are examined";
    EXPECT_FALSE(digitsSolved(columnsRepeat));

    // Rows and columns whole, groups not: digit (x + y) mod 9.
    Board groupsRepeat = board;
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            // Columns 2 and 1 of rows 1 and 2 both get 3 % 9 + 1 = 4, inside the same group.
            const auto d = static_cast<std::uint8_t>((x + y) % 9 + 1);
            groupsRepeat[x][y].options = digitMask(d);
            groupsRepeat[x][y].digit = d;
        }
    }
    EXPECT_FALSE(optionsSolved(groupsRepeat)) << "groups are examined";
    EXPECT_FALSE(digitsSolved(groupsRepeat));

    Board oneEmpty = board;
    oneEmpty.at(40).digit = 0;
    EXPECT_FALSE(digitsSolved(oneEmpty));
}

}  // namespace
}  // namespace vakkoor
