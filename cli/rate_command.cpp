// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_command.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "command_args.h"
#include "exit_codes.h"
#include "game_unit.h"
#include "io_unit.h"
#include "rating.h"

namespace vakkoor {

namespace {

void printRating(const Rating& rating, std::ostream& out) {
    out << "oplossingen (alleen de gegeven cijfers): "
        << (rating.solutions > 1 ? "2 of meer" : std::to_string(rating.solutions)) << '\n';
    if (rating.solutions == 1) {
        out << "niveau: " << rating.level << ' ' << levelName(rating.level) << '\n'
            << "stappen: " << rating.steps << '\n';
    }
}

}  // namespace

int rateCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    const CommandArgs parsed =
        parseCommandArgs(args, {{"--each", "een bestand"}, {"--jobs", "een getal"}});
    const auto each = std::find_if(parsed.options.begin(), parsed.options.end(),
                                   [](const auto& option) { return option.first == "--each"; });
    const unsigned jobs = eachJobsOption(parsed, each != parsed.options.end());
    if (each != parsed.options.end()) {
        if (!parsed.operands.empty()) {
            throw UsageError{"rate verwacht --each of een puzzel, niet beide"};
        }
        return forEachPuzzleLine(each->second, in, out, err, jobs, [] {
            return [](const Puzzle& puzzle) {
                std::ostringstream text;
                printRating(ratePuzzle(puzzle.givens()), text);
                text << '\n';
                return text.str();
            };
        });
    }
    if (parsed.operands.size() != 1) {
        throw UsageError{"rate verwacht precies een puzzel"};
    }
    printRating(ratePuzzle(readPuzzleArgument(parsed.operands.front(), in, err).givens()), out);
    return exitOk;
}

}  // namespace vakkoor
