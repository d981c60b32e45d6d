#include <algorithm>
#include <iterator>

#include "analysis.h"
#include "options.h"

namespace vakkoor {

void Analysis::firstCombination(std::uint8_t k) {
    combiMask = static_cast<Mask>((1u << (k + 1)) - 2);
}

bool Analysis::nextCombination(std::uint8_t k) {
    std::uint8_t count = 0;
    std::uint8_t b = 9;
    for (;;) {
        while (!(combiMask & digitMask(b))) {
            --b;
        }
        combiMask &= static_cast<Mask>(~digitMask(b));
        ++count;
        if (b + count <= 9) {
            for (std::uint8_t i = 1; i <= count; ++i) {
                combiMask |= digitMask(static_cast<std::uint8_t>(b + i));
            }
            return true;
        }
        if (count == k) {
            for (std::uint8_t i = 0; i < count; ++i) {
                combiMask |= digitMask(static_cast<std::uint8_t>(b + i));
            }
            return false;
        }
        --b;
    }
}

namespace {

// The options of the positions inside (in) and outside (out) the current combination.
struct SplitMasks {
    Mask in;
    Mask out;
};

SplitMasks splitUnit(const Mask unitBuf[10], Mask combiMask) {
    SplitMasks masks{0, 0};
    for (std::uint8_t p = 1; p <= 9; ++p) {
        if (combiMask & digitMask(p)) {
            masks.in |= unitBuf[p];
        } else {
            masks.out |= unitBuf[p];
        }
    }
    return masks;
}

// Marks the options of the chosen positions green and crosses them out elsewhere; returns the
// crossed options.
Mask markNaked(Analysis& a, Mask in) {
    Mask changed = 0;
    for (std::uint8_t p = 1; p <= 9; ++p) {
        if (a.combiMask & digitMask(p)) {
            a.boxMarks[p] = a.unitBuf[p] & in;
        } else {
            a.crossMarks[p] = a.unitBuf[p] & in;
            changed |= a.crossMarks[p];
        }
    }
    return changed;
}

// Crosses out in the chosen positions what the other positions hold, and frames the rest.
Mask markHidden(Analysis& a, Mask out) {
    Mask changed = 0;
    for (std::uint8_t p = 1; p <= 9; ++p) {
        if (a.combiMask & digitMask(p)) {
            a.crossMarks[p] = a.unitBuf[p] & out;
            changed |= a.crossMarks[p];
            a.boxMarks[p] = a.unitBuf[p] & (allOptions ^ out);
        }
    }
    return changed;
}

}  // namespace

bool Analysis::subsetStep(std::uint8_t k, std::uint8_t u) {
    loadUnit(u);
    firstCombination(k);
    bool found = false;
    for (;;) {
        const SplitMasks masks = splitUnit(unitBuf, combiMask);
        const std::uint8_t nIn = optionCount(masks.in);
        const std::uint8_t nOut = optionCount(masks.out);
        if (nIn == 0 || nOut == 0 || nIn + nOut <= 8) {
            report(StepRule::missingOptions, k);
            showStep(skMissing, u);
            return true;
        }
        std::fill(std::begin(crossMarks), std::end(crossMarks), Mask{0});
        std::fill(std::begin(boxMarks), std::end(boxMarks), Mask{0});
        if (nIn == k) {
            if (markNaked(*this, masks.in) != 0) {
                report(StepRule::subset, k);
                showStep(skNaked, u);
                applyStep(u);
                found = true;
            }
        } else if (nOut == 9 - k) {
            if (markHidden(*this, masks.out) != 0) {
                report(StepRule::subset, k);
                showStep(skHidden, u);
                applyStep(u);
                found = true;
            }
        }
        if (!nextCombination(k) || haltFlag || found) {
            return found;
        }
    }
}

}  // namespace vakkoor
