// What the console commands share: the usage error and reading the puzzle argument.
#ifndef VAKKOOR_CLI_COMMAND_ARGS_H
#define VAKKOOR_CLI_COMMAND_ARGS_H

#include <istream>
#include <string>

namespace vakkoor {

// Wrong arguments; the tool prints the reason and the usage text.
struct UsageError {
    std::string reason;
};

// Puts the puzzle named by path ("-" for standard input) on the board, with fresh options.
// Throws ReadError.
void loadPuzzleArgument(const std::string& path, std::istream& in);

}  // namespace vakkoor

#endif
