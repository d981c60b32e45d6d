// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history: steps back and forth, what a step gives back, and its bound.
#include <gtest/gtest.h>

#include "game_unit.h"

namespace vakkoor {
namespace {

GameState withDigit(std::uint8_t nr, std::uint8_t d, const FileLabel& file = {}) {
    clearBoard();
    if (d != 0) {
        cellAtNr(nr) = TCell{ckPlayer, d, digitMask(d)};
    }
    return currentGame(file);
}

TEST(History, StatesCaptureAndRestoreTheBoardAndTheSolver) {
    clearBoard();
    cellAtNr(17) = TCell{ckGiven, 4, digitMask(4)};
    cellAtNr(30).options = digitMask(2);
    solveState = ssFound;
    solutionCount = 12;
    const GameState saved = currentGame({"a.sdk", "Vakkoor : a.sdk"});
    clearBoard();
    solutionCount = 0;
    EXPECT_NE(currentGame(saved.file), saved);
    restoreGame(saved);
    EXPECT_EQ(currentGame(saved.file), saved);
    EXPECT_EQ(cellAtNr(17).digit, 4);
    EXPECT_EQ(cellAtNr(30).options, digitMask(2));
    EXPECT_EQ(solveState, ssFound);
    EXPECT_EQ(solutionCount, 12);
    // Any one field makes another state.
    GameState other = saved;
    other.file.caption = "Vakkoor : ";
    EXPECT_NE(other, saved);
    other = saved;
    other.board[9][9].options ^= digitMask(1);
    EXPECT_NE(other, saved);
}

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
    const GameState s3 = withDigit(3, 8);
    h.record(s1, s3);
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undo(s3), s1);
    EXPECT_EQ(h.undo(s1), s0);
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
    const GameState afterSave = withDigit(2, 5, saved);

    const GameState undone = h.undo(afterSave);
    EXPECT_EQ(undone, withDigit(1, 3, saved));  // the digit goes, the saved name stays
    EXPECT_EQ(h.undo(undone), empty);           // undoing the opening gives back the label
    EXPECT_EQ(h.redo(empty).file.fileName, "q.sdk");
}

TEST(History, KeepsAtMostItsLimitDroppingTheOldest) {
    for (const std::size_t limit : {std::size_t{3}, History::defaultLimit}) {
        SCOPED_TRACE(limit);
        History h(limit);
        GameState state = withDigit(1, 0);
        const std::size_t changes = limit + 5;
        for (std::size_t i = 1; i <= changes; ++i) {
            GameState next = state;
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
