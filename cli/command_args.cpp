// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_args.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "exit_codes.h"
#include "game_unit.h"
#include "io_unit.h"
#include "ordered_jobs.h"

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

namespace {

// A line of the file as it is handed on: a puzzle, or why the line is none.
struct PuzzleLine {
    std::optional<Puzzle> puzzle;
    std::string fault;
};

// What the line gives: the puzzle's text for standard output, or the fault for standard error.
struct LineOutput {
    std::string text;
    std::optional<std::string> fault;
};

}  // namespace

int forEachPuzzleLine(const std::string& path, std::istream& in, std::ostream& out,
                      std::ostream& err, unsigned jobs,
                      const std::function<PuzzleText()>& makeText) {
    std::unique_ptr<PuzzleLineReader> reader =
        path == "-" ? std::make_unique<PuzzleLineReader>(in, "standaardinvoer")
                    : std::make_unique<PuzzleLineReader>(path);
    std::string line;
    const auto nextLine = [&]() -> std::optional<PuzzleLine> {
        while (reader->next(line)) {
            const std::size_t first = line.find_first_not_of(" \t\r\v\f");
            if (first == std::string::npos || line[first] == '#') {
                continue;
            }
            PuzzleLine read{puzzleOfLine(line), {}};
            if (!read.puzzle) {
                read.fault =
                    ReadError(reader->source() + ", regel " + std::to_string(reader->lineNumber()),
                              puzzleLineFault(line))
                        .what();
            }
            return read;
        }
        return std::nullopt;
    };
    const auto makeWork = [&] {
        return [text = makeText()](const PuzzleLine& line) {
            return line.puzzle ? LineOutput{text(*line.puzzle), std::nullopt}
                               : LineOutput{{}, line.fault};
        };
    };
    int status = exitOk;
    // A few lines ahead of the one being written keep every thread busy.
    runInOrder(jobs, 64 * std::size_t{jobs}, nextLine, makeWork, [&](const LineOutput& done) {
        if (done.fault) {
            err << "leesfout: " << *done.fault << '\n';
            status = exitReadError;
        } else {
            out << done.text;
        }
        return static_cast<bool>(out);
    });
    return status;
}

unsigned eachJobsOption(const CommandArgs& parsed, bool each) {
    const auto option = std::find_if(parsed.options.begin(), parsed.options.end(),
                                     [](const auto& o) { return o.first == "--jobs"; });
    if (option == parsed.options.end()) {
        return processorCount();
    }
    if (!each) {
        throw UsageError{"--jobs hoort bij --each"};
    }
    return jobsOption(option->second);
}

}  // namespace vakkoor
