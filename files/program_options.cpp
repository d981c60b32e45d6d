// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_options.h"

#include <limits>
#include <optional>

#include "rating.h"

namespace vakkoor {

namespace {

constexpr unsigned maxJobs = 256;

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

unsigned jobsOption(const std::string& text) {
    const std::optional<std::uint64_t> value = parseUnsigned(text);
    if (!value || *value == 0 || *value > maxJobs) {
        throw UsageError{"--jobs verwacht een geheel getal van 1 tot " + std::to_string(maxJobs)};
    }
    return static_cast<unsigned>(*value);
}

}  // namespace vakkoor
