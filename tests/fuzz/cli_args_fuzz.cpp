// SPDX-License-Identifier: GPL-3.0-or-later
// The console tool on any command line: the arguments are the input up to two zero bytes, split
// at each zero byte; what follows is standard input. Every run ends with an exit status of the
// tool. It writes no file and asks only for little work.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

namespace {

// A command line the fuzzer may run: no file written, no count that makes the run take
// minutes.
bool harmless(const std::vector<std::string>& args) {
    // convert writes only to standard output.
    if (args[0] == "convert" && args.back() != "-") {
        return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--max", 0) == 0 || arg.rfind("--count", 0) == 0) {
            const std::size_t equals = arg.find('=');
            const std::string value = equals != std::string::npos ? arg.substr(equals + 1)
                                      : i + 1 < args.size()       ? args[i + 1]
                                                                  : std::string();
            if (value.size() > 2) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t end = bytes.find(std::string("\0\0", 2));
    const std::string commandLine = bytes.substr(0, end);
    std::vector<std::string> args;
    for (std::size_t from = 0; from <= commandLine.size();) {
        const std::size_t zero = std::min(commandLine.find('\0', from), commandLine.size());
        args.push_back(commandLine.substr(from, zero - from));
        from = zero + 1;
    }
    if (!harmless(args)) {
        return -1;
    }
    std::istringstream in(end == std::string::npos ? std::string() : bytes.substr(end + 2));
    std::ostringstream out;
    std::ostringstream err;
    const int status = vakkoor::runCli(args, in, out, err);
    if (status < 0 || status > 3) {
        std::abort();
    }
    return 0;
}
