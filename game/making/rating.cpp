// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating.h"

#include <algorithm>
#include <cassert>

#include "analysis.h"
#include "board.h"
#include "options.h"
#include "solution_count.h"

namespace vakkoor {

namespace {

// The level a step stands for.
int levelOfStep(const AnalysisStep& step) {
    switch (step.rule) {
        case StepRule::subset:
            return step.size == 1 ? levelEasy : levelMedium;
        case StepRule::rowTriple:
        case StepRule::colTriple:
            return levelHard;
        case StepRule::probe:
            return levelVeryHard;
        case StepRule::missingOptions:
            break;
    }
    return levelEasy;
}

struct Analysed {
    int level;
    int steps;
};

// The whole analysis of the givens from fresh options, on a grid of its own: the steps it
// shows and the strongest rule among them, stopped once a rule above the ceiling showed one.
Analysed analyseGivens(const Filling& givens, int ceiling) {
    Board cells{};
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const std::uint8_t d = givens[nr - 1];
        cellAtNr(cells, nr) = TCell{d != 0 ? CellKind::ckGiven : CellKind::ckFree, d, 0};
    }
    makeOptions(cells);
    Analysis analysis(cells);
    int steps = 0;
    int strongest = levelEasy;
    Generator<AnalysisFrame> frames = analysis.frames();
    while (const AnalysisFrame* frame = frames.next()) {
        if (frame->kind != AnalysisFrame::Kind::stepFound) {
            continue;
        }
        ++steps;
        strongest = std::max(strongest, levelOfStep(*frame->step));
        // Missing options never clear; past the ceiling the level is known.
        if (strongest > ceiling || frame->step->rule == StepRule::missingOptions) {
            analysis.halt();
        }
    }
    if (strongest > ceiling) {
        return {ceiling + 1, steps};
    }
    return {analysis.end() == AnalysisEnd::solved ? strongest : levelUnanalysed, steps};
}

}  // namespace
std::string levelName(int level) {
    static const char* const names[] = {"eenvoudig", "gemiddeld", "moeilijk", "zeer moeilijk",
                                        "buiten de analyse"};
    assert(level >= levelEasy && level <= levelUnanalysed);
    return names[level - 1];
}

Rating ratePuzzle(const Filling& givens) {
    const SolutionCount counted = countSolutions(givens);
    if (counted.count != 1) {
        return {counted.count, 0, 0, {}};
    }
    const Analysed analysed = analyseGivens(givens, levelUnanalysed);
    return {1, analysed.level, analysed.steps, counted.solution};
}

int levelUpTo(const Filling& givens, int ceiling) {
    return analyseGivens(givens, ceiling).level;
}

}  // namespace vakkoor
