// SPDX-License-Identifier: GPL-3.0-or-later
// The history behind "ongedaan maken" and "opnieuw doen". Every change the user makes is one
// step, kept as the whole game state before it: the board with its digits, kinds and options,
// the solver's state and count, and the file's name and the window caption. Undoing a step puts
// back what the step touched; a new step drops the steps that could be redone.
#ifndef VAKKOOR_GAME_HISTORY_H
#define VAKKOOR_GAME_HISTORY_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "board.h"

namespace vakkoor {

// The name of the puzzle's file and the window caption: kept by the files and the window, they
// travel here as text so that undoing a step that opened a puzzle gives them back too.
struct FileLabel {
    std::string fileName;
    std::string caption;  // UTF-8
};

struct GameState {
    TCell board[10][10];
    std::uint8_t solveState;
    std::uint16_t solutionCount;
    FileLabel file;
};

bool operator==(const GameState& a, const GameState& b);
bool operator!=(const GameState& a, const GameState& b);

// The board and the solver now, with the file's label as its keepers have it.
GameState currentGame(const FileLabel& file);
// Puts back the board and the solver of state; the file's label is its keepers' to put back.
void restoreGame(const GameState& state);

class History {
  public:
    static constexpr std::size_t defaultLimit = 1000;

    // At most limit steps are kept; beyond that the oldest go.
    explicit History(std::size_t limit = defaultLimit);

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

// The window's one history; empty at start.
extern History history;

}  // namespace vakkoor

#endif
