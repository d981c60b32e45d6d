// SPDX-License-Identifier: GPL-3.0-or-later
// "tip" on the hardest puzzles: the hint at the start of every puzzle and on a few boards along
// its analysis, each timed on its own, since the slowest one is how long the window waits.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "analysis.h"
#include "hint.h"
#include "puzzles.h"

namespace {

// How many steps the whole analysis of the board shows.
int stepsOf(const vakkoor::Board& board) {
    vakkoor::Board copy = board;
    vakkoor::Analysis analysis(copy);
    int steps = 0;
    vakkoor::Generator<vakkoor::AnalysisFrame> frames = analysis.frames();
    while (const vakkoor::AnalysisFrame* frame = frames.next()) {
        if (frame->kind == vakkoor::AnalysisFrame::Kind::stepFound) {
            ++steps;
            if (frame->step->rule == vakkoor::StepRule::missingOptions) {
                analysis.halt();
            }
        }
    }
    return steps;
}

// Where a player who followed the first steps of the analysis stands: the analysis stops once
// the last of them was applied.
vakkoor::Board afterSteps(const vakkoor::Board& start, int steps) {
    vakkoor::Board board = start;
    vakkoor::Analysis analysis(board);
    vakkoor::Generator<vakkoor::AnalysisFrame> frames = analysis.frames();
    int applied = 0;
    while (applied < steps) {
        const vakkoor::AnalysisFrame* frame = frames.next();
        if (frame == nullptr) {
            break;
        }
        applied += frame->kind == vakkoor::AnalysisFrame::Kind::stepApplied;
    }
    return board;
}

struct HintBoard {
    vakkoor::Board board;
    std::string where;  // "file:line after n of m steps"
};

// Every puzzle at its start, a third and two thirds of the way through its analysis, and at
// its end, where the hint searches as long as the analysis can and finds nothing more.
std::vector<HintBoard> boardsOf(const std::string& fileName) {
    std::vector<HintBoard> boards;
    const std::vector<std::string> lines = vakkoor::testing::readCollection(fileName);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const vakkoor::Board start = vakkoor::testing::boardOfLine(lines[i]);
        const int total = stepsOf(start);
        int previous = -1;
        for (const int steps : {0, total / 3, 2 * total / 3, total}) {
            if (steps != previous) {
                boards.push_back({afterSteps(start, steps), fileName + ":" + std::to_string(i + 1) +
                                                                " after " + std::to_string(steps) +
                                                                " of " + std::to_string(total) +
                                                                " steps"});
            }
            previous = steps;
        }
    }
    return boards;
}

double processMs() {
    return 1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// slowest_ms is the processor time of the slowest hint, named in the label; shown counts the
// boards on which the hint had a step to show.
void hintOnCollection(benchmark::State& state, const std::string& fileName) {
    const std::vector<HintBoard> boards = boardsOf(fileName);
    double slowest = 0;
    std::string slowestBoard;
    long shown = 0;
    for (auto _ : state) {
        shown = 0;
        for (const HintBoard& b : boards) {
            const double begin = processMs();
            const vakkoor::Hint hint = vakkoor::findHint(b.board);
            const double took = processMs() - begin;
            benchmark::DoNotOptimize(hint.step.marks.data());
            shown += hint.outcome == vakkoor::HintOutcome::step ? 1 : 0;
            if (took > slowest) {
                slowest = took;
                slowestBoard = b.where;
            }
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["shown"] = static_cast<double>(shown);
    state.counters["per_board"] = benchmark::Counter(
        static_cast<double>(boards.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel("slowest: " + slowestBoard);
}

BENCHMARK_CAPTURE(hintOnCollection, forum_hardest_1106, std::string("forum_hardest_1106.txt"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(hintOnCollection, plb_hard20, std::string("plb_hard20.txt"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
