// Two presses of "oplossen" (the first solution, then the proof that there is no second) on the
// hard collections, for the fast solver and for the step-by-step one on a sample it can finish;
// and the slowest single puzzle of all the collections.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "game_unit.h"
#include "io_unit.h"
#include "puzzles.h"

namespace {

using namespace vakkoor;

using Solver = std::uint8_t (*)(std::uint8_t state);

struct Puzzle {
    TCell cells[10][10];
};

// The board as a loaded puzzle file leaves it; lineNumbers (1-based) picks some, none all.
std::vector<Puzzle> loadPuzzles(const std::string& fileName,
                                const std::vector<int>& lineNumbers = {}) {
    const std::vector<std::string> lines = testing::readCollection(fileName);
    std::vector<Puzzle> puzzles;
    auto add = [&](const std::string& line) {
        clearBoard();
        loadImage(parsePuzzleLine(line, fileName));
        makeOptions();
        Puzzle puzzle;
        std::memcpy(puzzle.cells, board, sizeof board);
        puzzles.push_back(puzzle);
    };
    if (lineNumbers.empty()) {
        for (const std::string& line : lines) {
            add(line);
        }
    }
    for (const int number : lineNumbers) {
        add(lines.at(number - 1));
    }
    return puzzles;
}

void twoPresses(const Puzzle& puzzle, Solver solver) {
    std::memcpy(board, puzzle.cells, sizeof board);
    const std::uint8_t first = solver(ssFresh);
    if (first == ssFound) {
        benchmark::DoNotOptimize(solver(first));
    }
}

double millisecondsFor(const std::vector<Puzzle>& puzzles, Solver solver) {
    const auto start = std::chrono::steady_clock::now();
    for (const Puzzle& puzzle : puzzles) {
        twoPresses(puzzle, solver);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void perPuzzle(benchmark::State& state, std::size_t puzzles) {
    state.counters["puzzles"] = static_cast<double>(puzzles);
    state.counters["per_puzzle"] = benchmark::Counter(
        static_cast<double>(puzzles),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void fastCollection(benchmark::State& state, const std::string& fileName) {
    const std::vector<Puzzle> puzzles = loadPuzzles(fileName);
    for (auto _ : state) {
        for (const Puzzle& puzzle : puzzles) {
            twoPresses(puzzle, solve);
        }
    }
    perPuzzle(state, puzzles.size());
}

// The step-by-step solver on a sample; the fast one on the same sample gives the ratio.
void literalSample(benchmark::State& state, const std::string& fileName,
                   const std::vector<int>& lineNumbers) {
    const std::vector<Puzzle> puzzles = loadPuzzles(fileName, lineNumbers);
    for (auto _ : state) {
        for (const Puzzle& puzzle : puzzles) {
            twoPresses(puzzle, solveLiteral);
        }
    }
    perPuzzle(state, puzzles.size());
    const double literal = millisecondsFor(puzzles, solveLiteral);
    double fast = 0;
    constexpr int fastRounds = 20;
    for (int round = 0; round < fastRounds; ++round) {
        fast += millisecondsFor(puzzles, solve) / fastRounds;
    }
    state.counters["literal_ms_per_puzzle"] = literal / puzzles.size();
    state.counters["fast_ms_per_puzzle"] = fast / puzzles.size();
    state.counters["literal_over_fast"] = literal / fast;
}

#define HARD_COLLECTION(name)                                          \
    BENCHMARK_CAPTURE(fastCollection, name, std::string(#name ".txt")) \
        ->Unit(benchmark::kMillisecond)

HARD_COLLECTION(norvig_top95);
HARD_COLLECTION(norvig_hardest);
HARD_COLLECTION(magictour_top1465);
HARD_COLLECTION(royle_17clue_first5000);
HARD_COLLECTION(forum_hardest_1905_11plus_first5000);
HARD_COLLECTION(forum_hardest_1106);
HARD_COLLECTION(plb_hard20);

// Samples the step-by-step solver finishes in well under a second a puzzle. It needs more than
// ten seconds on each of the first 17-clue puzzles, so that collection has no sample.
#define LITERAL_SAMPLE(name, ...)                                     \
    BENCHMARK_CAPTURE(literalSample, name, std::string(#name ".txt"), \
                      std::vector<int>{__VA_ARGS__})                  \
        ->Unit(benchmark::kMillisecond)                               \
        ->Iterations(1)

LITERAL_SAMPLE(norvig_top95, 2, 3, 4, 6);
LITERAL_SAMPLE(norvig_hardest, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
LITERAL_SAMPLE(magictour_top1465, 2, 3, 4, 5, 6);
LITERAL_SAMPLE(forum_hardest_1905_11plus_first5000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
               15, 16, 17, 18, 19, 20);
LITERAL_SAMPLE(forum_hardest_1106, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
LITERAL_SAMPLE(plb_hard20, 2, 3, 4, 5, 6);

// Two presses on every puzzle of every collection; the label names the slowest. A puzzle that
// takes over a millisecond is timed twice more and keeps its best time, so that a moment of
// other load on the machine is not taken for the solver.
void slowestPuzzle(benchmark::State& state) {
    const char* const files[] = {"norvig_easy50.txt",
                                 "norvig_top95.txt",
                                 "norvig_hardest.txt",
                                 "magictour_top1465.txt",
                                 "royle_17clue_first5000.txt",
                                 "forum_hardest_1905_11plus_first5000.txt",
                                 "forum_hardest_1106.txt",
                                 "serg_benchmark_first5000.txt",
                                 "plb_hard20.txt",
                                 "tdoku_test_unique.txt",
                                 "tdoku_test_no_solution.txt",
                                 "tdoku_test_multi_solution.txt",
                                 "multi_solution.txt",
                                 "no_solution.txt",
                                 "conflicting.txt"};
    double worst = 0;
    std::string worstName;
    for (auto _ : state) {
        for (const char* file : files) {
            const std::vector<Puzzle> puzzles = loadPuzzles(file);
            for (std::size_t i = 0; i < puzzles.size(); ++i) {
                const std::vector<Puzzle> one = {puzzles[i]};
                double ms = millisecondsFor(one, solve);
                for (int again = 0; again < 2 && ms > 1; ++again) {
                    ms = std::min(ms, millisecondsFor(one, solve));
                }
                if (ms > worst) {
                    worst = ms;
                    worstName = std::string(file) + ":" + std::to_string(i + 1);
                }
            }
        }
    }
    state.counters["slowest_ms"] = worst;
    state.SetLabel(worstName);
}
BENCHMARK(slowestPuzzle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
