// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_run.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli.h"

namespace vakkoor::testing {

// The streams are new for every call, so no output carries over between runs.
CliRun runTool(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("vakkoor_cli_" + name)).string();
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::string path = tempPath(name);
    // The unnamed stream is closed at the end of this statement, so the file is flushed before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A stream that failed to open yields equal iterators and so an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> splitLines(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> lines;
    // A final line end adds no extra line, but empty lines in between are kept.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace vakkoor::testing
