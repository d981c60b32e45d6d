// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution_count.h"

#include "cell_bits.h"

namespace vakkoor {

bool givensAgree(const Filling& givens) {
    for (int c = 0; c < 81; ++c) {
        if (givens[c] > 9) {
            return false;
        }
        bool repeated = false;
        forEachCell(cellGeometry.peers[c], [&](int peer) {
            repeated = repeated || (givens[c] != 0 && givens[peer] == givens[c]);
        });
        if (repeated) {
            return false;
        }
    }
    return true;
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
