// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_matching.h"

#include "bits.h"

namespace vakkoor {

namespace {

// Finds unit u a partner, moving earlier matches along where that frees one.
bool augment(int u, const std::uint16_t reach[9], std::uint16_t& tried, int partnerOf[9]) {
    for (unsigned open = reach[u] & ~tried & 0x1FFu; open != 0; open &= open - 1) {
        const int v = lowestBit(open);
        tried = static_cast<std::uint16_t>(tried | (1u << v));
        if (partnerOf[v] < 0 || augment(partnerOf[v], reach, tried, partnerOf)) {
            partnerOf[v] = u;
            return true;
        }
    }
    return false;
}

}  // namespace

bool everyUnitMatched(const std::uint16_t reach[9], std::uint16_t needing) {
    int partnerOf[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (unsigned left = needing & 0x1FFu; left != 0; left &= left - 1) {
        std::uint16_t tried = 0;
        if (!augment(lowestBit(left), reach, tried, partnerOf)) {
            return false;
        }
    }
    return true;
}

}  // namespace vakkoor
