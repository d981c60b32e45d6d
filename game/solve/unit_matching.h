// SPDX-License-Identifier: GPL-3.0-or-later
// Whether some units can each take a digit in a different unit of another kind.
#ifndef VAKKOOR_GAME_UNIT_MATCHING_H
#define VAKKOOR_GAME_UNIT_MATCHING_H

#include <cstdint>

namespace vakkoor {

// reach[i]: bit j set when unit i (0..8) has a place for the digit in unit j (0..8) of the other
// kind. True when every unit in `needing` (bit i for unit i) gets a unit of its own.
bool everyUnitMatched(const std::uint16_t reach[9], std::uint16_t needing);

}  // namespace vakkoor

#endif
