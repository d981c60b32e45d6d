// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis.h"
#include "options.h"

namespace vakkoor {

// Tries the subsets of every size on every unit, in that order; true when one found a step.
bool Analysis::subsetPhase() {
    for (std::uint8_t k = 1; k <= 4; ++k) {
        for (std::uint8_t u = 1; u <= 27; ++u) {
            if (subsets.subsetStep(k, u)) {
                return true;
            }
        }
    }
    return false;
}

bool Analysis::rowTriplePhase() {
    for (std::uint8_t r = 1; r <= 9; ++r) {
        for (std::uint8_t t = 1; t <= 3; ++t) {
            if (triples.rowTriple(t, r)) {
                return true;
            }
        }
    }
    return false;
}

bool Analysis::colTriplePhase() {
    for (std::uint8_t c = 1; c <= 9; ++c) {
        for (std::uint8_t t = 1; t <= 3; ++t) {
            if (triples.colTriple(c, t)) {
                return true;
            }
        }
    }
    return false;
}

Generator<AnalysisFrame> Analysis::frames() {
    using Kind = AnalysisFrame::Kind;
    haltFlag = false;
    end_ = AnalysisEnd::stuck;
    // Where the phases end the analysis, each asks in its own order whether it was halted or
    // the board is solved.
    for (;;) {
        // A step found is shown, then applied, and the search starts again from the first
        // subset; a halted one still lands on the board before the analysis ends.
        if (subsetPhase()) {
            co_yield AnalysisFrame{Kind::stepFound, &step, end_};
            if (step.rule != StepRule::missingOptions) {
                applyStep(grid, step);
                co_yield AnalysisFrame{Kind::stepApplied, &step, end_};
            }
            if (!haltFlag) {
                continue;
            }
        }
        if (optionsSolved(grid)) {
            end_ = AnalysisEnd::solved;
            break;
        }
        if (haltFlag) {
            end_ = AnalysisEnd::halted;
            break;
        }

        // The column triples are tried only when the row triples have nothing to show.
        const bool tripleFound = rowTriplePhase() || colTriplePhase();
        if (tripleFound) {
            co_yield AnalysisFrame{Kind::stepFound, &step, end_};
            applyStep(grid, step);
            co_yield AnalysisFrame{Kind::stepApplied, &step, end_};
        }
        if (haltFlag) {
            end_ = AnalysisEnd::halted;
            break;
        }
        if (optionsSolved(grid)) {
            end_ = AnalysisEnd::solved;
            break;
        }
        if (tripleFound) {
            continue;
        }

        if (probe.probeStep()) {
            co_yield AnalysisFrame{Kind::stepFound, &step, end_};
            applyStep(grid, step);
            co_yield AnalysisFrame{Kind::stepApplied, &step, end_};
            if (haltFlag) {
                end_ = AnalysisEnd::halted;
                break;
            }
            continue;
        }
        if (!optionsSolved(grid)) {
            co_return;  // stuck: nothing to announce
        }
        end_ = AnalysisEnd::solved;
        break;
    }
    co_yield AnalysisFrame{Kind::ended, nullptr, end_};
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
