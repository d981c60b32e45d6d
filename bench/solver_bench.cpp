// SPDX-License-Identifier: GPL-3.0-or-later
// Two presses of "oplossen" (the first solution, then the proof that there is no second) on the
// hard collections, for the fast solver and for the step-by-step one on a sample it can finish;
// and the slowest single puzzle of all the collections.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "options.h"
#include "puzzles.h"
#include "solver.h"

namespace {

using namespace vakkoor;

// The boards of a collection as a loaded puzzle leaves them; lineNumbers (1-based) picks some,
// none all.
std::vector<Board> loadPuzzles(const std::string& fileName,
                               const std::vector<int>& lineNumbers = {}) {
    const std::vector<std::string> lines = testing::readCollection(fileName);
    std::vector<Board> puzzles;
    if (lineNumbers.empty()) {
        for (const std::string& line : lines) {
            puzzles.push_back(testing::boardOfLine(line));
        }
    }
    for (const int number : lineNumbers) {
        puzzles.push_back(testing::boardOfLine(lines.at(number - 1)));
    }
    return puzzles;
}

// Two presses with a game's own solver.
void twoPresses(const Board& puzzle, Search search) {
    Board board = puzzle;
    Solver solver(search);
    const SolveState first = solver.solve(board, SolveState::ssFresh);
    if (first == SolveState::ssFound) {
        benchmark::DoNotOptimize(solver.solve(board, first));
    }
}

double millisecondsFor(const std::vector<Board>& puzzles, Search search) {
    const auto start = std::chrono::steady_clock::now();
    for (const Board& puzzle : puzzles) {
        twoPresses(puzzle, search);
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
    const std::vector<Board> puzzles = loadPuzzles(fileName);
    for (auto _ : state) {
        for (const Board& puzzle : puzzles) {
            twoPresses(puzzle, Search::fast);
        }
    }
    perPuzzle(state, puzzles.size());
}

// The step-by-step solver on a sample; the fast one on the same sample gives the ratio.
void literalSample(benchmark::State& state, const std::string& fileName,
                   const std::vector<int>& lineNumbers) {
    const std::vector<Board> puzzles = loadPuzzles(fileName, lineNumbers);
    for (auto _ : state) {
        for (const Board& puzzle : puzzles) {
            twoPresses(puzzle, Search::literal);
        }
    }
    perPuzzle(state, puzzles.size());
    const double literal = millisecondsFor(puzzles, Search::literal);
    double fast = 0;
    constexpr int fastRounds = 20;
    for (int round = 0; round < fastRounds; ++round) {
        fast += millisecondsFor(puzzles, Search::fast) / fastRounds;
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
            const std::vector<Board> puzzles = loadPuzzles(file);
            for (std::size_t i = 0; i < puzzles.size(); ++i) {
                const std::vector<Board> one = {puzzles[i]};
                double ms = millisecondsFor(one, Search::fast);
                for (int again = 0; again < 2 && ms > 1; ++again) {
                    ms = std::min(ms, millisecondsFor(one, Search::fast));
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

unsigned long pressesUntilNone(const Board& puzzle) {
    Board board = puzzle;
    Solver solver;
    unsigned long found = 0;
    for (SolveState state = SolveState::ssFresh;
         (state = solver.solve(board, state)) == SolveState::ssFound;) {
        ++found;
    }
    return found;
}

// Every solution of every serg puzzle, one press each: their counts run from 2 to 1404 with
// median 130.
void sergAllSolutions(benchmark::State& state) {
    const std::vector<Board> puzzles = loadPuzzles("serg_benchmark_first5000.txt");
    std::vector<unsigned long> counts;
    for (auto _ : state) {
        counts.clear();
        for (const Board& puzzle : puzzles) {
            counts.push_back(pressesUntilNone(puzzle));
        }
    }
    std::sort(counts.begin(), counts.end());
    state.counters["fewest"] = static_cast<double>(counts.front());
    state.counters["most"] = static_cast<double>(counts.back());
    state.counters["median"] = static_cast<double>(counts[counts.size() / 2]);
}
BENCHMARK(sergAllSolutions)->Unit(benchmark::kMillisecond)->Iterations(1);

// The collections' puzzle with the most solutions: 105,095 presses.
void mostSolutions(benchmark::State& state) {
    const std::vector<Board> puzzle = loadPuzzles("multi_solution.txt", {8});
    unsigned long found = 0;
    for (auto _ : state) {
        found = pressesUntilNone(puzzle.front());
    }
    state.counters["solutions"] = static_cast<double>(found);
}
BENCHMARK(mostSolutions)->Unit(benchmark::kMillisecond)->Iterations(1);

// Seeded boards made to be hard for a search: few digits, digits that clash, solution grids
// relabelled so that the first row is 9 8 7 6 5 4 3 2 1 and the cell order meets it last,
// and real puzzles with a given changed or removed.
class AdversarialBoards {
  public:
    explicit AdversarialBoards(unsigned seed) : random_(seed) {}

    static constexpr int kinds = 5;
    static const char* kindName(int kind) {
        static const char* const names[kinds] = {"few digits", "clashing digits",
                                                 "first row reversed", "given changed",
                                                 "givens removed"};
        return names[kind];
    }

    Board make(int kind, const std::vector<std::string>& grids) {
        board_.clear();
        const std::string& grid = grids[below(grids.size())];
        switch (kind) {
            case 0:
                for (int digits = below(13); digits > 0; --digits) {
                    const std::uint8_t nr = anyCell();
                    const std::uint8_t d = anyDigit();
                    if (board_.at(nr).digit == 0 && digitFree(board_, nr, d)) {
                        board_.at(nr) = TCell{CellKind::ckGiven, d, 0};
                    }
                }
                break;
            case 1:
                for (int digits = 2 + below(20); digits > 0; --digits) {
                    board_.at(anyCell()) =
                        TCell{chance(50) ? CellKind::ckGiven : CellKind::ckPlayer, anyDigit(), 0};
                }
                break;
            case 2: {
                char relabel[10] = {};
                for (int x = 0; x < 9; ++x) {
                    relabel[grid[x] - '0'] = static_cast<char>('9' - x);
                }
                keep(
                    grid, 17 + below(10), [&](char d) { return relabel[d - '0']; }, 10);
                break;
            }
            case 3:
                keep(
                    grid, 22 + below(10), [](char d) { return d; }, 1);
                board_.at(anyGiven()).digit = anyDigit();
                break;
            default:
                keep(
                    grid, 17 + below(8), [](char d) { return d; }, 1);
                for (int removed = 1 + below(4); removed > 0; --removed) {
                    board_.at(anyGiven()) = TCell{};
                }
                break;
        }
        makeOptions(board_);
        return board_;
    }

  private:
    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    std::uint8_t anyDigit() { return static_cast<std::uint8_t>(1 + below(9)); }
    std::uint8_t anyCell() { return static_cast<std::uint8_t>(1 + below(81)); }
    std::uint8_t anyGiven() {
        for (;;) {
            const std::uint8_t nr = anyCell();
            if (board_.at(nr).kind == CellKind::ckGiven) {
                return nr;
            }
        }
    }

    // Keeps `givens` digits of the grid, relabelled, on cells from number firstNr on.
    template <typename Relabel>
    void keep(const std::string& grid, int givens, Relabel relabel, std::uint8_t firstNr) {
        std::vector<std::uint8_t> cells;
        for (std::uint8_t nr = firstNr; nr <= 81; ++nr) {
            cells.push_back(nr);
        }
        std::shuffle(cells.begin(), cells.end(), random_);
        for (int i = 0; i < givens; ++i) {
            const char digit = relabel(grid[cells[i] - 1]);
            board_.at(cells[i]) =
                TCell{CellKind::ckGiven, static_cast<std::uint8_t>(digit - '0'), 0};
        }
    }

    std::mt19937 random_;
    Board board_{};
};

// Two presses on a few thousand adversarial boards; the label names the slowest.
void slowestAdversarialBoard(benchmark::State& state) {
    std::vector<std::string> grids;
    for (Board board : loadPuzzles("norvig_top95.txt")) {
        Solver().solve(board, SolveState::ssFresh);
        grids.push_back(testing::boardDigits(board));
    }
    constexpr unsigned boardsPerKind = 800;
    double worst = 0;
    std::string worstName;
    for (auto _ : state) {
        for (int kind = 0; kind < AdversarialBoards::kinds; ++kind) {
            for (unsigned seed = 0; seed < boardsPerKind; ++seed) {
                const std::vector<Board> made = {AdversarialBoards(seed).make(kind, grids)};
                double ms = millisecondsFor(made, Search::fast);
                for (int again = 0; again < 2 && ms > 1; ++again) {
                    ms = std::min(ms, millisecondsFor(made, Search::fast));
                }
                if (ms > worst) {
                    worst = ms;
                    worstName = std::string(AdversarialBoards::kindName(kind)) + ", seed " +
                                std::to_string(seed);
                }
            }
        }
    }
    state.counters["boards"] = AdversarialBoards::kinds * boardsPerKind;
    state.counters["slowest_ms"] = worst;
    state.SetLabel(worstName);
}
BENCHMARK(slowestAdversarialBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
