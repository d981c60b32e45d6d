// SPDX-License-Identifier: GPL-3.0-or-later
// A screen for the analysis tests: it records what is drawn and said, in order, and plays the
// user's part at every wait from a script.
#ifndef VAKKOOR_TESTS_RECORDING_SCREEN_H
#define VAKKOOR_TESTS_RECORDING_SCREEN_H

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "game_unit.h"

namespace vakkoor::testing {

// What the user does in one dispatch cycle.
enum class UserAction {
    space,            // go on
    escape,           // stop; the window then chooses play mode
    chooseAnalyse,    // the mode selector, analyse chosen again while in analyse mode
    chooseOtherMode,  // the mode selector, play or new game
    guardedButton,    // a command button that asks analyseBusy first
    escapeAndButton,  // escape and then a guarded button, in the same cycle
    nothing,          // no event in this cycle
};

class RecordingScreen : public AnalysisScreen {
  public:
    // The analysis whose waits the script answers.
    Analysis* analysis = nullptr;
    // One action per dispatch cycle, taken from the front; space once it runs out.
    std::deque<UserAction> script;
    // Past this many waits every cycle is escape, so that a faulty analysis still ends.
    std::size_t waitLimit = 5000;

    // Every drawing, message and wait in order: "cross 23 5", "frame 23 5 00d000",
    // "frameCell 40 ff0000", "red 40 7", "paint 23", "board", "select 0", "tick",
    // "message TEXT", "wait TEXT" (the message line when a wait begins), "command" (a guarded
    // button's command that waited for the analysis to unwind).
    std::vector<std::string> log;
    // The message line at the beginning of every wait.
    std::vector<std::string> waits;
    // Per dispatch cycle, whether it was asked to block for an event.
    std::vector<bool> cycles;
    // What analyseBusy answered to each guarded button.
    std::vector<bool> busyAnswers;
    // The deepest nesting of dispatch cycles seen; 1 unless an analysis ran inside a wait.
    int deepestDispatch = 0;

    std::string message;
    bool ticked = true;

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
    void processEvents(bool waitForEvent) override;

  private:
    void perform(UserAction action);
    void pressGuardedButton();
    int dispatchDepth_ = 0;
};

// The options of a cell as ascending digits, "" for none; and the other way round.
std::string optionDigits(Mask options);
Mask maskOf(const std::string& digits);

}  // namespace vakkoor::testing

#endif
