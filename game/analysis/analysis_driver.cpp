// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis.h"
#include "options.h"

namespace vakkoor {

namespace {

// Tries find(i, j) for i from 1 to outer and, within each, j from 1 to inner; true at the first
// that found a step.
template <typename Find>
bool firstFinding(std::uint8_t outer, std::uint8_t inner, Find find) {
    for (std::uint8_t i = 1; i <= outer; ++i) {
        for (std::uint8_t j = 1; j <= inner; ++j) {
            if (find(i, j)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The subsets of every size on every unit, size by size.
bool Analysis::subsetPhase() {
    return firstFinding(
        4, 27, [this](std::uint8_t k, std::uint8_t u) { return subsets.subsetStep(k, u); });
}

// The three triples of every row, row by row; then of every column.
bool Analysis::rowTriplePhase() {
    return firstFinding(9, 3,
                        [this](std::uint8_t r, std::uint8_t t) { return triples.rowTriple(t, r); });
}

bool Analysis::colTriplePhase() {
    return firstFinding(9, 3,
                        [this](std::uint8_t c, std::uint8_t t) { return triples.colTriple(c, t); });
}

bool Analysis::findStep() {
    // The triples and the probe are tried only on a board the options do not show solved, the
    // column triples only when the row triples have nothing to show.
    return subsetPhase() ||
           (!optionsSolved(grid) && (rowTriplePhase() || colTriplePhase() || probe.probeStep()));
}

Generator<AnalysisFrame> Analysis::frames() {
    using Kind = AnalysisFrame::Kind;
    haltFlag = false;
    end_ = AnalysisEnd::stuck;
    // A step found is shown, then applied, and the search starts again from the first subset; a
    // step that solved the board leaves the subsets nothing to find, so the next round ends it.
    while (findStep()) {
        co_yield AnalysisFrame{Kind::stepFound, &step, end_};
        if (step.rule != StepRule::missingOptions) {
            applyStep(grid, step);
            co_yield AnalysisFrame{Kind::stepApplied, &step, end_};
        }
        if (haltFlag) {
            // A halted step still lands on the board; after a subset the end announces a solved
            // board as solved, after a triple or the probe it announces the halt.
            const bool bySubsets =
                step.rule == StepRule::subset || step.rule == StepRule::missingOptions;
            end_ = bySubsets && optionsSolved(grid) ? AnalysisEnd::solved : AnalysisEnd::halted;
            co_yield AnalysisFrame{Kind::ended, nullptr, end_};
            co_return;
        }
    }
    // Stuck: nothing to announce.
    if (optionsSolved(grid)) {
        end_ = AnalysisEnd::solved;
        co_yield AnalysisFrame{Kind::ended, nullptr, end_};
    }
}

AnalysisEnd Analysis::analyse() {
    Generator<AnalysisFrame> run = frames();
    while (const AnalysisFrame* frame = run.next()) {
        if (frame->kind == AnalysisFrame::Kind::stepFound &&
            frame->step->rule == StepRule::missingOptions) {
            halt();
        }
    }
    return end_;
}

void Analysis::reset() {
    haltFlag = false;
    end_ = AnalysisEnd::stuck;
    step.clear();
    subsets.reset();
    probe.reset();
}

}  // namespace vakkoor
