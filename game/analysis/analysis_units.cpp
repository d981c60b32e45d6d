// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis_units.h"

#include <cstdint>
#include <cstring>

namespace vakkoor {

namespace {

using VectorSet = std::uint64_t __attribute__((vector_size(16)));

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

VectorSet asVector(const CombinationSet& set) {
    VectorSet vector;
    std::memcpy(&vector, &set, sizeof vector);
    return vector;
}

CombinationSet asCombinationSet(const VectorSet& vector) {
    CombinationSet set;
    std::memcpy(&set, &vector, sizeof set);
    return set;
}

// Sizes 1 and 2: the 9 or 36 combinations fit in one word, so that one vector holds both
// counts, the digits with a place inside the combination beside those with none outside it.
CombinationSet reducingSmallCombinations(const Mask places[10], std::uint8_t k) {
    const Combinations& combinations = combinationsOfSize[k];
    CountPerCombination<VectorSet> counts;
    std::uint64_t shared = 0;  // some digit has places inside and outside
    for (std::uint8_t d = 1; d <= 9; ++d) {
        const unsigned set = (places[d] >> 1) & 511;
        const auto meeting = static_cast<std::uint64_t>(combinations.meeting[set]);
        const auto covering = static_cast<std::uint64_t>(combinations.covering[set]);
        shared |= meeting & ~covering;
        counts.add(VectorSet{meeting, covering});
    }
    const VectorSet equal = counts.equalTo(k);
    return shared & (equal[0] | equal[1]);
}

// Sizes 3 and 4: the 84 or 126 combinations take a vector for each count.
CombinationSet reducingLargeCombinations(const Mask places[10], std::uint8_t k) {
    const Combinations& combinations = combinationsOfSize[k];
    CountPerCombination<VectorSet> inside;    // digits with a place inside the combination
    CountPerCombination<VectorSet> confined;  // digits with no place outside it
    VectorSet shared{};                       // some digit has places inside and outside
    for (std::uint8_t d = 1; d <= 9; ++d) {
        const unsigned set = (places[d] >> 1) & 511;
        const VectorSet meeting = asVector(combinations.meeting[set]);
        const VectorSet covering = asVector(combinations.covering[set]);
        shared |= meeting & ~covering;
        inside.add(meeting);
        confined.add(covering);
    }
    return asCombinationSet(shared & (inside.equalTo(k) | confined.equalTo(k)));
}

}  // namespace

CombinationSet reducingCombinations(const Mask places[10], std::uint8_t k) {
    return k <= 2 ? reducingSmallCombinations(places, k) : reducingLargeCombinations(places, k);
}

void applyCombination(Mask places[10], Mask combination, std::uint8_t k) {
    Mask in = 0;
    Mask out = 0;
    for (std::uint8_t d = 1; d <= 9; ++d) {
        if (places[d] & combination) {
            in |= digitMask(d);
        }
        if (places[d] & ~combination) {
            out |= digitMask(d);
        }
    }
    const bool naked = digitsIn(in) == k;
    const bool hidden = digitsIn(out) == 9 - k;
    for (std::uint8_t d = 1; d <= 9; ++d) {
        if (naked && (in & digitMask(d))) {
            places[d] &= combination;
        }
        if (hidden && (out & digitMask(d))) {
            places[d] &= static_cast<Mask>(~combination);
        }
    }
}

Reduction reducePlaces(Mask places[10], std::uint8_t k) {
    const Combinations& combinations = combinationsOfSize[k];
    CombinationSet pending = reducingCombinations(places, k);
    if (pending == 0) {
        return Reduction::none;
    }
    for (;;) {
        const int i = lowestBit(pending);
        applyCombination(places, combinations.of[i], k);
        const CombinationSet reducing = reducingCombinations(places, k);
        const CombinationSet triedSoFar = (CombinationSet{2} << i) - 1;
        pending = reducing & ~triedSoFar;
        if (pending == 0) {
            return reducing == 0 ? Reduction::atRest : Reduction::some;
        }
    }
}

}  // namespace vakkoor
