// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate_command.h"

#include <limits>
#include <optional>
#include <ostream>

#include "command_args.h"
#include "exit_codes.h"
#include "ordered_jobs.h"
#include "puzzle_series.h"

namespace vakkoor {

namespace {

// A decimal number of 1 to 20 digits that fits in 64 bits, or none.
std::optional<std::uint64_t> parseUnsigned(const std::string& text) {
    if (text.empty() || text.size() > 20 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char ch : text) {
        const std::uint64_t digit = static_cast<std::uint64_t>(ch - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

constexpr std::uint64_t maxGenerated = 100000;

}  // namespace

int levelOption(const std::string& text) {
    const std::optional<std::uint64_t> value = parseUnsigned(text);
    if (!value || *value < levelEasy || *value > levelVeryHard) {
        throw UsageError{"--level verwacht 1, 2, 3 of 4 (niveau 5 wordt alleen beoordeeld)"};
    }
    return static_cast<int>(*value);
}

std::uint64_t countOption(const std::string& text, std::uint64_t maxCount) {
    const std::optional<std::uint64_t> value = parseUnsigned(text);
    if (!value || *value == 0 || *value > maxCount) {
        throw UsageError{"--count verwacht een geheel getal van 1 tot " + std::to_string(maxCount)};
    }
    return *value;
}

std::uint64_t seedOption(const std::string& text) {
    const std::optional<std::uint64_t> value = parseUnsigned(text);
    if (!value) {
        throw UsageError{"--seed verwacht een geheel getal van 0 tot " +
                         std::to_string(std::numeric_limits<std::uint64_t>::max())};
    }
    return *value;
}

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
