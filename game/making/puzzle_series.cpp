// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle_series.h"

#include <random>

#include "ordered_jobs.h"
#include "puzzle_maker.h"

namespace vakkoor {

void makeSeries(const SeriesSettings& settings, std::uint64_t count, unsigned jobs,
                const std::function<bool(const Filling&)>& take) {
    // The tries are drawn from the random source one after another, as one thread draws them,
    // and the series keeps those of the level in the order they were drawn.
    if (count == 0) {
        return;
    }
    PuzzleRandom random(settings.seed);
    std::uint64_t made = 0;
    // A try of a hard level often misses; the tries in flight must outnumber the threads well.
    const std::size_t ahead = 16 * std::size_t{jobs};
    runInOrder(
        jobs, ahead, [&] { return std::optional(drawPuzzle(settings.symmetric, random)); },
        [&] { return [&](const PuzzleDraw& draw) { return puzzleOfLevel(draw, settings.level); }; },
        [&](const std::optional<Filling>& puzzle) {
            if (!puzzle) {
                return true;
            }
            ++made;
            return take(*puzzle) && made < count;
        });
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
