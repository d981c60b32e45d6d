// SPDX-License-Identifier: GPL-3.0-or-later
// The console's "generate" command: new minimal puzzles of a chosen level.
#ifndef VAKKOOR_CLI_GENERATE_COMMAND_H
#define VAKKOOR_CLI_GENERATE_COMMAND_H

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace vakkoor {

// args: "generate" [--level L] [--count N] [--seed S] [--symmetric] [--jobs J]. Prints N
// puzzles of level L as 81-character lines, "." for an empty cell, made on J threads (default
// one per processor); the same seed gives the same puzzles, whatever J.
// Throws UsageError.
int generateCommand(const std::vector<std::string>& args, std::ostream& out);

// The values of --level, --count (1 to maxCount) and --seed, read as generate reads them, so
// that every program that makes a series of puzzles takes and refuses the same texts. Each
// throws UsageError with the reason.
int levelOption(const std::string& text);
std::uint64_t countOption(const std::string& text, std::uint64_t maxCount);
std::uint64_t seedOption(const std::string& text);

}  // namespace vakkoor

#endif
