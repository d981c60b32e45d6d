// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_clock.h"

#include <algorithm>
#include <cstdio>

namespace vakkoor {

void PlayClock::run(Milliseconds now) {
    if (running_ || finished_) {
        return;
    }
    startedAt_ = now;
    running_ = true;
}

void PlayClock::halt(Milliseconds now) {
    banked_ = spent(now);
    running_ = false;
}

void PlayClock::finish(Milliseconds now) {
    halt(now);
    finished_ = true;
}

void PlayClock::restart(Milliseconds spent) {
    banked_ = std::max(spent, Milliseconds{0});
    running_ = false;
    finished_ = false;
}

Milliseconds PlayClock::spent(Milliseconds now) const {
    return running_ ? banked_ + std::max(now - startedAt_, Milliseconds{0}) : banked_;
}

std::string clockText(Milliseconds spent) {
    const long long seconds = std::max<long long>(spent.count() / 1000, 0);
    const long long hours = seconds / 3600;
    char text[32];
    if (hours == 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, seconds / 60 % 60,
                      seconds % 60);
    }
    return text;
}

}  // namespace vakkoor
