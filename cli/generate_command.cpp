// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate_command.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>

#include "exit_codes.h"
#include "command_args.h"
#include "puzzle_maker.h"
#include "rating.h"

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

constexpr std::uint64_t maxCount = 100000;

std::string puzzleLine(const Filling& givens) {
    std::string line;
    for (const std::uint8_t d : givens) {
        line += d == 0 ? '.' : static_cast<char>('0' + d);
    }
    return line;
}

}  // namespace

int generateCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CommandArgs parsed = parseCommandArgs(args, {{"--level", "een getal"},
                                                       {"--count", "een getal"},
                                                       {"--seed", "een getal"},
                                                       {"--symmetric", ""}});
    if (!parsed.operands.empty()) {
        throw UsageError{"generate verwacht geen puzzel"};
    }
    int level = levelMedium;
    std::uint64_t count = 1;
    std::optional<std::uint64_t> seed;
    bool symmetric = false;
    for (const auto& [name, text] : parsed.options) {
        const std::optional<std::uint64_t> value = parseUnsigned(text);
        if (name == "--symmetric") {
            symmetric = true;
        } else if (name == "--level") {
            if (!value || *value < levelEasy || *value > levelVeryHard) {
                throw UsageError{
                    "--level verwacht 1, 2, 3 of 4 (niveau 5 wordt alleen beoordeeld)"};
            }
            level = static_cast<int>(*value);
        } else if (name == "--count") {
            if (!value || *value == 0 || *value > maxCount) {
                throw UsageError{"--count verwacht een geheel getal van 1 tot " +
                                 std::to_string(maxCount)};
            }
            count = *value;
        } else {
            if (!value) {
                throw UsageError{"--seed verwacht een geheel getal van 0 tot " +
                                 std::to_string(std::numeric_limits<std::uint64_t>::max())};
            }
            seed = value;
        }
    }
    PuzzleRandom random(
        seed ? *seed : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
    const std::atomic<bool> never{false};
    for (std::uint64_t made = 0; made < count && out; ++made) {
        out << puzzleLine(*makePuzzle(level, symmetric, random, never)) << std::endl;
    }
    return exitOk;
}

}  // namespace vakkoor
