// SPDX-License-Identifier: GPL-3.0-or-later
// "nieuwe puzzel" and "controleren": a puzzle of a chosen level, made off the window's thread
// while the window stays responsive, and the check of the puzzle on the board.
#ifndef VAKKOOR_WINDOW_NEW_PUZZLE_H
#define VAKKOOR_WINDOW_NEW_PUZZLE_H

#include <atomic>
#include <optional>

#include "fill_search.h"
#include "puzzle_random.h"

namespace vakkoor {

class TForm1;

// What makes the puzzles, on the worker thread: makePuzzle, unless a test put in its own.
using PuzzleSource = std::optional<Filling> (*)(int level, bool symmetric, PuzzleRandom& random,
                                                const std::atomic<bool>& cancel);
extern PuzzleSource puzzleSource;

// Starts making a puzzle of level (1..4) unless the board is taken; the level is remembered.
// Meanwhile "puzzel wordt gemaakt..." shows, Escape drops the puzzle and every other key or click
// is refused; once made, the puzzle replaces the board as an undoable step.
void startNewPuzzle(TForm1& form, int level);
// Ctrl+N: a puzzle of the level chosen last, "gemiddeld" before any was chosen.
void startNewPuzzleAgain(TForm1& form);
bool puzzleBeingMade();
// Drops a puzzle being made, waiting for its thread, and puts back the level chosen last and
// the puzzle source as at program start.
void resetNewPuzzle();

// "controleren": the number of solutions, the level, and the player's digits that differ from
// the one solution, the first of them selected. Changes nothing on the board.
void checkPuzzleCommand(TForm1& form);

}  // namespace vakkoor

#endif
