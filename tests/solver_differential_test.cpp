// SPDX-License-Identifier: GPL-3.0-or-later
// The fast solver against the step-by-step one, call after call, on seeded random boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "game_unit.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

using testing::loadLine;
using testing::readCollection;

using Solver = std::uint8_t (*)(std::uint8_t);

struct BoardCopy {
    TCell cells[10][10];
};

BoardCopy copyBoard() {
    BoardCopy copy;
    std::memcpy(copy.cells, board, sizeof board);
    return copy;
}

void restoreBoard(const BoardCopy& copy) {
    std::memcpy(board, copy.cells, sizeof board);
}

// The board as a line of 81 "kind digit" pairs, readable in a failure message.
std::string describeBoard() {
    std::string text;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const TCell& cell = cellAtNr(nr);
        text += "fgp"[cell.kind % 3];
        text += static_cast<char>('0' + cell.digit);
        text += nr % 9 == 0 ? '\n' : ' ';
    }
    return text;
}

// Runs one call through both solvers from the same board and leaves the board as both left it.
void expectSameCall(std::uint8_t state, std::uint8_t& result) {
    const BoardCopy before = copyBoard();
    const std::string start = describeBoard();
    const std::uint8_t literal = solveLiteral(state);
    const BoardCopy literalBoard = copyBoard();
    const std::string literalText = describeBoard();
    restoreBoard(before);
    const std::uint8_t fast = solve(state);
    ASSERT_EQ(literal, fast) << "call with " << int(state) << " on\n" << start;
    ASSERT_EQ(literalText, describeBoard()) << "call with " << int(state) << " on\n" << start;
    ASSERT_EQ(0, std::memcmp(literalBoard.cells, board, sizeof board)) << "options changed";
    result = fast;
}

// The solution of a line of a collection, found by the fast solver; only used to make boards.
std::string solutionOf(const std::string& line) {
    loadLine(line);
    solve(ssFresh);
    return testing::boardDigits();
}

class BoardMaker {
  public:
    explicit BoardMaker(unsigned seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    std::uint8_t anyDigit() { return static_cast<std::uint8_t>(1 + below(9)); }
    std::uint8_t anyCell() { return static_cast<std::uint8_t>(1 + below(81)); }

    // The solution grid with only `givens` of its digits left, some of them as player digits,
    // the rest free.
    void keepGivens(const std::string& solution, int givens) {
        clearBoard();
        std::vector<std::uint8_t> cells;
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            cells.push_back(nr);
        }
        std::shuffle(cells.begin(), cells.end(), random_);
        for (int i = 0; i < givens; ++i) {
            const std::uint8_t digit = static_cast<std::uint8_t>(solution[cells[i] - 1] - '0');
            cellAtNr(cells[i]) = TCell{chance(20) ? ckPlayer : ckGiven, digit, 0};
        }
        makeOptions();
    }

    // Puts a fixed digit on an empty cell, with no regard to the rules.
    void addFixedDigit(std::uint8_t kind) {
        const std::uint8_t nr = anyCell();
        if (cellAtNr(nr).digit == 0) {
            cellAtNr(nr) = TCell{kind, anyDigit(), cellAtNr(nr).options};
        }
    }

    // Copies a fixed digit into an empty cell of its row, column or group.
    void addClash(std::uint8_t kind) {
        for (;;) {
            const std::uint8_t from = anyCell();
            const std::uint8_t to = anyCell();
            const CellXY a = cellXY(from);
            const CellXY b = cellXY(to);
            const bool peers = a.x == b.x || a.y == b.y || groupOf(from) == groupOf(to);
            if (peers && cellAtNr(from).kind != ckFree && cellAtNr(to).digit == 0) {
                cellAtNr(to) = TCell{kind, cellAtNr(from).digit, cellAtNr(to).options};
                return;
            }
        }
    }

    // What a player can do to a board between two presses of the solve button.
    void changeBoard() {
        const std::uint8_t nr = anyCell();
        TCell& cell = cellAtNr(nr);
        switch (below(3)) {
            case 0:  // a solver digit or an empty cell overwritten by the player
                if (cell.kind == ckFree) {
                    cell.kind = ckPlayer;
                    cell.digit = anyDigit();
                }
                break;
            case 1:  // a digit erased, whoever placed it
                cell.kind = ckFree;
                cell.digit = 0;
                break;
            default:  // a given typed in a cell the solver had filled
                if (cell.kind == ckFree && cell.digit != 0) {
                    cell.kind = ckGiven;
                }
                break;
        }
    }

