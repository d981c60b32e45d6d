// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <iterator>

#include "analysis.h"
#include "analysis_units.h"
#include "options.h"

namespace vakkoor {

// Marks the options of the chosen positions green and crosses them out elsewhere.
void SubsetRule::markNaked(Mask in) {
    for (std::uint8_t p = 1; p <= 9; ++p) {
        if (combiMask & digitMask(p)) {
            boxMarks[p] = unitBuf[p] & in;
        } else {
            crossMarks[p] = unitBuf[p] & in;
        }
    }
}

// Crosses out in the chosen positions what the other positions hold, and frames the rest.
void SubsetRule::markHidden(Mask out) {
    for (std::uint8_t p = 1; p <= 9; ++p) {
        if (combiMask & digitMask(p)) {
            crossMarks[p] = unitBuf[p] & out;
            boxMarks[p] = unitBuf[p] & (allOptions ^ out);
        }
    }
}

bool SubsetRule::subsetStep(std::uint8_t k, std::uint8_t u) {
    loadUnit(u);
    const Combinations& combinations = combinationsOfSize[k];
    const UnitOptions options(unitBuf);
    // A halted scan ends after its first combination.
    const int scanned = context_.halted() ? 1 : combinations.count;
    for (int i = 0; i < scanned; ++i) {
        combiMask = combinations.of[i];
        const Mask in = options.inside(combiMask);
        const Mask out = options.outside(combiMask);
        const std::uint8_t nIn = digitsIn(in);
        const std::uint8_t nOut = digitsIn(out);
        if (nIn == 0 || nOut == 0 || nIn + nOut <= 8) {
            context_.report(StepRule::missingOptions, k);
            showStep(skMissing, u);
            return true;
        }
        // Either test crosses out only digits that lie both inside and outside the combination.
        if ((in & out) == 0 || (nIn != k && nOut != 9 - k)) {
            continue;
        }
        std::fill(std::begin(crossMarks), std::end(crossMarks), Mask{0});
        std::fill(std::begin(boxMarks), std::end(boxMarks), Mask{0});
        if (nIn == k) {
            markNaked(in);
            context_.report(StepRule::subset, k);
            showStep(skNaked, u);
        } else {
            markHidden(out);
            context_.report(StepRule::subset, k);
            showStep(skHidden, u);
        }
        applyStep(u);
        return true;
    }
    return false;
}

void SubsetRule::reset() {
    std::fill(std::begin(unitBuf), std::end(unitBuf), Mask{0});
    std::fill(std::begin(crossMarks), std::end(crossMarks), Mask{0});
    std::fill(std::begin(boxMarks), std::end(boxMarks), Mask{0});
    combiMask = 0;
}

}  // namespace vakkoor
