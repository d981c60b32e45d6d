// SPDX-License-Identifier: GPL-3.0-or-later
// The console's "generate" command: new minimal puzzles of a chosen level.
#ifndef VAKKOOR_CLI_GENERATE_COMMAND_H
#define VAKKOOR_CLI_GENERATE_COMMAND_H

#include <iosfwd>
#include <string>
#include <vector>

namespace vakkoor {

// args: "generate" [--level L] [--count N] [--seed S] [--symmetric] [--jobs J]. Prints N
// puzzles of level L as 81-character lines, "." for an empty cell, made on J threads (default
// one per processor); the same seed gives the same puzzles, whatever J.
// Throws UsageError.
int generateCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace vakkoor

#endif
