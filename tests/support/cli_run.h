// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the console tool in this process, as a script would run the program.
#ifndef VAKKOOR_TESTS_CLI_RUN_H
#define VAKKOOR_TESTS_CLI_RUN_H

#include <string>
#include <vector>

namespace vakkoor::testing {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// args without the program's name; input is standard input.
CliRun runTool(const std::vector<std::string>& args, const std::string& input = "");

// The lines of text, without their line ends.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace vakkoor::testing

#endif
