// SPDX-License-Identifier: GPL-3.0-or-later
// The console's "rate" command: how many solutions a puzzle has, and its level.
#ifndef VAKKOOR_CLI_RATE_COMMAND_H
#define VAKKOOR_CLI_RATE_COMMAND_H

#include <iosfwd>
#include <string>
#include <vector>

namespace vakkoor {

// args: "rate" PUZZLE, or "rate" --each FILE. Prints for each puzzle the number of solutions
// and, for exactly one, the level and the steps the analysis showed; after each puzzle of
// --each an empty line. Throws UsageError and ReadError.
int rateCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace vakkoor

#endif
