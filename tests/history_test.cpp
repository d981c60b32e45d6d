// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history: steps back and forth, what a step gives back, and its bound.
#include <gtest/gtest.h>

#include "game.h"
#include "history.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

// An empty board with the player's d in cell nr (none for 0), the solver fresh.
GameState withDigit(std::uint8_t nr, std::uint8_t d, const FileLabel& file = {}) {
    Board board{};
    board.clear();
    if (d != 0) {
        // A filled cell has its own digit as its single option. With d at 0 the board stays empty
        // and nr is not used.
        board.at(nr) = TCell{CellKind::ckPlayer, d, digitMask(d)};
    }
    return {board, SolveState::ssFresh, 0, file, {}};
}

TEST(History, AGameGivesItsStateAndTakesOneBackWithoutAStep) {
    GameState saved = withDigit(1, 0, {"a.sdk", "Vakkoor : a.sdk"});
    saved.board.at(17) = TCell{CellKind::ckGiven, 4, digitMask(4)};
    saved.board.at(30).options = digitMask(2);
    saved.solveState = SolveState::ssFound;
    saved.solutionCount = 12;
    saved.collection.position = 3;

    // A fresh game has to differ from the saved state first; otherwise the equality after restore
    // would prove nothing.
    Game game;
    EXPECT_NE(game.state(), saved);
    game.restore(saved);
    EXPECT_EQ(game.state(), saved);
    EXPECT_FALSE(game.canUndo()) << "putting a state back is no change of the user's";
    EXPECT_EQ(game.board().at(17).digit, 4);
    EXPECT_EQ(game.board().at(30).options, digitMask(2));
    EXPECT_EQ(game.solveState(), SolveState::ssFound);
    EXPECT_EQ(game.solutionCount(), 12);
    EXPECT_EQ(game.label().caption, "Vakkoor : a.sdk");
    EXPECT_EQ(game.collection().position, 3u);

    // Any one field makes another state.
    const struct {
        // The name goes into the failure message; the lambdas capture nothing, so they convert to
        // this plain function pointer.
        const char* field;
        void (*change)(GameState& state);
    } fields[] = {
        {"caption", [](GameState& state) { state.file.caption = "Vakkoor : "; }},
        {"file name", [](GameState& state) { state.file.fileName = "b.sdk"; }},
        {"options", [](GameState& state) { state.board[9][9].options ^= digitMask(1); }},
        {"digit", [](GameState& state) { state.board[1][1].digit = 1; }},
        {"kind", [](GameState& state) { state.board.at(17).kind = CellKind::ckPlayer; }},
        {"solve state", [](GameState& state) { state.solveState = SolveState::ssNone; }},
        {"solution count", [](GameState& state) { state.solutionCount = 13; }},
        {"place in the collection", [](GameState& state) { state.collection.position = 4; }},
        {"collection",
         [](GameState& state) {
             state.collection.puzzles = std::make_shared<const PuzzleList>(PuzzleList(2));
         }},
    };
    for (const auto& field : fields) {
        // Each change works on its own copy of the saved state, so a comparison that skips a field
        // fails under that field's name.
        GameState other = saved;
        field.change(other);
        EXPECT_NE(other, saved) << field.field;
    }
}

// The caller hands the state it is in to undo or redo and takes the returned state in its place,
// so each call here gets the state that the call before it gave back.
TEST(History, UndoAndRedoWalkTheSteps) {
    History h;
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
    const GameState s0 = withDigit(1, 0);
    const GameState s1 = withDigit(1, 4);
    const GameState s2 = withDigit(2, 6);
    h.record(s0, s0);  // nothing changed: no step
    EXPECT_FALSE(h.canUndo());
    h.record(s0, s1);
    h.record(s1, s2);
    EXPECT_EQ(h.undo(s2), s1);
    EXPECT_EQ(h.undo(s1), s0);
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.redo(s0), s1);
    EXPECT_EQ(h.redo(s1), s2);
    EXPECT_FALSE(h.canRedo());
    // A new change after an undo drops the steps that could be redone.
    EXPECT_EQ(h.undo(s2), s1);
    // The step from s1 to s2 could be redone here. Recording s1 to s3 takes its place: undo then
    // walks from s3 to s1 to s0, and s2 is out of reach.
    const GameState s3 = withDigit(3, 8);
    h.record(s1, s3);
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undo(s3), s1);
    EXPECT_EQ(h.undo(s1), s0);
    // Both steps are undone by now, so two steps could be redone; clear has to drop those as well.
    h.clear();
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
}

TEST(History, FileLabelComesBackOnlyWithTheStepThatChangedIt) {
    History h;
    const FileLabel none{"", "Vakkoor : "};
    const FileLabel opened{"p.sdk", "Vakkoor : p.sdk"};
    const FileLabel saved{"q.sdk", "Vakkoor : q.sdk"};
    const GameState empty = withDigit(1, 0, none);
    const GameState puzzle = withDigit(1, 3, opened);
    h.record(empty, puzzle);  // a puzzle was opened
    const GameState played = withDigit(2, 5, opened);
    h.record(puzzle, played);  // a digit was placed, then the game saved under another name
    // The save is not recorded, so the state handed to undo carries q.sdk where the last recorded
    // one has p.sdk.
    const GameState afterSave = withDigit(2, 5, saved);

    // The step from puzzle to played has the same label on both sides, so undo brings back the
    // earlier board but keeps the label of the state it is given.
    const GameState undone = h.undo(afterSave);
    EXPECT_EQ(undone, withDigit(1, 3, saved));  // the digit goes, the saved name stays
    EXPECT_EQ(h.undo(undone), empty);           // undoing the opening gives back the label
    // Redo gives q.sdk and not the recorded p.sdk: the way forward leads to the state that was
    // handed to undo, with its later label.
    EXPECT_EQ(h.redo(empty).file.fileName, "q.sdk");
}

TEST(History, KeepsAtMostItsLimitDroppingTheOldest) {
    for (const std::size_t limit : {std::size_t{3}, History::defaultLimit}) {
        SCOPED_TRACE(limit);
        History h(limit);
        GameState state = withDigit(1, 0);
        // With a limit of 3 there are 8 changes and solutionCount runs from 0 to 8. The five
        // oldest steps fall away, so three undos lead from 8 back to 5, which is changes - limit.
        const std::size_t changes = limit + 5;
        for (std::size_t i = 1; i <= changes; ++i) {
            GameState next = state;
            // The counter makes each state unlike the one before it, because record makes no step
            // between equal states.
            next.solutionCount = static_cast<std::uint16_t>(i);
            h.record(state, next);
            state = next;
        }
        std::size_t undone = 0;
        while (h.canUndo()) {
            state = h.undo(state);
            ++undone;
        }
        EXPECT_EQ(undone, limit);
        EXPECT_EQ(state.solutionCount, changes - limit);
    }
    EXPECT_GE(History::defaultLimit, 1000u);
}

}  // namespace
}  // namespace vakkoor
