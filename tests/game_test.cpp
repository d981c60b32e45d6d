// SPDX-License-Identifier: GPL-3.0-or-later
// The changes a user makes to a game: each mode, each kind of cell, each change, and the one
// step of the history that each change is.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis.h"
#include "game.h"
#include "options.h"
#include "puzzle_reader.h"
#include "puzzles.h"
#include "short_names.h"

namespace vakkoor {
namespace {

using namespace testing;

// One cell of each kind in row 1: a given 5, a player's 7, a solver's 3 that still has 9 among
// its options, and an empty free cell; row 1 holds no other digit.
constexpr std::uint8_t givenCell = 1;
constexpr std::uint8_t playerCell = 2;
constexpr std::uint8_t solverCell = 3;
// The given 5 stands in the same row, so 5 is no option here, while 9 still is; the cases for
// entering, removing and adding rely on both.
constexpr std::uint8_t emptyCell = 4;

// Cells are set as kind, digit, options, and the options start at 0 until makeOptions fills them
// in. The solver's cell gets its 3 and 9 after that call, so that they hold whatever makeOptions
// worked out for it.
Board kindsBoard() {
    Board board{};
    board.clear();
    board.at(givenCell) = TCell{ckGiven, 5, 0};
    board.at(playerCell) = TCell{ckPlayer, 7, 0};
    board.at(solverCell) = TCell{ckFree, 3, 0};
    makeOptions(board);
    board.at(solverCell).options = digitMask(3) | digitMask(9);
    return board;
}

// How many steps the game could undo, counted on a copy.
int undoableSteps(Game game) {
    int steps = 0;
    while (game.undo()) {
        ++steps;
    }
    return steps;
}

// One attempted change and its expected outcome in each mode. The operation is matched as text by
// run, and the outcome is looked up by the number of the mode: {false, false, true, false} means
// that only modePlay, number 2, allows it.
struct CellCase {
    const char* operation;
    std::uint8_t cell;
    std::uint8_t digit;
    std::array<bool, 4> changesInMode;  // by mode 1..3; entry 0 unused
};

// Passes the case on to the matching method and returns its answer. The last line takes every name
// not matched above it, so a new operation needs a branch of its own before that line. Erasing
// ignores the digit of the case.
bool run(Game& game, const CellCase& c, Mode mode) {
    const std::string op = c.operation;
    if (op == "enter") {
        return game.enterDigit(c.cell, c.digit, mode);
    }
    if (op == "erase") {
        return game.eraseDigit(c.cell, mode);
    }
    if (op == "remove option") {
        return game.removeOption(c.cell, c.digit, mode);
    }
    if (op == "add option shown") {
        return game.addOption(c.cell, c.digit, mode, true);
    }
    return game.addOption(c.cell, c.digit, mode, false);
}

// Which change each mode allows on each kind of cell; the rest change nothing.
const CellCase cellCases[] = {
    {"enter", emptyCell, 9, {false, true, true, false}},
    {"enter", emptyCell, 5, {false, false, false, false}},  // not an option
    {"enter", solverCell, 9, {false, true, true, false}},
    {"enter", givenCell, 9, {false, false, false, false}},
    {"enter", playerCell, 9, {false, false, false, false}},
    {"erase", emptyCell, 0, {false, false, false, false}},
    {"erase", solverCell, 0, {false, true, false, false}},
    {"erase", givenCell, 0, {false, true, false, false}},
    {"erase", playerCell, 0, {false, true, true, false}},
    {"remove option", emptyCell, 9, {false, false, true, false}},
    {"remove option", emptyCell, 5, {false, false, false, false}},  // not an option
    {"remove option", solverCell, 9, {false, false, true, false}},
    {"remove option", givenCell, 5, {false, false, false, false}},
    {"remove option", playerCell, 7, {false, false, false, false}},
    {"add option shown", emptyCell, 5, {false, false, true, false}},
    {"add option shown", emptyCell, 9, {false, false, false, false}},  // already an option
    {"add option shown", givenCell, 9, {false, false, false, false}},
    {"add option shown", playerCell, 9, {false, false, false, false}},
    {"add option hidden", emptyCell, 5, {false, false, false, false}},
};

// A change is one step that undo takes back to the exact game before it; a refused change
// changes nothing and is no step.
TEST(Game, EachModeAndKindAllowsItsChangesOnlyEachOneStep) {
    for (const CellCase& c : cellCases) {
        for (const Mode mode : {Mode::modeNew, Mode::modePlay, Mode::modeAnalyse}) {
            SCOPED_TRACE(std::string(c.operation) + " cell " + std::to_string(c.cell) + " digit " +
                         std::to_string(c.digit) + " mode " +
                         std::to_string(static_cast<int>(mode)));
            // Each combination gets a new game without history, so that a single undo must bring
            // it back to its start.
            Game game = gameOfBoard(kindsBoard());
            const GameState before = game.state();
            const bool changed = run(game, c, mode);
            EXPECT_EQ(changed, c.changesInMode[static_cast<std::size_t>(mode)]);
            // The returned answer and the state must agree: a change reported but not made, or
            // made but not reported, fails here.
            EXPECT_EQ(game.state() != before, changed);
            if (changed) {
                const GameState after = game.state();
                ASSERT_TRUE(game.undo());
                EXPECT_FALSE(game.canUndo()) << "one step only";
                ASSERT_TRUE(game.redo());
                EXPECT_EQ(game.state(), after);
                // Undone once more after the redo, so that the checks below hold for a changed
                // game and a refused change alike.
                ASSERT_TRUE(game.undo());
            }
            EXPECT_FALSE(game.canUndo());
            // The board is compared apart from the whole state, so that a failure shows whether
            // the board differs or something beside it.
            EXPECT_EQ(describeBoard(game.board()), describeBoard(before.board));
            EXPECT_EQ(game.state(), before);
        }
    }
}

// One operation on a whole game. The two functions are plain pointers, which lambdas without a
// capture convert to, so a case can use only its own values and the helpers of this namespace.
struct OperationCase {
    const char* what;
    Game (*setUp)();
    void (*operation)(Game& game);
    bool changes;
};

// The file is read on the first call and the line then kept until the program ends, so the
// returned reference stays valid.
const std::string& easyPuzzle() {
    static const std::string line = readCollection("norvig_easy50.txt").front();
    return line;
}

// The first count puzzles of the collection, in file order; at() throws when the file holds fewer.
PuzzleList easyPuzzles(std::size_t count) {
    PuzzleList puzzles;
    const std::vector<std::string> lines = readCollection("norvig_easy50.txt");
    for (std::size_t i = 0; i < count; ++i) {
        puzzles.push_back(parsePuzzleLine(lines.at(i), "test"));
    }
    return puzzles;
}

// The first step the analysis finds on a copy of board.
AnalysisStep firstStep(Board board) {
    Analysis analysis(board);
    Generator<AnalysisFrame> frames = analysis.frames();
    const AnalysisFrame* frame = frames.next();
    EXPECT_TRUE(frame != nullptr && frame->kind == AnalysisFrame::Kind::stepFound);
    return frame != nullptr && frame->step != nullptr ? *frame->step : AnalysisStep{};
}

Game easyGame() {
    return gameOfLine(easyPuzzle());
}

Game kindsGame() {
    return gameOfBoard(kindsBoard());
}

// Shows the first of its three puzzles, at position 0. Showing puzzle 0 is therefore idle and
// showing puzzle 2 a change. Opening the collection is already a step in its history.
Game collectionGame() {
    Game game;
    game.openCollection(easyPuzzles(3), {"drie.txt", "Vakkoor : drie.txt"});
    return game;
}

const OperationCase operationCases[] = {
    {"solve a fresh puzzle", easyGame, [](Game& game) { game.solveNext(); }, true},
    {"solve when no solution is left",
     [] { return gameOfBoard(boardOfLine(easyPuzzle()), ssNone, 1); },
     [](Game& game) { game.solveNext(); }, false},
    {"reset options removed by hand",
     [] {
         Board board = boardOfLine(easyPuzzle());
         board.at(3).options = digitMask(1);
         return gameOfBoard(board);
     },
     [](Game& game) { game.resetOptions(); }, true},
    {"reset fresh options", easyGame, [](Game& game) { game.resetOptions(); }, false},
    {"original with a player's digit", kindsGame, [](Game& game) { game.original(); }, true},
    {"original of givens alone", easyGame, [](Game& game) { game.original(); }, false},
    {"player original with a solver's digit", kindsGame, [](Game& game) { game.playerOriginal(); },
     true},
    {"player original of givens alone", easyGame, [](Game& game) { game.playerOriginal(); }, false},
    {"wipe a puzzle", easyGame, [](Game& game) { game.wipe("Vakkoor : "); }, true},
    {"wipe an empty board under its caption", [] { return Game(); },
     [](Game& game) { game.wipe(""); }, false},
    {"load a puzzle", [] { return Game(); },
     [](Game& game) {
         game.loadPuzzle(parsePuzzleLine(easyPuzzle(), "test"), {"een.sdk", "Vakkoor : een.sdk"});
     },
     true},
    {"load the puzzle shown under its label", easyGame,
     [](Game& game) { game.loadPuzzle(parsePuzzleLine(easyPuzzle(), "test"), {}); }, false},
    {"open a collection", easyGame,
     [](Game& game) {
         game.openCollection(easyPuzzles(3), {"drie.txt", "Vakkoor : drie.txt"});
     },
     true},
    {"show another puzzle of the collection", collectionGame,
     [](Game& game) { game.showCollectionPuzzle(2); }, true},
    {"show the puzzle of the collection shown", collectionGame,
     [](Game& game) { game.showCollectionPuzzle(0); }, false},
    {"analyse a puzzle that singles do not solve",
     [] { return gameOfLine(readCollection("norvig_top95.txt").front()); },
     [](Game& game) {
         Analysis analysis(game.board());
         game.beginAnalysis();
         analysis.analyse();
         game.endAnalysis();
     },
     true},
    {"apply the analysis' first step", easyGame,
     [](Game& game) { ASSERT_TRUE(game.applyStep(firstStep(game.board()))); }, true},
    {"apply a step whose options are gone already",
     [] {
         Game game = easyGame();
         game.applyStep(firstStep(game.board()));
         game.forgetHistory();
         return game;
     },
     [](Game& game) { EXPECT_FALSE(game.applyStep(firstStep(easyGame().board()))); }, false},
};

TEST(Game, EveryOperationThatChangesTheGameIsOneStepAndAnIdleOneNone) {
    for (const OperationCase& c : operationCases) {
        SCOPED_TRACE(c.what);
        Game game = c.setUp();
        const GameState before = game.state();
        // Counted before the operation because a set-up may leave steps behind. collectionGame
        // comes with the step that opened it, so showing puzzle 2 must bring the count from 1 to
        // 2, and showing puzzle 0 must leave it at 1.
        const int steps = undoableSteps(game);
        c.operation(game);
        const GameState after = game.state();
        EXPECT_EQ(after != before, c.changes);
        EXPECT_EQ(undoableSteps(game), steps + (c.changes ? 1 : 0));
        if (c.changes) {
            ASSERT_TRUE(game.undo());
            EXPECT_EQ(describeBoard(game.board()), describeBoard(before.board));
            EXPECT_EQ(game.state(), before);
            ASSERT_TRUE(game.redo());
            EXPECT_EQ(game.state(), after);
        }
    }
}

TEST(Game, StartsEmptyWithNothingToUndo) {
    const Game game;
    Board empty{};
    empty.clear();
    EXPECT_EQ(describeBoard(game.board()), describeBoard(empty));
    EXPECT_EQ(game.solveState(), ssFresh);
    EXPECT_EQ(game.solutionCount(), 0);
    // The empty board that a game starts with is not a step either.
    EXPECT_FALSE(game.canUndo());
    EXPECT_FALSE(game.canRedo());
}

TEST(Game, EnteredDigitTakesTheModesKindAndLeavesTheUnits) {
    for (const auto& [mode, kind] :
         {std::pair{Mode::modeNew, ckGiven}, std::pair{Mode::modePlay, ckPlayer}}) {
        Board board = kindsBoard();
        // Cell 80 is in row 9, column 8, and shares no row, column or box with cell 41 in the
        // middle. Its missing 2 must survive the entry; if entering a digit recomputed the whole
        // board, the 2 would be back.
        board.at(80).options &= ~digitMask(2);  // removed by hand: stays removed
        Game game = gameOfBoard(board);
        ASSERT_TRUE(game.enterDigit(41, 9, mode));
        const Board& after = game.board();
        EXPECT_EQ(after.at(41).digit, 9);
        EXPECT_EQ(after.at(41).kind, kind);
        // A filled cell has its own digit as its single option.
        EXPECT_EQ(after.at(41).options, digitMask(9));
        // The two ends of row 5 (37 and 45), of column 5 (5 and 77), and two opposite corners of
        // the middle box (31 and 51): together they touch each unit of cell 41.
        for (std::uint8_t nr : {37, 45, 5, 77, 31, 51}) {
            EXPECT_EQ(after.at(nr).options & digitMask(9), 0) << int(nr);
        }
        // Cell 4 is in row 1, column 4, outside the units of cell 41, so it keeps its 9.
        EXPECT_NE(after.at(emptyCell).options & digitMask(9), 0);
        EXPECT_EQ(after.at(80).options & digitMask(2), 0);
    }
    // A solver's digit is replaced by the player's.
    Game game = gameOfBoard(kindsBoard());
    // A solver's digit leaves the cell's kind free, so a digit can still be entered over it,
    // provided it is among the cell's options, as 9 is here.
    ASSERT_TRUE(game.enterDigit(solverCell, 9, Mode::modePlay));
    EXPECT_EQ(game.board().at(solverCell).digit, 9);
    EXPECT_EQ(game.board().at(solverCell).kind, ckPlayer);
}

TEST(Game, ErasedDigitRecomputesEveryOption) {
    Board board = kindsBoard();
    // Taken away by hand as in the test above, but with the opposite outcome: erasing works all
    // options out again from the digits, so the 2 comes back even though cell 80 has nothing to do
    // with the erased cell.
    board.at(80).options &= ~digitMask(2);
    Game game = gameOfBoard(board);
    ASSERT_TRUE(game.eraseDigit(playerCell, Mode::modePlay));
    const Board& after = game.board();
    EXPECT_EQ(after.at(playerCell).digit, 0);
    EXPECT_EQ(after.at(playerCell).kind, ckFree);
    EXPECT_NE(after.at(80).options & digitMask(2), 0);
    // The 7 in cell 2 was what kept 7 out of cell 4, while the given 5 in the same row still keeps
    // 5 out.
    EXPECT_NE(after.at(emptyCell).options & digitMask(7), 0);
    EXPECT_EQ(after.at(emptyCell).options & digitMask(5), 0);
}

TEST(Game, OptionsAreRemovedAndComeBack) {
    Board board = kindsBoard();
    board.at(50).options = digitMask(4) | digitMask(6);
    Game game = gameOfBoard(board);
    EXPECT_TRUE(game.removeOption(50, 4, Mode::modePlay));
    EXPECT_EQ(game.board().at(50).options, digitMask(6));
    EXPECT_FALSE(game.removeOption(50, 6, Mode::modePlay));  // the last option stays
    EXPECT_EQ(game.board().at(50).options, digitMask(6));
    // A digit that stands in the cell's row is put back all the same.
    EXPECT_TRUE(game.addOption(emptyCell, 5, Mode::modePlay, true));
    EXPECT_NE(game.board().at(emptyCell).options & digitMask(5), 0);
}

TEST(Game, OriginalAndPlayerOriginal) {
    Board board = kindsBoard();
    // Not what the digits on the board would give, so finding exactly 1 and 2 afterwards shows
    // that playerOriginal does not recompute the options.
    board.at(emptyCell).options = digitMask(1) | digitMask(2);
    Game game = gameOfBoard(board, ssFound);
    game.playerOriginal();
    // Cells 1 to 4 held 5, 7, 3 and nothing; only the solver's 3 is gone.
    EXPECT_EQ(boardDigits(game.board()).substr(0, 4), "5700");
    EXPECT_EQ(game.board().at(solverCell).kind, ckFree);
    EXPECT_EQ(game.board().at(emptyCell).options, digitMask(1) | digitMask(2));  // as they were
    EXPECT_EQ(game.solveState(), ssFresh);

    // Starts again from a full set of kinds, because the first half has already removed the
    // solver's digit.
    board = kindsBoard();
    board.at(emptyCell).options = digitMask(1);
    game = gameOfBoard(board, ssNone);
    game.original();
    EXPECT_EQ(boardDigits(game.board()).substr(0, 4), "5000");
    EXPECT_EQ(game.board().at(playerCell).kind, ckFree);
    // Here the options are recomputed: the player's 7 is gone and can be entered again, and only
    // the given 5 still blocks a digit in cell 4.
    EXPECT_EQ(game.board().at(emptyCell).options, allOptions & ~digitMask(5));
    EXPECT_EQ(game.solveState(), ssFresh);
}

TEST(Game, SolveNextCountsSolutionsAndStartsAfreshFromOne) {
    const std::string puzzle = readCollection("multi_solution.txt").front();
    const testing::SolutionRange solutions = testing::expectedCounts("multi_solution.txt").front();
    // The loop below runs up to solutions.most, which is the true number only when the expected
    // count is exact.
    ASSERT_TRUE(solutions.exact());
    // The state is fresh although the count says 7, so the first solution must be counted as 1 and
    // not as 8.
    Game game = gameOfBoard(boardOfLine(puzzle), ssFresh, 7);  // a count left from before
    // Each call shows the next solution. For a puzzle with two solutions the counts are 1 and 2,
    // and the call after the loop finds none and leaves the count at 2.
    for (unsigned long shown = 1; shown <= solutions.most; ++shown) {
        EXPECT_EQ(game.solveNext(), ssFound);
        EXPECT_EQ(game.solutionCount(), shown);
    }
    EXPECT_EQ(game.solveNext(), ssNone);
    EXPECT_EQ(game.solutionCount(), solutions.most);
    // Asking again past the end gives the same answer; the solver does not start over by itself.
    EXPECT_EQ(game.solveNext(), ssNone);
    // Taking the solver's digits away makes the state fresh, which is what lets the search and the
    // count begin again.
    game.original();
    EXPECT_EQ(game.solveNext(), ssFound);
    EXPECT_EQ(game.solutionCount(), 1);
}

TEST(Game, TheCountStopsAtItsLargestValue) {
    Game game = gameOfBoard(boardOfLine(std::string(81, '.')), ssFresh, 0);
    ASSERT_EQ(game.solveNext(), ssFound);
    GameState counted = game.state();
    counted.solutionCount = 65535;
    game.restore(counted);
    EXPECT_EQ(game.solveNext(), ssFound);
    EXPECT_EQ(game.solutionCount(), 65535);
}

TEST(Game, WipeEmptiesTheBoardAndKeepsTheCountAndTheFileName) {
    Game game;
    // Sets every part of the state at once. The solve state must be cleared by the wipe, while the
    // count 5 and the file name must outlive it.
    game.restore({kindsBoard(), ssFound, 5, {"a.sdk", "Vakkoor : a.sdk"}, {}});
    game.wipe("Vakkoor : ");
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const TCell& cell = game.board().at(nr);
        EXPECT_EQ(cell.kind, ckFree);
        EXPECT_EQ(cell.digit, 0);
        EXPECT_EQ(cell.options, allOptions);
    }
    EXPECT_EQ(game.solveState(), ssFresh);
    EXPECT_EQ(game.solutionCount(), 5) << "the count belongs to the solve button";
    EXPECT_EQ(game.label().fileName, "a.sdk");
    EXPECT_EQ(game.label().caption, "Vakkoor : ");
}

// Undoing a step that opened or showed a puzzle gives back the label and the place in the
// collection; saving under another name is no step and is not undone.
TEST(Game, UndoGivesBackTheLabelAndThePlaceInTheCollection) {
    const std::vector<std::string> lines = readCollection("norvig_easy50.txt");
    // This puzzle is not one of the three opened below, so each point in the history shows a
    // different board.
    Game game = gameOfLine(lines[10]);
    game.relabel({"los.sdk", "Vakkoor : los.sdk"});
    EXPECT_FALSE(game.canUndo());

    game.openCollection(easyPuzzles(3), {"drie.txt", "Vakkoor : drie.txt"});
    // The history now has two steps: from the loose puzzle to the collection at position 0, and
    // from there to position 2. The undos walk back through them one at a time.
    game.showCollectionPuzzle(2);
    EXPECT_EQ(givensToLine(game.board()), lines[2]);
    EXPECT_EQ(game.collection().position, 2u);

    ASSERT_TRUE(game.undo());
    EXPECT_EQ(givensToLine(game.board()), lines[0]);
    EXPECT_EQ(game.collection().position, 0u);
    EXPECT_EQ(game.label().fileName, "drie.txt");
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(givensToLine(game.board()), lines[10]);
    // The new label was no step, but it belongs to the state that the first step started from, so
    // undoing that step brings it back.
    EXPECT_EQ(game.label().fileName, "los.sdk");
    EXPECT_EQ(game.label().caption, "Vakkoor : los.sdk");
    EXPECT_FALSE(game.canUndo());

    ASSERT_TRUE(game.redo());
    ASSERT_TRUE(game.redo());
    EXPECT_EQ(givensToLine(game.board()), lines[2]);
    EXPECT_EQ(game.collection().position, 2u);
}

// A game is a value: a copy goes on from where it was copied, and another game of the same
// puzzle starts at its beginning, whatever the first one's solver has shown.
TEST(Game, GamesShareNothing) {
    const std::string puzzle = readCollection("multi_solution.txt").front();
    Game first = gameOfLine(puzzle);
    Game second = gameOfLine(puzzle);
    ASSERT_EQ(first.solveNext(), ssFound);
    const std::string firstSolution = boardDigits(first.board());
    // Copied while the first solution is on the board. The original then runs on to the end of its
    // search, and the copy must still find the second solution next and count it as 2.
    Game copy = first;
    ASSERT_EQ(first.solveNext(), ssFound);
    const std::string secondSolution = boardDigits(first.board());
    // If both solutions were equal, the comparisons below could not tell a separate solver from a
    // shared one.
    ASSERT_NE(secondSolution, firstSolution);
    EXPECT_EQ(first.solveNext(), ssNone);

    EXPECT_EQ(boardDigits(copy.board()), firstSolution);
    EXPECT_EQ(copy.solveNext(), ssFound);
    EXPECT_EQ(boardDigits(copy.board()), secondSolution);
    EXPECT_EQ(copy.solutionCount(), 2);

    EXPECT_EQ(boardDigits(second.board()), testing::emptyBoardOf(puzzle));
    // The first game's search has ended by now; a shared solver would have no solution left to
    // give here.
    EXPECT_EQ(second.solveNext(), ssFound);
    EXPECT_EQ(boardDigits(second.board()), firstSolution);
    EXPECT_EQ(second.solutionCount(), 1);
}

// The console's games keep no history: every rule works as in the window, nothing is undone.
TEST(Game, WithoutHistoryPlaysTheSameAndUndoesNothing) {
    const std::string puzzle = readCollection("multi_solution.txt").front();
    Game kept = gameOfLine(puzzle);
    // The 0 is the number of steps the game keeps, so it has nothing to go back to after a change.
    Game unkept(Search::fast, 0);
    unkept.loadPuzzle(Puzzle::ofBoard(kept.board()), {});
    // The list holds pointers so that the two games themselves are solved; a list of games would
    // solve copies.
    for (Game* game : {&kept, &unkept}) {
        ASSERT_EQ(game->solveNext(), ssFound);
        ASSERT_EQ(game->solveNext(), ssFound);
    }
    EXPECT_EQ(boardDigits(unkept.board()), boardDigits(kept.board()));
    EXPECT_EQ(unkept.solutionCount(), 2);
    EXPECT_TRUE(kept.canUndo());
    EXPECT_FALSE(unkept.canUndo());
    // Undo without history returns false and can be called without asking canUndo first.
    EXPECT_FALSE(unkept.undo());
}

}  // namespace
}  // namespace vakkoor
