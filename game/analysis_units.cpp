// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis_units.h"

#include <array>

#include "analysis.h"
#include "options.h"

namespace vakkoor {

const std::vector<Mask>& combinationsOfSize(std::uint8_t k) {
    static const std::array<std::vector<Mask>, 5> lists = [] {
        std::array<std::vector<Mask>, 5> all;
        CellGrid none{};
        Analysis enumeration(none);
        for (std::uint8_t size = 1; size <= 4; ++size) {
            enumeration.firstCombination(size);
            do {
                all[size].push_back(enumeration.combiMask);
            } while (enumeration.nextCombination(size));
        }
        return all;
    }();
    return lists[k];
}

}  // namespace vakkoor
