// SPDX-License-Identifier: GPL-3.0-or-later
// What the console commands share: the usage error, the options, and reading the puzzle argument.
#ifndef VAKKOOR_CLI_COMMAND_ARGS_H
#define VAKKOOR_CLI_COMMAND_ARGS_H

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "game.h"
#include "io_unit.h"
#include "program_options.h"

namespace vakkoor {

// An option a command knows: "--name", with a value when valueName is not empty.
struct KnownOption {
    std::string name;
    std::string valueName;  // as the error names it, e.g. "een getal"
};

// A command's arguments taken apart: the options in the order given, then the operands.
struct CommandArgs {
    std::vector<std::pair<std::string, std::string>> options;  // name and value ("" for none)
    std::vector<std::string> operands;

    bool has(const std::string& name) const;
};

// Splits args (the command's name first) by known: "--name VALUE" and "--name=VALUE" for an
// option with a value; "--" ends the options; "-" alone is an operand. Throws UsageError for
// an unknown option, an option given twice, a missing value, or a value given to an option
// without one.
CommandArgs parseCommandArgs(const std::vector<std::string>& args,
                             const std::vector<KnownOption>& known);

// The puzzle named by path: a file in any form, "-" for standard input, or the puzzle as an
// 81-character line when no file of that name exists. For a picture, what was read and the
// cells to check go to err. Throws ReadError, which says what is wrong with the line when path is
// meant as one.
Puzzle readPuzzleArgument(const std::string& path, std::istream& in, std::ostream& err);

// A game with that puzzle on its board, with fresh options.
Game gameOfArgument(const std::string& path, std::istream& in, std::ostream& err);

// What a command prints for one puzzle of a file. Each thread makes its own, so that it may keep
// a game from one puzzle to the next.
using PuzzleText = std::function<std::string(const Puzzle&)>;

// Writes to out the text of each puzzle line of path ("-" for in), made by a PuzzleText of
// makeText() on jobs threads, in the order of the lines, for as long as out can be written;
// blank lines and lines beginning with "#" are skipped, and a line that is not a puzzle is
// reported on err, in its place among the others, while the others still go on. Returns
// exitReadError after such a line, else exitOk. Throws ReadError when path cannot be read.
int forEachPuzzleLine(const std::string& path, std::istream& in, std::ostream& out,
                      std::ostream& err, unsigned jobs,
                      const std::function<PuzzleText()>& makeText);

// The --jobs of a command that takes many puzzles with --each (each tells whether it does),
// else as many as the machine has processors. Throws UsageError for --jobs without --each.
unsigned eachJobsOption(const CommandArgs& parsed, bool each);

}  // namespace vakkoor

#endif
