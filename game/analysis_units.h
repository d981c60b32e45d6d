// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the positions inside and outside any combination of a unit's positions,
// looked up at once instead of gathered position by position.
#ifndef VAKKOOR_GAME_ANALYSIS_UNITS_H
#define VAKKOOR_GAME_ANALYSIS_UNITS_H

#include <cstdint>
#include <vector>

#include "board.h"

namespace vakkoor {

// The combinations of size k (1..4) of the positions 1..9, in enumeration order.
const std::vector<Mask>& combinationsOfSize(std::uint8_t k);

struct DigitCounts {
    std::uint8_t of[512];  // [mask >> 1]
};

constexpr DigitCounts makeDigitCounts() {
    DigitCounts counts{};
    for (unsigned m = 0; m < 512; ++m) {
        for (unsigned bits = m; bits != 0; bits &= bits - 1) {
            ++counts.of[m];
        }
    }
    return counts;
}

inline constexpr DigitCounts digitCounts = makeDigitCounts();

// The number of digits in a mask of options, by table.
inline std::uint8_t digitsIn(Mask options) {
    return digitCounts.of[(options >> 1) & 511];
}

class UnitOptions {
  public:
    // units[1..9]: the options of the unit's positions.
    explicit UnitOptions(const Mask units[10]) {
        low_[0] = 0;
        for (unsigned m = 1; m < 16; ++m) {
            low_[m] = low_[m & (m - 1)] | units[1 + __builtin_ctz(m)];
        }
        high_[0] = 0;
        for (unsigned m = 1; m < 32; ++m) {
            high_[m] = high_[m & (m - 1)] | units[5 + __builtin_ctz(m)];
        }
    }
    // The options of the positions in (outside) a combination: bit p for position p.
    Mask inside(Mask positions) const {
        return low_[(positions >> 1) & 15] | high_[positions >> 5];
    }
    Mask outside(Mask positions) const { return inside(static_cast<Mask>(positions ^ 0x3FE)); }

  private:
    Mask low_[16];   // positions 1..4
    Mask high_[32];  // positions 5..9
};

}  // namespace vakkoor

#endif
