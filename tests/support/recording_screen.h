// SPDX-License-Identifier: GPL-3.0-or-later
// A screen for the analysis tests: it records what is drawn and said, in order, and plays the
// user's part at every wait of a run from a script, one action per turn of the event loop.
#ifndef VAKKOOR_TESTS_RECORDING_SCREEN_H
#define VAKKOOR_TESTS_RECORDING_SCREEN_H

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game_unit.h"

namespace vakkoor::testing {

// What the user does in one turn of the event loop.
enum class UserAction {
    space,            // go on
    escape,           // stop; the window then chooses play mode
    chooseAnalyse,    // the mode selector, analyse chosen again while in analyse mode
    chooseOtherMode,  // the mode selector, play or new game
    guardedButton,    // a command button, refused while a step waits
    escapeAndButton,  // escape and then a guarded button, in the same turn
    nothing,          // no event in this turn
};

class RecordingScreen : public AnalysisScreen {
  public:
    // One action per turn while a frame waits, taken from the front; space once it runs out.
    std::deque<UserAction> script;
    // Past this many waits every turn is escape, so that a faulty analysis still ends.
    std::size_t waitLimit = 5000;
    // Told of every step when it is shown, before anything else happens.
    std::function<void(const AnalysisStep&)> onStepShown;

    // Every drawing, message and wait in order: "cross 23 5", "frame 23 5 00d000",
    // "frameCell 40 ff0000", "red 40 7", "paint 23", "board", "select 0", "tick",
    // "message TEXT", "wait TEXT" (the message line when a frame is shown), "command" (a
    // guarded button's command that ran).
    std::vector<std::string> log;
    // The message line of every frame shown: those that waited, and those a stopped run passed.
    std::vector<std::string> waits;
    // Per turn: false for the first turn of a frame, true for each further turn it waited.
    std::vector<bool> cycles;
    // Whether each guarded button was refused.
    std::vector<bool> busyAnswers;
    // The steps shown, in order.
    std::vector<AnalysisStep> steps;

    std::string message;
    bool ticked = true;

    // Chooses analyse on analysis and plays the script until the run has ended.
    void follow(Analysis& analysis);
    // Shows the step that a rule of analysis just found as a run shows it, found and then
    // applied, each frame waiting for the script; escape halts the analysis, and the step is
    // still applied.
    void showFoundStep(Analysis& analysis);

    // The marks (crosses, frames, red digits) drawn between the start of wait i-1 (or the
    // start of the log) and wait i.
    std::vector<std::string> marksBeforeWait(std::size_t i) const;

    void paintCell(std::uint8_t nr) override;
    void paintBoard() override;
    void crossOption(std::uint8_t nr, std::uint8_t d) override;
    void frameOption(std::uint8_t nr, std::uint8_t d, Rgb colour) override;
    void frameCell(std::uint8_t nr, Rgb colour) override;
    void redDigit(std::uint8_t nr, std::uint8_t d) override;
    void selectCell(std::uint8_t nr) override;
    void setMessage(const std::string& text) override;
    bool optionsTicked() const override { return ticked; }
    void tickOptions() override;

  private:
    void noteFrame(const AnalysisFrame& frame);
    void waitAt(const AnalysisFrame& frame, Analysis& analysis);
    UserAction nextAction();
    void perform(AnalysisRun& run, UserAction action);
    void pressGuardedButton(AnalysisRun& run);
};

// The options of a cell as ascending digits, "" for none; and the other way round.
std::string optionDigits(Mask options);
Mask maskOf(const std::string& digits);

}  // namespace vakkoor::testing

#endif
