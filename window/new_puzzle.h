// SPDX-License-Identifier: GPL-3.0-or-later
// "nieuwe puzzel" and "controleren": a puzzle of a chosen level, made off the window's thread
// while the window stays responsive, and the check of the puzzle on the board.
#ifndef VAKKOOR_WINDOW_NEW_PUZZLE_H
#define VAKKOOR_WINDOW_NEW_PUZZLE_H

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "filling.h"
#include "puzzle_maker.h"
#include "puzzle_random.h"
#include "rating.h"

namespace vakkoor {

class TForm1;

// What makes the puzzles, on the worker thread.
using PuzzleSource = std::optional<Filling> (*)(int level, bool symmetric, PuzzleRandom& random,
                                                const std::atomic<bool>& cancel);

// One puzzle being made on a thread of its own. A dropped puzzle's thread is told to stop and
// left to finish on its own time; only a new start or the end of the job waits for it.
class PuzzleJob {
  public:
    PuzzleJob() = default;
    ~PuzzleJob() { finish(); }
    PuzzleJob(const PuzzleJob&) = delete;
    PuzzleJob& operator=(const PuzzleJob&) = delete;

    // Makes a puzzle of level with source; made gets it on receiver's thread, unless the job was
    // cancelled first or receiver is gone.
    void start(PuzzleSource source, int level, QObject& receiver,
               std::function<void(const Filling&)> made);
    void cancel();
    bool running() const { return cancelled_ && !cancelled_->load(); }
    // Cancels and waits for the thread.
    void finish();

  private:
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

// The new puzzles of one form. While a puzzle is made "puzzel wordt gemaakt..." shows, Escape
// drops the puzzle and the form's command guard refuses every other key or click on the form;
// once made, the puzzle replaces the board as an undoable step.
class NewPuzzle : public QObject {
  public:
    explicit NewPuzzle(TForm1& form) : form_(form) {}
    ~NewPuzzle() override;
    NewPuzzle(const NewPuzzle&) = delete;
    NewPuzzle& operator=(const NewPuzzle&) = delete;

    // Starts making a puzzle of level (1..4) unless the board is taken; the level is remembered.
    void start(int level);
    // Ctrl+N: a puzzle of the level chosen last, "gemiddeld" before any was chosen.
    void startAgain();
    bool beingMade() const { return job.running(); }

    // makePuzzle, unless a test put in its own.
    PuzzleSource puzzleSource = makePuzzle;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void made(int level, const Filling& puzzle);
    // Drops the puzzle being made and lets the keys and clicks through again.
    void drop();

    TForm1& form_;
    PuzzleJob job;
    int lastLevel = levelMedium;
};

// "controleren": the number of solutions, the level, and the player's digits that differ from
// the one solution, the first of them selected. Changes nothing on the board.
void checkPuzzleCommand(TForm1& form);

}  // namespace vakkoor

#endif
