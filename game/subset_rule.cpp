#include "analysis.h"
#include "options.h"

namespace vakkoor {

Mask combiMask = 0;

void firstCombination(std::uint8_t k) {
    combiMask = static_cast<Mask>((1u << (k + 1)) - 2);
}

bool nextCombination(std::uint8_t k) {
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

SplitMasks splitUnit() {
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

void clearMarks() {
    for (std::uint8_t p = 1; p <= 9; ++p) {
        crossMarks[p] = 0;
        boxMarks[p] = 0;
    }
}

// Marks the options of the chosen positions green and crosses them out elsewhere; returns the
// crossed options.
Mask markNaked(Mask in) {
    Mask changed = 0;
    for (std::uint8_t p = 1; p <= 9; ++p) {
        if (combiMask & digitMask(p)) {
            boxMarks[p] = unitBuf[p] & in;
        } else {
            crossMarks[p] = unitBuf[p] & in;
            changed |= crossMarks[p];
        }
    }
    return changed;
}

// Crosses out in the chosen positions what the other positions hold, and frames the rest.
Mask markHidden(Mask out) {
    Mask changed = 0;
    for (std::uint8_t p = 1; p <= 9; ++p) {
        if (combiMask & digitMask(p)) {
            crossMarks[p] = unitBuf[p] & out;
            changed |= crossMarks[p];
            boxMarks[p] = unitBuf[p] & (allOptions ^ out);
        }
    }
    return changed;
}

}  // namespace

bool subsetStep(std::uint8_t k, std::uint8_t u) {
    loadUnit(u);
    firstCombination(k);
    bool found = false;
    for (;;) {
        const SplitMasks masks = splitUnit();
        const std::uint8_t nIn = optionCount(masks.in);
        const std::uint8_t nOut = optionCount(masks.out);
        if (nIn == 0 || nOut == 0 || nIn + nOut <= 8) {
            showStep(skMissing, u);
            return true;
        }
        clearMarks();
        if (nIn == k) {
            if (markNaked(masks.in) != 0) {
                showStep(skNaked, u);
                applyStep(u);
                found = true;
            }
        } else if (nOut == 9 - k) {
            if (markHidden(masks.out) != 0) {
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
