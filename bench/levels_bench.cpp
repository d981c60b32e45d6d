// SPDX-License-Identifier: GPL-3.0-or-later
// Rating puzzles with the analysis, and making new puzzles of each level.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <vector>

#include "puzzle_maker.h"
#include "puzzle_series.h"
#include "puzzles.h"
#include "rating.h"

namespace vakkoor {

// One iteration rates one puzzle of the collection, the next each time, so the time shown is
// the time per puzzle; every puzzle is rated once.
void rateCollection(benchmark::State& state, const std::string& file) {
    std::vector<Filling> puzzles;
    for (const std::string& line : testing::readCollection(file)) {
        puzzles.push_back(testing::fillingOfLine(line));
    }
    int levels[6] = {};
    std::size_t next = 0;
    for (auto _ : state) {
        const Rating rating = ratePuzzle(puzzles[next++ % puzzles.size()]);
        ++levels[rating.level];
    }
    for (int level = 1; level <= 5; ++level) {
        state.counters["level" + std::to_string(level)] = levels[level];
    }
}

// One iteration makes one puzzle of the level, each from the next seed.
void makePuzzleOfLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::atomic<bool> cancel{false};
    std::uint64_t seed = 1;
    for (auto _ : state) {
        PuzzleRandom random(seed++);
        benchmark::DoNotOptimize(makePuzzle(level, state.range(1) != 0, random, cancel));
    }
}
BENCHMARK(makePuzzleOfLevel)
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->ArgNames({"level", "symmetric"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The series behind a booklet of 1,000 puzzles of level 3, made on one thread and on several;
// the time is the wall clock's, which the threads share.
void makeBookletSeries(benchmark::State& state) {
    const unsigned jobs = static_cast<unsigned>(state.range(0));
    std::size_t made = 0;
    for (auto _ : state) {
        makeSeries({levelHard, 12, false}, 1000, jobs, [&made](const Filling& puzzle) {
            benchmark::DoNotOptimize(puzzle);
            ++made;
            return true;
        });
    }
    state.counters["puzzles"] = static_cast<double>(made);
}
BENCHMARK(makeBookletSeries)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("jobs")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace vakkoor

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const char* file : {"magictour_top1465.txt", "norvig_top95.txt", "norvig_hardest.txt",
                             "norvig_easy50.txt", "plb_hard20.txt", "forum_hardest_1106.txt"}) {
        const auto count = vakkoor::testing::readCollection(file).size();
        benchmark::RegisterBenchmark((std::string("rateCollection/") + file).c_str(),
                                     vakkoor::rateCollection, std::string(file))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(static_cast<benchmark::IterationCount>(count));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
