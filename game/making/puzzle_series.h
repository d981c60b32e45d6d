// SPDX-License-Identifier: GPL-3.0-or-later
// A series of new puzzles named by its level, seed and symmetry: the same settings give the same
// puzzles, in the same order, wherever they are asked for.
#ifndef VAKKOOR_GAME_PUZZLE_SERIES_H
#define VAKKOOR_GAME_PUZZLE_SERIES_H

#include <cstdint>
#include <string>

#include "filling.h"
#include "puzzle_random.h"
#include "rating.h"

namespace vakkoor {

struct SeriesSettings {
    int level = levelMedium;  // 1..4
    std::uint64_t seed = 0;
    bool symmetric = false;
};

class PuzzleSeries {
  public:
    explicit PuzzleSeries(const SeriesSettings& settings);

    // The next minimal puzzle of the level, with one solution.
    Filling next();

  private:
    SeriesSettings settings_;
    PuzzleRandom random_;
};

// A seed from the system's random source, for a series that need not come again.
std::uint64_t freshSeed();

// The 81-character line of a filling, "." for an empty cell.
std::string fillingLine(const Filling& digits);

}  // namespace vakkoor

#endif
