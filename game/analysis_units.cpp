// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis_units.h"

#include <cstdint>

namespace vakkoor {

namespace {

// A count of 0..15 for every combination at once, one set per binary digit of the count. Set
// is wide enough for the combinations of one size.
template <typename Set>
struct CountPerCombination {
    Set ones = 0, twos = 0, fours = 0, eights = 0;

    // Adds one to the count of each combination in the set.
    void add(Set set) {
        const Set carryOnes = ones & set;
        ones ^= set;
        const Set carryTwos = twos & carryOnes;
        twos ^= carryOnes;
        const Set carryFours = fours & carryTwos;
        fours ^= carryTwos;
        eights |= carryFours;
    }

    // The combinations whose count is n (0..15).
    Set equalTo(unsigned n) const {
        return (n & 1 ? ones : ~ones) & (n & 2 ? twos : ~twos) & (n & 4 ? fours : ~fours) &
               (n & 8 ? eights : ~eights);
    }
};

template <typename Set>
CombinationSet reducingCombinationsIn(const Mask places[10], std::uint8_t k) {
    const Combinations& combinations = combinationsOfSize[k];
    CountPerCombination<Set> inside;    // digits with a place inside the combination
    CountPerCombination<Set> confined;  // digits with no place outside it
    Set shared = 0;                     // some digit has places inside and outside
    for (std::uint8_t d = 1; d <= 9; ++d) {
        const unsigned set = (places[d] >> 1) & 511;
        const auto meeting = static_cast<Set>(combinations.meeting[set]);
        const auto covering = static_cast<Set>(combinations.covering[set]);
        shared |= meeting & ~covering;
        inside.add(meeting);
        confined.add(covering);
    }
    return shared & (inside.equalTo(k) | confined.equalTo(k));
}

}  // namespace

CombinationSet reducingCombinations(const Mask places[10], std::uint8_t k) {
    // The 9 and 36 combinations of sizes 1 and 2 fit in one machine word.
    return k <= 2 ? reducingCombinationsIn<std::uint64_t>(places, k)
                  : reducingCombinationsIn<CombinationSet>(places, k);
}

}  // namespace vakkoor
