// SPDX-License-Identifier: GPL-3.0-or-later
// What the undo history adds to one change the user makes: the game's state before and after
// it captured, compared and kept, with the history full to its bound; and one undo and redo.
#include <benchmark/benchmark.h>

#include "game.h"
#include "puzzle_reader.h"
#include "puzzles.h"

namespace {

using namespace vakkoor;

const FileLabel label{"puzzel.sdk", "Vakkoor : puzzel.sdk"};

// A free cell of the first easy puzzle, and a digit among its options.
struct ToggledOption {
    std::uint8_t cell = 0;
    std::uint8_t digit = 0;
};

bool toggle(Game& game, const ToggledOption& toggled) {
    return game.removeOption(toggled.cell, toggled.digit, Mode::modePlay) ||
           game.addOption(toggled.cell, toggled.digit, Mode::modePlay, true);
}

// A game of the first easy puzzle whose history is full to its bound, and an option whose
// removal and return are each one change of the cheapest kind.
Game gameWithAFullHistory(ToggledOption& toggled) {
    Game game;
    game.loadPuzzle(parsePuzzleLine(testing::readCollection("norvig_easy50.txt").front(), "bench"),
                    label);
    for (std::uint8_t nr = 1; nr <= 81 && toggled.cell == 0; ++nr) {
        const TCell& cell = game.board().at(nr);
        if (cell.digit == 0 && optionCount(cell.options) >= 2) {
            toggled = {nr, static_cast<std::uint8_t>(lowestBit(cell.options))};
        }
    }
    for (std::size_t i = 0; i < History::defaultLimit; ++i) {
        toggle(game, toggled);
    }
    return game;
}

// One change after another, each kept as a step while the oldest drop out.
void BM_RecordOneChangeInAFullHistory(benchmark::State& state) {
    ToggledOption toggled;
    Game game = gameWithAFullHistory(toggled);
    for (auto _ : state) {
        benchmark::DoNotOptimize(toggle(game, toggled));
    }
    benchmark::DoNotOptimize(game.canUndo());
}
BENCHMARK(BM_RecordOneChangeInAFullHistory);

void BM_UndoAndRedo(benchmark::State& state) {
    ToggledOption toggled;
    Game game = gameWithAFullHistory(toggled);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.undo());
        benchmark::DoNotOptimize(game.redo());
    }
    benchmark::DoNotOptimize(game.board().at(toggled.cell).options);
}
BENCHMARK(BM_UndoAndRedo);

}  // namespace

BENCHMARK_MAIN();
