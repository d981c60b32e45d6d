// SPDX-License-Identifier: GPL-3.0-or-later
// What the undo history adds to one change the user makes: the state before and after it
// captured, compared and kept, with the history full to its bound; and one undo and redo.
#include <benchmark/benchmark.h>

#include "game_unit.h"
#include "puzzles.h"

namespace {

using namespace vakkoor;

const FileLabel label{"puzzel.sdk", "Vakkoor : puzzel.sdk"};

// One change after another, each kept as a step while the oldest drop out.
void BM_RecordOneChangeInAFullHistory(benchmark::State& state) {
    testing::loadLine(testing::readCollection("norvig_easy50.txt").front());
    History steps;
    std::uint16_t count = 0;
    for (std::size_t i = 0; i < History::defaultLimit; ++i) {
        const GameState before = currentGame(label);
        solutionCount = ++count;
        steps.record(before, currentGame(label));
    }
    for (auto _ : state) {
        const GameState before = currentGame(label);
        solutionCount = ++count;
        steps.record(before, currentGame(label));
    }
    benchmark::DoNotOptimize(steps.canUndo());
}
BENCHMARK(BM_RecordOneChangeInAFullHistory);

void BM_UndoAndRedo(benchmark::State& state) {
    testing::loadLine(testing::readCollection("norvig_easy50.txt").front());
    History steps;
    GameState now = currentGame(label);
    for (std::size_t i = 0; i < History::defaultLimit; ++i) {
        GameState next = now;
        next.solutionCount = static_cast<std::uint16_t>(i + 1);
        steps.record(now, next);
        now = next;
    }
    for (auto _ : state) {
        now = steps.undo(now);
        restoreGame(now);
        now = steps.redo(now);
        restoreGame(now);
    }
    benchmark::DoNotOptimize(solutionCount);
}
BENCHMARK(BM_UndoAndRedo);

}  // namespace

BENCHMARK_MAIN();