  private:
    std::mt19937 random_;
};

// Presses the solve button up to `presses` times or until there is no solution left,
// comparing both solvers at each press; with `changes`, the board is changed now and then.
void pressAndCompare(BoardMaker& maker, int presses, bool changes) {
    solveState = ssFresh;
    for (int press = 0; press < presses; ++press) {
        ASSERT_NO_FATAL_FAILURE(expectSameCall(solveState, solveState));
        if (solveState == ssNone) {
            ASSERT_NO_FATAL_FAILURE(expectSameCall(ssNone, solveState));
            return;
        }
        if (changes && maker.chance(40)) {
            maker.changeBoard();
        }
    }
}

const std::vector<std::string>& solutions() {
    static const std::vector<std::string> grids = [] {
        std::vector<std::string> result;
        for (const char* name : {"norvig_easy50.txt", "norvig_top95.txt", "norvig_hardest.txt"}) {
            for (const std::string& line : readCollection(name)) {
                result.push_back(solutionOf(line));
            }
        }
        return result;
    }();
    return grids;
}

TEST(SolverDifferential, PuzzlesWithGivensRemoved) {
    for (unsigned seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        BoardMaker maker(seed);
        const std::string& solution = solutions()[maker.below(solutions().size())];
        maker.keepGivens(solution, 26 + maker.below(40));
        ASSERT_NO_FATAL_FAILURE(pressAndCompare(maker, 8, false));
    }
}

// Fixed digits that repeat but clash nowhere else are still solved the same way.
TEST(SolverDifferential, FixedDigitsOffTheSolution) {
    for (unsigned seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        BoardMaker maker(seed);
        maker.keepGivens(solutions()[maker.below(solutions().size())], 24 + maker.below(40));
        for (int extra = 1 + maker.below(4); extra > 0; --extra) {
            maker.addFixedDigit(maker.chance(50) ? ckGiven : ckPlayer);
        }
        ASSERT_NO_FATAL_FAILURE(pressAndCompare(maker, 8, false));
    }
}

// A repeated fixed digit: no search runs, the free cells are emptied and the rest stays.
TEST(SolverDifferential, RepeatedFixedDigitsEndAtOnce) {
    for (unsigned seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        BoardMaker maker(seed);
        maker.keepGivens(solutions()[maker.below(solutions().size())], 10 + maker.below(60));
        for (int extra = 1 + maker.below(3); extra > 0; --extra) {
            maker.addClash(maker.chance(50) ? ckGiven : ckPlayer);
        }
        const BoardCopy before = copyBoard();
        for (const Solver solver : {solve, solveLiteral}) {
            restoreBoard(before);
            ASSERT_EQ(solver(ssFresh), ssNone);
            ASSERT_EQ(0, std::memcmp(before.cells, board, sizeof board)) << describeBoard();
        }
    }
}

TEST(SolverDifferential, BoardsChangedBetweenPresses) {
    for (unsigned seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        BoardMaker maker(seed);
        maker.keepGivens(solutions()[maker.below(solutions().size())], 28 + maker.below(40));
        if (maker.chance(50)) {
            maker.addFixedDigit(ckPlayer);
        }
        ASSERT_NO_FATAL_FAILURE(pressAndCompare(maker, 12, true));
    }
}

TEST(SolverDifferential, BoardsWithoutFreeCells) {
    for (unsigned seed = 0; seed < 500; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        BoardMaker maker(seed);
        maker.keepGivens(solutions()[maker.below(solutions().size())], 81);
        for (int changed = maker.below(3); changed > 0; --changed) {
            TCell& cell = cellAtNr(maker.anyCell());
            cell = TCell{ckPlayer, maker.anyDigit(), cell.options};
        }
        ASSERT_NO_FATAL_FAILURE(pressAndCompare(maker, 3, false));
    }
}

TEST(SolverDifferential, EmptyBoard) {
    BoardMaker maker(0);
    clearBoard();
    ASSERT_NO_FATAL_FAILURE(pressAndCompare(maker, 30, false));
}

}  // namespace
}  // namespace vakkoor
