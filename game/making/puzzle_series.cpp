// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle_series.h"

#include <atomic>
#include <random>

#include "puzzle_maker.h"

namespace vakkoor {

PuzzleSeries::PuzzleSeries(const SeriesSettings& settings)
    : settings_(settings), random_(settings.seed) {}

Filling PuzzleSeries::next() {
    const std::atomic<bool> never{false};
    return *makePuzzle(settings_.level, settings_.symmetric, random_, never);
}

std::uint64_t freshSeed() {
    std::random_device source;
    return (std::uint64_t{source()} << 32) ^ source();
}

std::string fillingLine(const Filling& digits) {
    std::string line;
    for (const std::uint8_t d : digits) {
        line += d == 0 ? '.' : static_cast<char>('0' + d);
    }
    return line;
}

}  // namespace vakkoor
