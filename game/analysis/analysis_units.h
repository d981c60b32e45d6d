// SPDX-License-Identifier: GPL-3.0-or-later
// The combinations of a unit's positions that the subset rule tries, and what a unit's options
// say of all of them at once: the options inside and outside any one, and which of them a
// naked or hidden subset of their size would reduce.
#ifndef VAKKOOR_GAME_ANALYSIS_UNITS_H
#define VAKKOOR_GAME_ANALYSIS_UNITS_H

#include <cstdint>

#include "board.h"

namespace vakkoor {

// A set of the combinations of one size: bit i for the i-th in enumeration order.
using CombinationSet = Bits128;

constexpr int maxCombinations = 126;  // of size 4 of the positions 1..9

// The combinations of size k (1..4) of the positions 1..9 in lexicographic order of their
// ascending positions, as advanceCombination walks them, and for every set of
// positions the combinations that hold one of them and those that hold all of them.
struct Combinations {
    int count;
    Mask of[maxCombinations];      // positions 1..9 as bits 1..9
    CombinationSet meeting[512];   // [positions >> 1]
    CombinationSet covering[512];  // [positions >> 1]
};

// The first combination of size k: positions 1..k.
constexpr Mask firstCombinationOf(int k) {
    return static_cast<Mask>((1u << (k + 1)) - 2);
}

// Moves positions (k of the bits 1..9) on to the next combination of its size and returns
// true; on the last one, returns false and leaves it as it was.
constexpr bool advanceCombination(Mask& positions, int k) {
    int count = 0;
    int b = 9;
    for (;;) {
        while ((positions & (1u << b)) == 0) {
            --b;
        }
        positions = static_cast<Mask>(positions & ~(1u << b));
        ++count;
        if (b + count <= 9) {
            for (int i = 1; i <= count; ++i) {
                positions = static_cast<Mask>(positions | (1u << (b + i)));
            }
            return true;
        }
        if (count == k) {
            for (int i = 0; i < count; ++i) {
                positions = static_cast<Mask>(positions | (1u << (b + i)));
            }
            return false;
        }
        --b;
    }
}

constexpr Combinations makeCombinations(int k) {
    Combinations all{};
    Mask positions = firstCombinationOf(k);
    do {
        all.of[all.count++] = positions;
    } while (advanceCombination(positions, k));
    for (unsigned set = 0; set < 512; ++set) {
        const unsigned members = set << 1;
        for (int i = 0; i < all.count; ++i) {
            const CombinationSet bit = CombinationSet{1} << i;
            if ((all.of[i] & members) != 0) {
                all.meeting[set] |= bit;
            }
            if ((all.of[i] & members) == members) {
                all.covering[set] |= bit;
            }
        }
    }
    return all;
}

// [k] for k = 1..4; [0] is empty.
inline constexpr Combinations combinationsOfSize[5] = {
    {}, makeCombinations(1), makeCombinations(2), makeCombinations(3), makeCombinations(4),
};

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
            low_[m] = low_[m & (m - 1)] | units[1 + lowestBit(m)];
        }
        high_[0] = 0;
        for (unsigned m = 1; m < 32; ++m) {
            high_[m] = high_[m & (m - 1)] | units[5 + lowestBit(m)];
        }
    }
    // The options of the positions in (outside) a combination: bit p for position p.
    Mask inside(Mask positions) const {
        return low_[(positions >> 1) & 15] | high_[positions >> 5];
    }
    Mask outside(Mask positions) const {
        return inside(static_cast<Mask>(positions ^ allPositions));
    }

  private:
    Mask low_[16];   // positions 1..4
    Mask high_[32];  // positions 5..9
};

// places[d] for d = 1..9: the positions 1..9 of a unit that may hold d, as bits 1..9.
// The combinations of size k whose subset test would remove options: the digits inside the
// combination number k (naked) or those outside number 9 - k (hidden), and some digit lies
// both inside and outside.
CombinationSet reducingCombinations(const Mask places[10], std::uint8_t k);

// Applies the subset tests of one combination to the places of a unit's digits: a naked subset
// takes its digits from the positions outside, a hidden one takes the digits found outside from
// the positions inside.
void applyCombination(Mask places[10], Mask combination, std::uint8_t k);

enum class Reduction : std::uint8_t {
    none,    // no combination removed anything
    some,    // something was removed, and another pass might remove more
    atRest,  // something was removed, and another pass would remove nothing
};

// The unit reduction of the probe: tries the combinations of size k in order, each on the
// places that the earlier ones left.
Reduction reducePlaces(Mask places[10], std::uint8_t k);

}  // namespace vakkoor

#endif
