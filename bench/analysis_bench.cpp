// Whole step-by-step analyses of hard puzzles, as the console's analyse command runs them:
// every wait answered at once, so the time is the search for the steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "puzzles.h"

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
