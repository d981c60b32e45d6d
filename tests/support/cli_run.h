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

// A path in the tests' temporary folder for a file of this name.
std::string tempPath(const std::string& name);
// Writes the bytes to tempPath(name) and answers that path.
std::string writeFile(const std::string& name, const std::string& bytes);
// The whole content of a file, empty when it cannot be read.
std::string readFile(const std::string& path);

// The lines of text, without their line ends.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace vakkoor::testing

#endif
