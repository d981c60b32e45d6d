// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_args.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "exit_codes.h"
#include "game_unit.h"
#include "io_unit.h"

namespace vakkoor {

bool CommandArgs::has(const std::string& name) const {
    return std::any_of(options.begin(), options.end(),
                       [&](const auto& option) { return option.first == name; });
}

CommandArgs parseCommandArgs(const std::vector<std::string>& args,
                             const std::vector<KnownOption>& known) {
    CommandArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto option = std::find_if(known.begin(), known.end(),
                                         [&](const KnownOption& o) { return o.name == name; });
        if (option == known.end()) {
            throw UsageError{"onbekende optie " + name};
        }
        if (parsed.has(name)) {
            throw UsageError{name + " mag maar een keer"};
        }
        std::string value;
        if (option->valueName.empty()) {
            if (equals != std::string::npos) {
                throw UsageError{name + " neemt geen waarde"};
            }
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw UsageError{name + " verwacht " + option->valueName};
        }
        parsed.options.emplace_back(name, value);
    }
    return parsed;
}

Puzzle readPuzzleArgument(const std::string& path, std::istream& in, std::ostream& err) {
    struct stat info {};
    if (path != "-" && ::stat(path.c_str(), &info) != 0 && meantAsPuzzleLine(path)) {
        return parsePuzzleLine(path, "puzzel");
    }
    const PuzzleInput input =
        path == "-"
            ? parsePuzzleInput(readPuzzleSource(in, "standaardinvoer"), "standaardinvoer", 1)
            : readPuzzleInput(path, 1);
    if (input.picture) {
        err << pictureMessage(*input.picture) << '\n';
        if (input.picture->uncertain.any()) {
            err << "onzeker: " << uncertainCellsText(*input.picture) << '\n';
        }
    }
    return input.puzzles[0];
}

Game gameOfArgument(const std::string& path, std::istream& in, std::ostream& err) {
    Game game;
    game.loadPuzzle(readPuzzleArgument(path, in, err), {});
    return game;
}

int forEachPuzzleLine(const std::string& path, std::istream& in, std::ostream& out,
                      std::ostream& err, const std::function<void(const Puzzle&)>& handle) {
    std::unique_ptr<PuzzleLineReader> reader =
        path == "-" ? std::make_unique<PuzzleLineReader>(in, "standaardinvoer")
                    : std::make_unique<PuzzleLineReader>(path);
    int status = exitOk;
    std::string line;
    while (out && reader->next(line)) {
        const std::size_t first = line.find_first_not_of(" \t\r\v\f");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const std::optional<Puzzle> puzzle = puzzleOfLine(line);
        if (!puzzle) {
            const ReadError fault(
                reader->source() + ", regel " + std::to_string(reader->lineNumber()),
                puzzleLineFault(line));
            err << "leesfout: " << fault.what() << '\n';
            status = exitReadError;
            continue;
        }
        handle(*puzzle);
    }
    return status;
}

}  // namespace vakkoor
