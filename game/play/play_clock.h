// SPDX-License-Identifier: GPL-3.0-or-later
// The time spent on one puzzle: it runs and halts as the window asks and stops for good once the
// puzzle is solved. The moments are those of a monotonic clock, given by the caller, so that a
// clock set back or a suspended machine never turns the time back or inflates it.
#ifndef VAKKOOR_GAME_PLAY_CLOCK_H
#define VAKKOOR_GAME_PLAY_CLOCK_H

#include <chrono>
#include <string>

namespace vakkoor {

using Milliseconds = std::chrono::milliseconds;

class PlayClock {
  public:
    // From now on the time counts; nothing while finished.
    void run(Milliseconds now);
    // The time stops counting and keeps what it had.
    void halt(Milliseconds now);
    // Halts for good: nothing runs it again until the next restart.
    void finish(Milliseconds now);
    // A fresh puzzle: halted, not finished, at spent.
    void restart(Milliseconds spent = Milliseconds{0});

    bool running() const { return running_; }
    bool finished() const { return finished_; }
    // The time spent up to now; a moment before the last start counts as that start.
    Milliseconds spent(Milliseconds now) const;

  private:
    Milliseconds banked_{0};     // the time of the runs that ended
    Milliseconds startedAt_{0};  // when the current run began
    bool running_ = false;
    bool finished_ = false;
};

// "3:07" under an hour, "1:02:03" beyond, the hours going on past a day ("25:00:00").
std::string clockText(Milliseconds spent);

}  // namespace vakkoor

#endif
