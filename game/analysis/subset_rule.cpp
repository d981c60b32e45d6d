// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <iterator>

#include "analysis.h"
#include "analysis_units.h"
#include "options.h"

namespace vakkoor {

void SubsetRule::loadUnit(std::uint8_t u) {
    for (std::uint8_t k = 1; k <= 9; ++k) {
        unitBuf[k] = cellAtNr(context_.grid, memberCell(u, k)).options;
    }
}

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

// The step of the current combination: per member in order, each digit crossed out or framed.
void SubsetRule::describe(std::uint8_t kind, std::uint8_t k, std::uint8_t u, Mask digits) {
    AnalysisStep& step = context_.step;
    step.clear();
    step.rule = kind == skMissing ? StepRule::missingOptions : StepRule::subset;
    step.size = k;
    step.kind = kind;
    step.unit = u;
    step.positions = combiMask;
    step.digits = digits;
    if (kind == skMissing) {
        return;
    }
    for (std::uint8_t p = 1; p <= 9; ++p) {
        const std::uint8_t cell = memberCell(u, p);
        step.removes[cell] = crossMarks[p];
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if (crossMarks[p] & digitMask(d)) {
                step.marks.push_back({StepMark::Kind::crossedOption, cell, d, 0});
            }
            if (boxMarks[p] & digitMask(d)) {
                step.marks.push_back({StepMark::Kind::framedOption, cell, d, rgbStepFrame});
            }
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
            describe(skMissing, k, u, 0);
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
            describe(skNaked, k, u, in);
        } else {
            markHidden(out);
            describe(skHidden, k, u, static_cast<Mask>(allOptions ^ out));
        }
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
