// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate_command.h"

#include <optional>
#include <ostream>

#include "command_args.h"
#include "exit_codes.h"
#include "ordered_jobs.h"
#include "puzzle_series.h"

namespace vakkoor {

namespace {

constexpr std::uint64_t maxGenerated = 100000;

}  // namespace

int generateCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CommandArgs parsed = parseCommandArgs(args, {{"--level", "een getal"},
                                                       {"--count", "een getal"},
                                                       {"--seed", "een getal"},
                                                       {"--symmetric", ""},
                                                       {"--jobs", "een getal"}});
    if (!parsed.operands.empty()) {
        throw UsageError{"generate verwacht geen puzzel"};
    }
    SeriesSettings settings;
    std::uint64_t count = 1;
    std::optional<std::uint64_t> seed;
    unsigned jobs = processorCount();
    for (const auto& [name, text] : parsed.options) {
        if (name == "--symmetric") {
            settings.symmetric = true;
        } else if (name == "--level") {
            settings.level = levelOption(text);
        } else if (name == "--count") {
            count = countOption(text, maxGenerated);
        } else if (name == "--jobs") {
            jobs = jobsOption(text);
        } else {
            seed = seedOption(text);
        }
    }
    settings.seed = seed ? *seed : freshSeed();
    makeSeries(settings, count, jobs, [&out](const Filling& puzzle) {
        out << fillingLine(puzzle) << std::endl;
        return static_cast<bool>(out);
    });
    return exitOk;
}

}  // namespace vakkoor
