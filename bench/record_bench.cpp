// SPDX-License-Identifier: GPL-3.0-or-later
// What a solved game costs the window: the record of solved games, full to its bound, turned
// into the text of its file and read back from that text, as every recorded game does once.
#include <benchmark/benchmark.h>

#include "puzzles.h"
#include "record_file.h"

namespace {

using namespace vakkoor;

// The bound's worth of games over every level, a third of them with help.
SolvedRecord fullRecord() {
    const std::string puzzle = testing::readCollection("norvig_easy50.txt").front();
    SolvedRecord record;
    for (std::size_t i = 0; i < SolvedRecord::keptGames; ++i) {
        record.add({"2027-01-01T12:34:56Z", puzzle, static_cast<int>(i % recordLevels),
                    std::chrono::milliseconds{60000 + static_cast<long long>(i)},
                    static_cast<int>(i % 4), i % 3 == 0});
    }
    return record;
}

void BM_WriteAFullRecord(benchmark::State& state) {
    const SolvedRecord record = fullRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(recordFileText(record));
    }
}
BENCHMARK(BM_WriteAFullRecord)->Unit(benchmark::kMillisecond);

void BM_ReadAFullRecord(benchmark::State& state) {
    const std::string text = recordFileText(fullRecord());
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseRecordFile(text));
    }
}
BENCHMARK(BM_ReadAFullRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
