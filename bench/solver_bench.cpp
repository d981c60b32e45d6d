// SPDX-License-Identifier: GPL-3.0-or-later
// Two presses of "oplossen" (the first solution, then the proof that there is no second) on the
// hard collections, for the fast solver and for the step-by-step one on a sample it can finish;
// and the slowest single puzzle of all the collections and of seeded boards made to be hard.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "options.h"
#include "puzzle.h"
#include "puzzles.h"
#include "solver.h"
#include "thread_ms.h"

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

// Two presses in this thread's processor time. A board that takes over half a millisecond is
// timed twice more and keeps its best time, so that a moment of other load on the machine is not
// taken for the solver.
double steadiedMs(const Board& puzzle) {
    double best = 0;
    for (int run = 0; run < 3 && (run == 0 || best > 0.5); ++run) {
        const double start = threadMs();
        twoPresses(puzzle, Search::fast);
        const double took = threadMs() - start;
        best = run == 0 ? took : std::min(best, took);
    }
    return best;
}

// The slowest board so far and what the label says of it; the label is made only for a new one.
struct Slowest {
    double ms = 0;
    std::string label;

    template <typename Label>
    void offer(double took, Label makeLabel) {
        if (took > ms) {
            ms = took;
            label = makeLabel();
        }
    }
};

// Two presses on every puzzle of every collection; the label names the slowest.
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
    Slowest slowest;
    for (auto _ : state) {
        for (const char* file : files) {
            const std::vector<Board> puzzles = loadPuzzles(file);
            for (std::size_t i = 0; i < puzzles.size(); ++i) {
                slowest.offer(steadiedMs(puzzles[i]),
                              [&] { return std::string(file) + ":" + std::to_string(i + 1); });
            }
        }
    }
    state.counters["slowest_ms"] = slowest.ms;
    state.SetLabel(slowest.label);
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

// Seeded boards made to be hard for a search, each kind built against one of its shortcuts.
class AdversarialBoards {
  public:
    // Puzzles with one solution each: the kinds that start from a puzzle or its solution take
    // one at random.
    explicit AdversarialBoards(std::vector<Board> puzzles) : puzzles_(std::move(puzzles)) {
        for (Board board : puzzles_) {
            Solver().solve(board, SolveState::ssFresh);
            grids_.push_back(testing::boardDigits(board));
        }
    }

    static constexpr std::size_t kinds = 8;
    static const char* kindName(std::size_t kind) { return kindTable[kind].name; }

    // The same kind and seed make the same board.
    Board make(std::size_t kind, unsigned seed) {
        random_.seed(seed);
        board_.clear();
        const std::size_t pick = below(puzzles_.size());
        puzzle_ = &puzzles_[pick];
        grid_ = &grids_[pick];
        (this->*kindTable[kind].place)();
        makeOptions(board_);
        return board_;
    }

  private:
    struct Kind {
        const char* name;
        void (AdversarialBoards::*place)();
    };
    static const Kind kindTable[kinds];

    // Up to 12 digits: a near-empty board, whose second press must pass every other filling.
    void fewDigits() { placeClashFree(below(13), 9); }

    // Digits anywhere, given or placed by the player, one cell written over another: most
    // repeat a digit in a unit, and then no search may start.
    void clashingDigits() {
        for (std::size_t digits = 2 + below(20); digits > 0; --digits) {
            board_.at(anyCell()) =
                TCell{chance(50) ? CellKind::ckGiven : CellKind::ckPlayer, anyDigit(), 0};
        }
    }

    // The grid relabelled so that its first row is 9 8 7 6 5 4 3 2 1, with no given there: a
    // search in cell and digit order meets the right digits of its first cells last.
    void firstRowReversed() {
        std::string relabel(10, '0');
        for (int x = 0; x < 9; ++x) {
            relabel[(*grid_)[x] - '0'] = static_cast<char>('9' - x);
        }
        keep(17 + below(10), relabel, 10);
    }

    // A hard puzzle with one given changed to another digit that clashes with nothing there,
    // so that only a search tells: most then have many solutions, some none. Some given of a
    // puzzle always has such a digit.
    void givenChanged() {
        board_ = *puzzle_;
        for (;;) {
            const std::uint8_t nr = anyGiven();
            const auto d = static_cast<std::uint8_t>(1 + (board_.at(nr).digit + below(8)) % 9);
            if (digitFree(board_, nr, d)) {
                board_.at(nr).digit = d;
                return;
            }
        }
    }

    // A hard puzzle with one to four givens taken away: many solutions.
    void givensRemoved() {
        board_ = *puzzle_;
        for (std::size_t removed = 1 + below(4); removed > 0; --removed) {
            board_.at(anyGiven()) = TCell{};
        }
    }

    // 8 to 25 digits that clash with nothing: the fewer, the more fillings the second press
    // passes; the more, the likelier there is none at all, which only a whole search shows.
    void sparseClashFree() { placeClashFree(8 + below(18), 9); }

    // 14 to 25 digits that clash with nothing, of only three to six different digits: like the
    // regression board, 17 givens of six digits, about half have no filling.
    void fewDistinctDigits() { placeClashFree(14 + below(12), 3 + below(4)); }

