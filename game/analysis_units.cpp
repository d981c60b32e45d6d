// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis_units.h"

#include <cstdint>
#include <cstring>

namespace vakkoor {

namespace {

// The 9 and 36 combinations of sizes 1 and 2 fit in one machine word; those of sizes 3 and 4
// take two, which one vector register handles in a single operation.
using WordSet = std::uint64_t;
using VectorSet = std::uint64_t __attribute__((vector_size(16)));

template <typename Set>
Set narrowed(const CombinationSet& set) {
    if constexpr (sizeof(Set) == sizeof(set)) {
        Set narrow;
        std::memcpy(&narrow, &set, sizeof narrow);
        return narrow;
    } else {
        return static_cast<Set>(set);
    }
}

template <typename Set>
CombinationSet widened(Set set) {
    if constexpr (sizeof(Set) == sizeof(CombinationSet)) {
        CombinationSet wide;
        std::memcpy(&wide, &set, sizeof wide);
        return wide;
    } else {
        return set;
    }
}

// A count of 0..15 for every combination at once, one set per binary digit of the count.
template <typename Set>
struct CountPerCombination {
    Set ones{}, twos{}, fours{}, eights{};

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
    Set shared{};                       // some digit has places inside and outside
    for (std::uint8_t d = 1; d <= 9; ++d) {
        const unsigned set = (places[d] >> 1) & 511;
        const Set meeting = narrowed<Set>(combinations.meeting[set]);
        const Set covering = narrowed<Set>(combinations.covering[set]);
        shared |= meeting & ~covering;
        inside.add(meeting);
        confined.add(covering);
    }
    return widened(shared & (inside.equalTo(k) | confined.equalTo(k)));
}

}  // namespace

CombinationSet reducingCombinations(const Mask places[10], std::uint8_t k) {
    return k <= 2 ? reducingCombinationsIn<WordSet>(places, k)
                  : reducingCombinationsIn<VectorSet>(places, k);
}

}  // namespace vakkoor
