// SPDX-License-Identifier: GPL-3.0-or-later
// What both programs read from their command line alike, the console tool and the window
// program's booklet: wrong arguments, and the values of --level, --count, --seed and --jobs, so
// that every program that makes or reads many puzzles takes and refuses the same texts.
#ifndef VAKKOOR_FILES_PROGRAM_OPTIONS_H
#define VAKKOOR_FILES_PROGRAM_OPTIONS_H

#include <cstdint>
#include <string>

namespace vakkoor {

// Wrong arguments; the program prints the reason and the usage text.
struct UsageError {
    std::string reason;
};

// Each reads its option's text and throws UsageError with the reason when it is not a value the
// option takes: a level of 1 to 4, a count of 1 to maxCount, any 64-bit seed, 1 to 256 threads.
int levelOption(const std::string& text);
std::uint64_t countOption(const std::string& text, std::uint64_t maxCount);
std::uint64_t seedOption(const std::string& text);
unsigned jobsOption(const std::string& text);

}  // namespace vakkoor

#endif
