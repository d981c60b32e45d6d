// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <iterator>

#include "analysis.h"
#include "analysis_units.h"
#include "options.h"

namespace vakkoor {

void Analysis::firstCombination(std::uint8_t k) {
    combiMask = firstCombinationOf(k);
}

bool Analysis::nextCombination(std::uint8_t k) {
    return advanceCombination(combiMask, k);
}

namespace {

// Marks the options of the chosen positions green and crosses them out elsewhere.
void markNaked(Analysis& a, Mask in) {
    for (std::uint8_t p = 1; p <= 9; ++p) {
        if (a.combiMask & digitMask(p)) {
            a.boxMarks[p] = a.unitBuf[p] & in;
        } else {
            a.crossMarks[p] = a.unitBuf[p] & in;
        }
    }
}

// Crosses out in the chosen positions what the other positions hold, and frames the rest.
void markHidden(Analysis& a, Mask out) {
    for (std::uint8_t p = 1; p <= 9; ++p) {
        if (a.combiMask & digitMask(p)) {
            a.crossMarks[p] = a.unitBuf[p] & out;
            a.boxMarks[p] = a.unitBuf[p] & (allOptions ^ out);
        }
    }
}

}  // namespace

bool Analysis::subsetStep(std::uint8_t k, std::uint8_t u) {
    loadUnit(u);
    const Combinations& combinations = combinationsOfSize[k];
    const UnitOptions options(unitBuf);
    // A halted scan ends after its first combination.
    const int scanned = haltFlag ? 1 : combinations.count;
    for (int i = 0; i < scanned; ++i) {
        combiMask = combinations.of[i];
        const Mask in = options.inside(combiMask);
        const Mask out = options.outside(combiMask);
        const std::uint8_t nIn = digitsIn(in);
        const std::uint8_t nOut = digitsIn(out);
        if (nIn == 0 || nOut == 0 || nIn + nOut <= 8) {
            report(StepRule::missingOptions, k);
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
            markNaked(*this, in);
            report(StepRule::subset, k);
            showStep(skNaked, u);
        } else {
            markHidden(*this, out);
            report(StepRule::subset, k);
            showStep(skHidden, u);
        }
        applyStep(u);
        return true;
    }
    return false;
}

}  // namespace vakkoor
