// SPDX-License-Identifier: GPL-3.0-or-later
// The band count alone, counting to two on every board of a collection, in each build this
// processor runs: which build is faster here decides which one the solver takes.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "band_search.h"
#include "puzzles.h"

namespace {

using namespace vakkoor;

// The starting candidates of every board of the collection that has some.
std::vector<BandCandidates> startsOf(const std::string& fileName) {
    std::vector<BandCandidates> starts;
    for (const std::string& line : testing::readCollection(fileName)) {
        const Filling placed = testing::fillingOfLine(line);
        std::array<bool, 81> open{};
        for (int c = 0; c < 81; ++c) {
            open[c] = placed[c] == 0;
        }
        if (const auto start = bandCandidatesOf(placed, open, {})) {
            starts.push_back(*start);
        }
    }
    return starts;
}

void countToTwo(benchmark::State& state, const std::string& fileName, BandCountBuild build) {
    const std::vector<BandCandidates> starts = startsOf(fileName);
    Filling first{};
    for (auto _ : state) {
        for (const BandCandidates& start : starts) {
            benchmark::DoNotOptimize(countBandFillings(start, 2, first, build));
        }
    }
    state.counters["per_board"] = benchmark::Counter(
        static_cast<double>(starts.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const char* file :
         {"royle_17clue_first5000.txt", "magictour_top1465.txt",
          "forum_hardest_1905_11plus_first5000.txt", "forum_hardest_1106.txt", "norvig_top95.txt",
          "serg_benchmark_first5000.txt", "multi_solution.txt"}) {
        // The builds one after the other on the same set, so that both meet the same load.
        for (const BandCountBuild build : bandCountBuildsHere()) {
            const std::string name =
                std::string("countToTwo/") + file +
                (build == BandCountBuild::portable ? "/portable" : "/x86_64_v3");
            benchmark::RegisterBenchmark(name.c_str(), countToTwo, std::string(file), build)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
