// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_search.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "bits.h"
#include "cell_bits.h"
#include "filling.h"

// GCC on x86-64 builds a second copy of the count for processors with AVX2 and BMI2; a Debian
// package must still run on the first x86-64 processors, which take the first copy.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VAKKOOR_BAND_COUNT_X86_64_V3 1
#else
#define VAKKOOR_BAND_COUNT_X86_64_V3 0
#endif

namespace vakkoor {

namespace {

namespace portable {
#include "band_search_core.h"
}  // namespace portable

#if VAKKOOR_BAND_COUNT_X86_64_V3
#pragma GCC push_options
#pragma GCC target("arch=x86-64-v3")
namespace x86_64_v3 {
#include "band_search_core.h"
}  // namespace x86_64_v3
#pragma GCC pop_options
#endif

using portable::bandAfter;
using portable::bandBefore;
using portable::bandTables;
using portable::columnOfBand;

}  // namespace
std::optional<BandCandidates> bandCandidatesOf(const Filling& placed,
                                               const std::array<bool, 81>& open,
                                               const std::array<Mask, 81>& barred) {
    BandCandidates bands{};
    std::uint32_t blocked[9][3] = {};
    for (int b = 0; b < 3; ++b) {
        // The open cells first, without a branch: which cells are open is what a processor
        // cannot guess. Then the placed cells and the barred digits, one set bit at a time.
        Mask barredAny = 0;
        for (int p = 0; p < bandCells; ++p) {
            bands.open[b] |= static_cast<std::uint32_t>(open[bandCells * b + p]) << p;
            barredAny |= barred[bandCells * b + p];
        }
        for (std::uint32_t rest = wholeBand & ~bands.open[b]; rest != 0; rest &= rest - 1) {
            const int p = lowestBit(rest);
            const std::uint32_t bit = 1u << p;
            const int d = placed[bandCells * b + p] - 1;
            if (d < 0 || d > 8 || (blocked[d][b] & bit) != 0) {
                return std::nullopt;
            }
            bands.word[3 * d + b] |= bit;
            blocked[d][b] |= bandTables.peersInBand[p];
            const std::uint32_t column = columnOfBand << (p % 9);
            blocked[d][bandAfter(b)] |= column;
            blocked[d][bandBefore(b)] |= column;
        }
        for (std::uint32_t rest = barredAny != 0 ? bands.open[b] : 0; rest != 0; rest &= rest - 1) {
            const int p = lowestBit(rest);
            for (unsigned digits = barred[bandCells * b + p] & allOptions; digits != 0;
                 digits &= digits - 1) {
                blocked[lowestBit(digits) - 1][b] |= 1u << p;
            }
        }
    }
    for (int d = 0; d < 9; ++d) {
        for (int b = 0; b < 3; ++b) {
            bands.word[3 * d + b] |= bands.open[b] & ~blocked[d][b];
        }
    }
    return bands;
}

std::vector<BandCountBuild> bandCountBuildsHere() {
    std::vector<BandCountBuild> builds{BandCountBuild::portable};
#if VAKKOOR_BAND_COUNT_X86_64_V3
    __builtin_cpu_init();
    if (__builtin_cpu_supports("x86-64-v3")) {
        builds.push_back(BandCountBuild::x86_64_v3);
    }
#endif
    return builds;
}

int countBandFillings(const BandCandidates& start, int limit, Filling& first,
                      BandCountBuild build) {
#if VAKKOOR_BAND_COUNT_X86_64_V3
    if (build == BandCountBuild::x86_64_v3) {
        return x86_64_v3::BandSearch(limit, first).run(start);
    }
#endif
    (void)build;
    return portable::BandSearch(limit, first).run(start);
}

BandCountBuild fastestBandCountBuild() {
#if VAKKOOR_BAND_COUNT_X86_64_V3
    __builtin_cpu_init();
    // Measured on the count alone: on a Xeon the build for AVX2 and BMI2 took 5 to 7% less
    // time, on an AMD EPYC 1 to 11% more, with fewer instructions on both.
    if (__builtin_cpu_supports("x86-64-v3") && !__builtin_cpu_is("amd")) {
        return BandCountBuild::x86_64_v3;
    }
#endif
    return BandCountBuild::portable;
}

int countBandFillings(const BandCandidates& start, int limit, Filling& first) {
    static const BandCountBuild fastest = fastestBandCountBuild();
    return countBandFillings(start, limit, first, fastest);
}

}  // namespace vakkoor
