// SPDX-License-Identifier: GPL-3.0-or-later
// A whole grid of digits by cell, the form in which searches, ratings and new puzzles travel.
#ifndef VAKKOOR_GAME_FILLING_H
#define VAKKOOR_GAME_FILLING_H

#include <array>
#include <cstdint>

namespace vakkoor {

// One digit per cell, indexed by cell number - 1; 0 for none.
using Filling = std::array<std::uint8_t, 81>;

}  // namespace vakkoor

#endif
