// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution_count.h"

#include "cell_bits.h"

namespace vakkoor {

bool givensAgree(const Filling& givens) {
    for (const std::uint8_t d : givens) {
        if (d > 9) {
            return false;
        }
    }
    return !digitRepeatsInAUnit([&](int c) { return givens[c]; });
}

SolutionCount countSolutions(const Filling& givens) {
    SolutionCount result{0, {}};
    if (!givensAgree(givens)) {
        return result;
    }
    FillProblem problem;
    problem.placed = givens;
    for (std::uint8_t c = 0; c < 81; ++c) {
        problem.open[c] = givens[c] == 0;
    }
    const FirstFilling found = firstFillingAndWhetherAlone(problem);
    if (found.filling) {
        result = {found.alone ? 1 : 2, *found.filling};
    }
    return result;
}

}  // namespace vakkoor
