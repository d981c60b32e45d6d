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

// Answers every wait at once, as the console does, and keeps the longest stretch of work
// between the end of one wait and the beginning of the next.
class StretchScreen : public vakkoor::AnalysisScreen {
  public:
    explicit StretchScreen(vakkoor::Analysis& analysis) : analysis_(analysis) {}

    void paintCell(std::uint8_t) override {}
    void paintBoard() override {}
    void crossOption(std::uint8_t, std::uint8_t) override {}
    void frameOption(std::uint8_t, std::uint8_t, vakkoor::Rgb) override {}
    void frameCell(std::uint8_t, vakkoor::Rgb) override {}
    void redDigit(std::uint8_t, std::uint8_t) override {}
    void selectCell(std::uint8_t) override {}
    void setMessage(const std::string& text) override { message_ = text; }
    bool optionsTicked() const override { return true; }
    void tickOptions() override {}

    void processEvents(bool) override {
        endStretch();
        if (message_.rfind("ontbrekende opties", 0) == 0) {
            analysis_.stopAnalysis();
        } else {
            analysis_.continueStep();
        }
        start_ = threadMs();
    }

    void begin() { start_ = threadMs(); }
    void endStretch() { longest_ = std::max(longest_, threadMs() - start_); }
    double longestMs() const { return longest_; }

  private:
    vakkoor::Analysis& analysis_;
    std::string message_;
    double start_ = 0;
    double longest_ = 0;
};

// Whole analyses on a grid of their own; longest_stretch_ms is the longest the window would
// not respond between two waits, the last stretch after the final wait included, in processor
// time.
void longestStretch(benchmark::State& state, const std::string& fileName) {
    const std::vector<std::string> puzzles = vakkoor::testing::readCollection(fileName);
    double longest = 0;
    for (auto _ : state) {
        for (const std::string& puzzle : puzzles) {
            vakkoor::Board cells = vakkoor::testing::boardOfLine(puzzle);
            vakkoor::Analysis analysis(cells);
            StretchScreen screen(analysis);
            analysis.screen = &screen;
            screen.begin();
            analysis.analyse();
            screen.endStretch();
            longest = std::max(longest, screen.longestMs());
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
