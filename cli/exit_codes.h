// SPDX-License-Identifier: GPL-3.0-or-later
// Exit statuses of the console tool.
#ifndef VAKKOOR_CLI_EXIT_CODES_H
#define VAKKOOR_CLI_EXIT_CODES_H

namespace vakkoor {

constexpr int exitOk = 0;
constexpr int exitUsage = 1;
constexpr int exitReadError = 2;
constexpr int exitWriteError = 3;

}  // namespace vakkoor

#endif
