// SPDX-License-Identifier: GPL-3.0-or-later
// The fast solver against the step-by-step one, call after call, on seeded random boards.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "options.h"
#include "puzzle_random.h"
#include "puzzles.h"
#include "short_names.h"
#include "solver.h"

namespace vakkoor {
namespace {

using namespace testing;

// Runs one call through both searches from the same board and leaves the board as both left it.
// fast is the game's one solver, which remembers what its earlier calls proved.
void expectSameCall(Solver& fast, Board& board, SolveState state, SolveState& result) {
    const std::string start = describeBoard(board);
    Board literalBoard = board;
    const SolveState literal = solveLiteral(literalBoard, state);
    const SolveState found = fast.solve(board, state);
    ASSERT_EQ(literal, found) << "call with " << int(state) << " on\n" << start;
    ASSERT_EQ(describeBoard(literalBoard), describeBoard(board))
        << "call with " << int(state) << " on\n"
        << start;
    result = found;
}

// The solution of a line of a collection, found by the fast solver; only used to make boards.
std::string solutionOf(const std::string& line) {
    Board board = boardOfLine(line);
    Solver().solve(board, ssFresh);
    return testing::boardDigits(board);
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

// Boards made from a seed by the project's own random source, so that a seed names the same
// board on every machine and build.
class BoardMaker {
  public:
    explicit BoardMaker(std::uint64_t seed) : random_(seed) {}

    int below(int n) { return static_cast<int>(random_.below(static_cast<std::uint64_t>(n))); }
    bool chance(int percent) { return below(100) < percent; }
    std::uint8_t anyDigit() { return static_cast<std::uint8_t>(1 + below(9)); }
    std::uint8_t anyCell() { return static_cast<std::uint8_t>(1 + below(81)); }
    const std::string& anySolution() {
        return solutions()[static_cast<std::size_t>(below(static_cast<int>(solutions().size())))];
    }

    // The solution grid with only `givens` of its digits left, some of them as player digits,
    // the rest free.
    Board keepGivens(const std::string& solution, int givens) {
        Board board{};
        board.clear();
        std::vector<std::uint8_t> cells;
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            cells.push_back(nr);
        }
        random_.shuffle(cells.data(), cells.size());
        for (int i = 0; i < givens; ++i) {
            const std::uint8_t digit = static_cast<std::uint8_t>(solution[cells[i] - 1] - '0');
            board.at(cells[i]) = TCell{chance(20) ? ckPlayer : ckGiven, digit, 0};
        }
        makeOptions(board);
        return board;
    }

    // Puts a fixed digit on an empty cell, with no regard to the rules.
    void addFixedDigit(Board& board, CellKind kind) {
        TCell& cell = board.at(anyCell());
        if (cell.digit == 0) {
            cell = TCell{kind, anyDigit(), cell.options};
        }
    }

    // Copies a fixed digit into an empty cell of its row, column or group.
    void addClash(Board& board, CellKind kind) {
        for (;;) {
            const std::uint8_t from = anyCell();
            const std::uint8_t to = anyCell();
            const CellXY a = cellXY(from);
            const CellXY b = cellXY(to);
            const bool peers = a.x == b.x || a.y == b.y || groupOf(from) == groupOf(to);
            if (peers && board.at(from).kind != ckFree && board.at(to).digit == 0) {
                board.at(to) = TCell{kind, board.at(from).digit, board.at(to).options};
                return;
            }
        }
    }

    // What a player can do to a board between two presses of the solve button.
    void changeBoard(Board& board) {
        TCell& cell = board.at(anyCell());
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
    PuzzleRandom random_;
};

// Presses the solve button up to `presses` times or until there is no solution left,
// comparing both searches at each press; with `changes`, the board is changed now and then.
void pressAndCompare(BoardMaker& maker, Board& board, int presses, bool changes) {
    Solver fast;
    SolveState state = ssFresh;
    for (int press = 0; press < presses; ++press) {
        ASSERT_NO_FATAL_FAILURE(expectSameCall(fast, board, state, state));
        if (state == ssNone) {
            ASSERT_NO_FATAL_FAILURE(expectSameCall(fast, board, ssNone, state));
            return;
        }
        if (changes && maker.chance(40)) {
            maker.changeBoard(board);
        }
    }
}

// A kind of board, made afresh from each of `seeds` seeds and pressed on.
struct Scenario {
    const char* name;
    unsigned seeds;
    int fewestGivens;
    int moreGivens;  // up to this many more than the fewest, drawn per board
    void (*spoil)(BoardMaker& maker, Board& board);  // done before the first press
    int presses;
    bool changesBetweenPresses;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

const Scenario scenarios[] = {
    {"PuzzlesWithGivensRemoved", 3000, 26, 40, nullptr, 8, false},
    // Fixed digits that repeat but clash nowhere else are still solved the same way.
    {"FixedDigitsOffTheSolution", 1000, 24, 40,
     [](BoardMaker& maker, Board& board) {
         for (int extra = 1 + maker.below(4); extra > 0; --extra) {
             maker.addFixedDigit(board, maker.chance(50) ? ckGiven : ckPlayer);
         }
     },
     8, false},
    {"BoardsChangedBetweenPresses", 3000, 28, 40,
     [](BoardMaker& maker, Board& board) {
         if (maker.chance(50)) {
             maker.addFixedDigit(board, ckPlayer);
         }
     },
     12, true},
    // Fewer givens than any puzzle with one solution has; with fewer still, or with changes
    // between presses, the step-by-step search takes minutes.
    {"FewerThanSeventeenGivens", 100, 12, 5, nullptr, 4, false},
    {"BoardsWithoutFreeCells", 500, 81, 0,
     [](BoardMaker& maker, Board& board) {
         for (int changed = maker.below(3); changed > 0; --changed) {
             TCell& cell = board.at(maker.anyCell());
             cell = TCell{ckPlayer, maker.anyDigit(), cell.options};
         }
     },
     3, false},
};

class SolverDifferential : public ::testing::TestWithParam<Scenario> {};

TEST_P(SolverDifferential, BothSearchesAnswerEveryPressAlike) {
    const Scenario& scenario = GetParam();
    for (unsigned seed = 0; seed < scenario.seeds; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        BoardMaker maker(seed);
        const std::string& solution = maker.anySolution();
        const int givens = scenario.fewestGivens +
                           (scenario.moreGivens > 0 ? maker.below(scenario.moreGivens) : 0);
        Board board = maker.keepGivens(solution, givens);
        if (scenario.spoil != nullptr) {
            scenario.spoil(maker, board);
        }
        ASSERT_NO_FATAL_FAILURE(
            pressAndCompare(maker, board, scenario.presses, scenario.changesBetweenPresses));
    }
}

std::string scenarioName(const ::testing::TestParamInfo<Scenario>& scenario) {
    return scenario.param.name;
}

INSTANTIATE_TEST_SUITE_P(Boards, SolverDifferential, ::testing::ValuesIn(scenarios), scenarioName);

// A repeated fixed digit: no search runs, the free cells are emptied and the rest stays.
TEST(SolverDifferentialEnds, RepeatedFixedDigitsEndAtOnce) {
    for (unsigned seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        BoardMaker maker(seed);
        Board clashing = maker.keepGivens(maker.anySolution(), 10 + maker.below(60));
        for (int extra = 1 + maker.below(3); extra > 0; --extra) {
            maker.addClash(clashing, maker.chance(50) ? ckGiven : ckPlayer);
        }
        for (const Search search : {Search::fast, Search::literal}) {
            Board board = clashing;
            ASSERT_EQ(Solver(search).solve(board, ssFresh), ssNone);
            ASSERT_EQ(describeBoard(board), describeBoard(clashing));
        }
    }
}

TEST(SolverDifferentialEnds, EmptyBoard) {
    BoardMaker maker(0);
    Board board{};
    board.clear();
    ASSERT_NO_FATAL_FAILURE(pressAndCompare(maker, board, 30, false));
}

}  // namespace
}  // namespace vakkoor
