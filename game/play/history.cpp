// SPDX-License-Identifier: GPL-3.0-or-later
#include "history.h"

namespace vakkoor {

namespace {

bool sameCell(const TCell& a, const TCell& b) {
    return a.kind == b.kind && a.digit == b.digit && a.options == b.options;
}

}  // namespace

bool operator==(const GameState& a, const GameState& b) {
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            if (!sameCell(a.board[x][y], b.board[x][y])) {
                return false;
            }
        }
    }
    return a.solveState == b.solveState && a.solutionCount == b.solutionCount && a.file == b.file &&
           a.collection == b.collection;
}

bool operator!=(const GameState& a, const GameState& b) {
    return !(a == b);
}

History::History(std::size_t limit_) : limit(limit_) {}

void History::record(const GameState& before, const GameState& after) {
    if (before == after) {
        return;
    }
    const bool touchesFile = !(before.file == after.file);
    undoSteps.push_back({before, touchesFile});
    if (undoSteps.size() > limit) {
        undoSteps.pop_front();
    }
    redoSteps.clear();
}

bool History::canUndo() const {
    return !undoSteps.empty();
}

bool History::canRedo() const {
    return !redoSteps.empty();
}

GameState History::undo(const GameState& now) {
    return step(undoSteps, redoSteps, now);
}

GameState History::redo(const GameState& now) {
    return step(redoSteps, undoSteps, now);
}

// Takes the last step of from and leaves its way back on to.
GameState History::step(std::deque<Step>& from, std::deque<Step>& to, const GameState& now) {
    Step taken = std::move(from.back());
    from.pop_back();
    if (!taken.touchesFile) {
        taken.state.file = now.file;
    }
    to.push_back({now, taken.touchesFile});
    return std::move(taken.state);
}

void History::clear() {
    undoSteps.clear();
    redoSteps.clear();
}

}  // namespace vakkoor
