// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk for the tests of every writer: while a FullDisk lives, no file of this process
// may grow beyond 16 bytes, and a write past that fails instead of ending the process.
#ifndef VAKKOOR_TESTS_FULL_DISK_H
#define VAKKOOR_TESTS_FULL_DISK_H

#include <sys/resource.h>

#include <csignal>

namespace vakkoor::testing {

class FullDisk {
  public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit saved{};
    void (*previous)(int) = nullptr;
};

}  // namespace vakkoor::testing

#endif
