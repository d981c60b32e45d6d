// SPDX-License-Identifier: GPL-3.0-or-later
// Exit statuses of both programs when they run without a window: the console tool and the
// booklet.
#ifndef VAKKOOR_FILES_EXIT_CODES_H
#define VAKKOOR_FILES_EXIT_CODES_H

namespace vakkoor {

constexpr int exitOk = 0;
constexpr int exitUsage = 1;
constexpr int exitReadError = 2;
constexpr int exitWriteError = 3;

}  // namespace vakkoor

#endif
