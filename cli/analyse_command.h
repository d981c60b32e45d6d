// SPDX-License-Identifier: GPL-3.0-or-later
// The console's "analyse" command: the step-by-step analysis, every wait answered by itself.
#ifndef VAKKOOR_CLI_ANALYSE_COMMAND_H
#define VAKKOOR_CLI_ANALYSE_COMMAND_H

#include <iosfwd>
#include <string>
#include <vector>

namespace vakkoor {

// args: "analyse" [--options] PUZZLE. Prints the message of every wait and the closing
// message, then with --options the options of every cell. Throws UsageError and ReadError.
int analyseCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace vakkoor

#endif
