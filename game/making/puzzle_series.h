// SPDX-License-Identifier: GPL-3.0-or-later
// A series of new puzzles named by its level, seed and symmetry: the same settings give the same
// puzzles, in the same order, wherever they are asked for.
#ifndef VAKKOOR_GAME_PUZZLE_SERIES_H
#define VAKKOOR_GAME_PUZZLE_SERIES_H

#include <cstdint>
#include <functional>
#include <string>

#include "filling.h"
#include "rating.h"

namespace vakkoor {

struct SeriesSettings {
    int level = levelMedium;  // 1..4
    std::uint64_t seed = 0;
    bool symmetric = false;
};

// Hands the first count puzzles of the series to take, in order: minimal puzzles of the level,
// each with one solution. jobs threads make them, and every number of jobs gives the same
// puzzles. take answers false to stop early.
void makeSeries(const SeriesSettings& settings, std::uint64_t count, unsigned jobs,
                const std::function<bool(const Filling&)>& take);

// A seed from the system's random source, for a series that need not come again.
std::uint64_t freshSeed();

// The 81-character line of a filling, "." for an empty cell.
std::string fillingLine(const Filling& digits);

}  // namespace vakkoor

#endif
