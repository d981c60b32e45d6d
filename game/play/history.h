// SPDX-License-Identifier: GPL-3.0-or-later
// The history behind "ongedaan maken" and "opnieuw doen". Every change the user makes is one
// step, kept as the whole game state before it: the board with its digits, kinds and options,
// the solver's state and count, the file's label and the collection with the place in it. Undoing a
// step puts back what the step touched; a new step drops the steps that could be redone.
#ifndef VAKKOOR_GAME_HISTORY_H
#define VAKKOOR_GAME_HISTORY_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "board.h"
#include "puzzle.h"
#include "solver.h"

namespace vakkoor {

struct GameState {
    Board board;
    SolveState solveState;
    std::uint16_t solutionCount;
    FileLabel file;
    PuzzleCollection collection;
};

bool operator==(const GameState& a, const GameState& b);
bool operator!=(const GameState& a, const GameState& b);

class History {
  public:
    static constexpr std::size_t defaultLimit = 1000;

    // At most limit steps are kept; beyond that the oldest go. A limit of 0 keeps none.
    explicit History(std::size_t limit = defaultLimit);

    // False for a history that keeps no step, so that a change need not be compared at all.
    bool keepsSteps() const { return limit > 0; }

    // A change took the game from before to after: one step when they differ. The steps that
    // could be redone go.
    void record(const GameState& before, const GameState& after);

    bool canUndo() const;
    bool canRedo() const;

    // The state that undoes the last step, given the state now; the step can then be redone.
    // The file's label comes back only when the step changed it. Only when canUndo().
    GameState undo(const GameState& now);
    // The state that redoes the step undone last, given the state now. Only when canRedo().
    GameState redo(const GameState& now);

    void clear();

  private:
    struct Step {
        GameState state;   // the state the step goes back or forth to
        bool touchesFile;  // the step changed the file's label
    };

    static GameState step(std::deque<Step>& from, std::deque<Step>& to, const GameState& now);

    std::size_t limit;
    std::deque<Step> undoSteps;
    std::deque<Step> redoSteps;
};

}  // namespace vakkoor

#endif
