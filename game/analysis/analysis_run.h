// SPDX-License-Identifier: GPL-3.0-or-later
// An analysis as a user follows it on a screen: every frame is drawn and then waits, between
// calls, for the space bar or escape. Nothing waits inside a call, so the window drives a run
// from its own event loop and the console and the tests from a loop of their own.
#ifndef VAKKOOR_GAME_ANALYSIS_RUN_H
#define VAKKOOR_GAME_ANALYSIS_RUN_H

#include <functional>

#include "analysis.h"

namespace vakkoor {

class AnalysisRun {
  public:
    AnalysisRun(Analysis& analysis, AnalysisScreen& screen)
        : analysis_(analysis), screen_(screen) {}
    AnalysisRun(const AnalysisRun&) = delete;
    AnalysisRun& operator=(const AnalysisRun&) = delete;

    // Told of every frame once it is drawn: one that waits, and one that a stopped run passes.
    std::function<void(const AnalysisFrame&)> frameShown;
    // Told when a run has ended, after its last message.
    std::function<void()> ended;

    // Choosing analyse: the options are shown, and a fresh analysis starts from the board as
    // it is. A run that waits is finished first as escape would, without its last message.
    void start();
    // The space bar: the waiting frame gives way to the next.
    void goOn();
    // Escape, another mode or closing: the step in hand is finished and the end announced at
    // once.
    void stop();
    // The frame that waits for the space bar or escape, or null.
    const AnalysisFrame* waitingFrame() const { return waiting_; }
    bool waits() const { return waiting_ != nullptr; }

  private:
    // Shows frames until one waits, which it returns, or the analysis is over (null).
    const AnalysisFrame* showUntilWait();
    void advance();

    Analysis& analysis_;
    AnalysisScreen& screen_;
    Generator<AnalysisFrame> frames_;
    const AnalysisFrame* waiting_ = nullptr;  // lives in the frames
};

}  // namespace vakkoor

#endif
