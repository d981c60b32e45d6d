// SPDX-License-Identifier: GPL-3.0-or-later
// Running a part of a test as an ordinary user, where permissions hold that root passes by.
#ifndef VAKKOOR_TESTS_ORDINARY_USER_H
#define VAKKOOR_TESTS_ORDINARY_USER_H

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace vakkoor::testing {

// The user and group "nobody" of Debian.
constexpr uid_t nobodyUser = 65534;
constexpr gid_t nobodyGroup = 65534;

// Runs part in a child process under an ordinary user: nobody when the test runs as root, else
// the test's own user. The child's exit status is part's result; none when no child could run.
inline std::optional<int> asOrdinaryUser(const std::function<int()>& part) {
    const pid_t child = ::fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobodyGroup) != 0 ||
                                 ::setuid(nobodyUser) != 0)) {
            ::_exit(127);
        }
        ::_exit(part());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

}  // namespace vakkoor::testing

#endif
