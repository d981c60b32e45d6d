// SPDX-License-Identifier: GPL-3.0-or-later
// The console tool: the solver and the puzzle files for scripts, without a screen.
#ifndef VAKKOOR_CLI_CLI_H
#define VAKKOOR_CLI_CLI_H

#include <iosfwd>
#include <string>
#include <vector>

#include "exit_codes.h"

namespace vakkoor {

// Runs the console tool on args (without the program name); in is standard input.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace vakkoor

#endif
