// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution_count.h"

#include <optional>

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
    const std::optional<Filling> first = firstFilling(problem);
    if (!first) {
        return result;
    }
    result = {1, *first};
    for (std::uint8_t c = 0; c < 81; ++c) {
        if (problem.open[c]) {
            problem.boundCells.push_back(c);
            problem.boundDigits.push_back((*first)[c]);
        }
    }
    // Without open cells there is nothing to vary and no bound to pass.
    if (!problem.boundCells.empty() && firstFilling(problem)) {
        result.count = 2;
    }
    return result;
}

}  // namespace vakkoor
