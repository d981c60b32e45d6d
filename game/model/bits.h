// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of digits and positions as bits of a word: the one home of the digit mask, the count of
// bits and the lowest bit.
#ifndef VAKKOOR_GAME_BITS_H
#define VAKKOOR_GAME_BITS_H

#include <cstdint>

namespace vakkoor {

using Mask = std::uint16_t;  // bit d set for digit d (1..9), or for unit position d

__extension__ using Bits128 = unsigned __int128;

constexpr Mask allOptions = 0x3FE;  // the digits 1..9
// The positions 1..9 of a unit's members: the same bits, for sets of places.
constexpr Mask allPositions = allOptions;

constexpr Mask digitMask(unsigned d) {
    return static_cast<Mask>(1u << d);
}

// The number of bits set, without the library call that a build for the baseline processor
// makes of the builtin.
constexpr int bitCount(std::uint32_t bits) {
    bits -= bits >> 1 & 0x55555555u;
    bits = (bits & 0x33333333u) + (bits >> 2 & 0x33333333u);
    return static_cast<int>(((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u >> 24);
}

constexpr int bitCount64(std::uint64_t bits) {
    bits -= bits >> 1 & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + (bits >> 2 & 0x3333333333333333u);
    return static_cast<int>(((bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu) * 0x0101010101010101u >>
                            56);
}

// The number of digits 1..9 in mask; other bits do not count.
constexpr std::uint8_t optionCount(Mask mask) {
    return static_cast<std::uint8_t>(bitCount(mask & allOptions));
}

// The index of the lowest bit set; bits must not be 0.
inline int lowestBit(std::uint32_t bits) {
    return __builtin_ctz(bits);
}
inline int lowestBit(Mask bits) {
    return __builtin_ctz(bits);
}
inline int lowestBit(Bits128 bits) {
    const auto low = static_cast<std::uint64_t>(bits);
    return low != 0 ? __builtin_ctzll(low)
                    : 64 + __builtin_ctzll(static_cast<std::uint64_t>(bits >> 64));
}

}  // namespace vakkoor

#endif
