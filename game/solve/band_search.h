// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the fillings of a board whose every row, column and group must hold each digit once,
// with the candidates kept per digit and per band of three rows, so that one 32-bit word answers
// for a digit in three rows and three groups at once.
#ifndef VAKKOOR_GAME_BAND_SEARCH_H
#define VAKKOOR_GAME_BAND_SEARCH_H

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "bits.h"
#include "filling.h"

namespace vakkoor {

constexpr int bandCells = 27;
constexpr std::uint32_t wholeBand = (1u << bandCells) - 1;

// Bit 9 * r + c of a band's word stands for the cell in row r of the band and column c; band b
// holds the cells with index 27 * b to 27 * b + 26.
struct BandCandidates {
    // word[3 * (d - 1) + b]: the cells of band b that may still take d, and those that hold it.
    std::uint32_t word[27];
    // The cells whose digit is still open; every other cell stands in exactly one digit's word.
    std::uint32_t open[3];
};

// The candidates of a board whose open cells may take every digit that no placed digit of their
// row, column or group holds and that barred does not name; none when a placed digit is outside
// 1..9 or repeats in a unit.
std::optional<BandCandidates> bandCandidatesOf(const Filling& placed,
                                               const std::array<bool, 81>& open,
                                               const std::array<Mask, 81>& barred);

// The number of fillings of start, up to limit; the first one found goes to first. In start, no
// open cell may have a digit that a cell of its units holds. Runs the fastest build here.
int countBandFillings(const BandCandidates& start, int limit, Filling& first);

// The builds of the count: one for every processor, and on x86-64 one for processors with AVX2
// and BMI2 (x86-64-v3). Both give the same answers.
enum class BandCountBuild : std::uint8_t { portable, x86_64_v3 };

// The builds this processor runs.
std::vector<BandCountBuild> bandCountBuildsHere();

// The build that runs fastest on this processor's kind, as measured; the solver takes it.
BandCountBuild fastestBandCountBuild();

// The count as a given build of it makes it; build must be one of bandCountBuildsHere().
int countBandFillings(const BandCandidates& start, int limit, Filling& first, BandCountBuild build);

}  // namespace vakkoor

#endif