    // 6 to 16 givens of a solution grid: a board with a great many solutions.
    void manySolutions() { keep(6 + below(11)); }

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

    // Puts `givens` digits, drawn from `different` digits picked at random, on empty cells
    // where they repeat no digit of a unit; fewer when no such place is left.
    void placeClashFree(std::size_t givens, std::size_t different) {
        std::uint8_t digits[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(std::begin(digits), std::end(digits), random_);
        std::vector<std::pair<std::uint8_t, std::uint8_t>> places;  // cell number, digit
        for (; givens > 0; --givens) {
            places.clear();
            for (std::uint8_t nr = 1; nr <= 81; ++nr) {
                for (std::size_t i = 0; i < different; ++i) {
                    if (board_.at(nr).digit == 0 && digitFree(board_, nr, digits[i])) {
                        places.emplace_back(nr, digits[i]);
                    }
                }
            }
            if (places.empty()) {
                return;
            }
            const auto [nr, d] = places[below(places.size())];
            board_.at(nr) = TCell{CellKind::ckGiven, d, 0};
        }
    }

    // Keeps `givens` digits of the grid, relabelled (relabel[d] for d), on cells from number
    // firstNr on.
    void keep(std::size_t givens, const std::string& relabel = "0123456789",
              std::uint8_t firstNr = 1) {
        std::vector<std::uint8_t> cells;
        for (std::uint8_t nr = firstNr; nr <= 81; ++nr) {
            cells.push_back(nr);
        }
        std::shuffle(cells.begin(), cells.end(), random_);
        for (std::size_t i = 0; i < givens; ++i) {
            const char digit = relabel[(*grid_)[cells[i] - 1] - '0'];
            board_.at(cells[i]) =
                TCell{CellKind::ckGiven, static_cast<std::uint8_t>(digit - '0'), 0};
        }
    }

    const std::vector<Board> puzzles_;
    std::vector<std::string> grids_;  // their solutions, 81 digits each
    const Board* puzzle_ = nullptr;
    const std::string* grid_ = nullptr;
    std::mt19937 random_;
    Board board_{};
};

const AdversarialBoards::Kind AdversarialBoards::kindTable[kinds] = {
    {"few digits", &AdversarialBoards::fewDigits},
    {"clashing digits", &AdversarialBoards::clashingDigits},
    {"first row reversed", &AdversarialBoards::firstRowReversed},
    {"given changed", &AdversarialBoards::givenChanged},
    {"givens removed", &AdversarialBoards::givensRemoved},
    {"sparse clash-free", &AdversarialBoards::sparseClashFree},
    {"few distinct digits", &AdversarialBoards::fewDistinctDigits},
    {"many solutions", &AdversarialBoards::manySolutions},
};

// Boards whose two presses once took more than a millisecond: the first, the regression board,
// clash-free and without a filling, 338 ms; the others, found among 120,000 seeded boards of
// these kinds, 1 to 9.6 ms.
const char* const onceSlowLines[] = {
    ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4.........",
    "........................5.................3.......8..........94..7.35............",
    ".........6.......................5.....57.......126....18.....32.4....95.6.3....4",
    "...3......1.....5..........7.26............8.3.........8.15..........2........7..",
    ".8..51......6...2...........3....8..5.74..............4.6....7.....35............",
    "42.....36....3.8...........7.8.1...........54..3.........4...........7.....2.....",
    ".8..9....3......6....3...4.........5..2...9....7...8..6.....1.....2.7........4...",
    ".....................1.....6......................92...4.........18.6............",
    "..1.2....2......1..6...........1.6.......6...1..2......2..6...........61........2",
    "2..3....9..8...........1....1..9...5...........9....4...3...4.28..........2......",
    "...12..8..72.......8...............................3..2.3...7.4..42..1...........",
};

// Two presses on each seeded board of every kind and on the boards once slow; the label names
// the slowest by kind, seed and line, and regression_ms is the regression board's own time.
void slowestAdversarialBoard(benchmark::State& state) {
    AdversarialBoards adversarial(loadPuzzles("magictour_top1465.txt"));
    constexpr unsigned seedsPerKind = 1500;
    Slowest slowest;
    double regressionMs = 0;
    for (auto _ : state) {
        for (const char* line : onceSlowLines) {
            const double ms = steadiedMs(testing::boardOfLine(line));
            regressionMs = line == onceSlowLines[0] ? ms : regressionMs;
            slowest.offer(ms, [&] { return std::string("once slow: ") + line; });
        }
        for (std::size_t kind = 0; kind < AdversarialBoards::kinds; ++kind) {
            for (unsigned seed = 0; seed < seedsPerKind; ++seed) {
                const Board board = adversarial.make(kind, seed);
                slowest.offer(steadiedMs(board), [&] {
                    return std::string(AdversarialBoards::kindName(kind)) + ", seed " +
                           std::to_string(seed) + ": " + boardToLine(board);
                });
            }
        }
    }
    state.counters["boards"] =
        static_cast<double>(AdversarialBoards::kinds * seedsPerKind + std::size(onceSlowLines));
    state.counters["slowest_ms"] = slowest.ms;
    state.counters["regression_ms"] = regressionMs;
    state.SetLabel(slowest.label);
}
BENCHMARK(slowestAdversarialBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
