// SPDX-License-Identifier: GPL-3.0-or-later
// The clock the benchmarks time single boards and stretches of work by.
#ifndef VAKKOOR_BENCH_THREAD_MS_H
#define VAKKOOR_BENCH_THREAD_MS_H

#include <ctime>

// The processor time of this thread in milliseconds: what the window would be busy for, on a
// machine where other processes take turns.
inline double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

#endif
