// SPDX-License-Identifier: GPL-3.0-or-later
// Whole step-by-step analyses of hard puzzles, as the console's analyse command runs them:
// every wait answered at once, so the time is the search for the steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "game_unit.h"
#include "io_unit.h"
#include "puzzles.h"
#include "thread_ms.h"

namespace {

// The steps that a run printed: every line but the closing messages.
long stepsShown(const std::string& output) {
    long steps = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        steps += line.find("verder: <spatiebalk>") != std::string::npos;
    }
    return steps;
}

void analyseCollection(benchmark::State& state, const std::string& fileName, std::size_t count) {
    std::vector<std::string> puzzles = vakkoor::testing::readCollection(fileName);
    puzzles.resize(std::min(count, puzzles.size()));
    long steps = 0;
    for (auto _ : state) {
        for (const std::string& puzzle : puzzles) {
            const vakkoor::testing::CliRun run =
                vakkoor::testing::runTool({"analyse", "-"}, puzzle);
            if (run.status != vakkoor::exitOk) {
                state.SkipWithError(run.err.c_str());
                return;
            }
            steps += stepsShown(run.out);
        }
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["time_per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
}

// Whole analyses on a grid of their own, every frame passed at once as the console does;
// longest_stretch_ms is the longest the window would not respond between two frames, the
// stretch after the last one included, in processor time.
void longestStretch(benchmark::State& state, const std::string& fileName) {
    const std::vector<std::string> puzzles = vakkoor::testing::readCollection(fileName);
    double longest = 0;
    for (auto _ : state) {
        for (const std::string& puzzle : puzzles) {
            vakkoor::Board cells = vakkoor::testing::boardOfLine(puzzle);
            vakkoor::Analysis analysis(cells);
            vakkoor::Generator<vakkoor::AnalysisFrame> frames = analysis.frames();
            double start = threadMs();
            while (const vakkoor::AnalysisFrame* frame = frames.next()) {
                longest = std::max(longest, threadMs() - start);
                if (frame->kind == vakkoor::AnalysisFrame::Kind::stepFound &&
                    frame->step->rule == vakkoor::StepRule::missingOptions) {
                    analysis.halt();
                }
                start = threadMs();
            }
            longest = std::max(longest, threadMs() - start);
        }
    }
    state.counters["longest_stretch_ms"] = longest;
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    state.counters["per_puzzle"] = benchmark::Counter(
        static_cast<double>(puzzles.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(longestStretch, forum_hardest_1106, std::string("forum_hardest_1106.txt"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(longestStretch, plb_hard20, std::string("plb_hard20.txt"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_CAPTURE(analyseCollection, plb_hard20, std::string("plb_hard20.txt"), 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyseCollection, norvig_hardest, std::string("norvig_hardest.txt"), 11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyseCollection, norvig_top95, std::string("norvig_top95.txt"), 95)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyseCollection, forum_hardest_1106_first20,
                  std::string("forum_hardest_1106.txt"), 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
