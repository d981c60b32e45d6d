// SPDX-License-Identifier: GPL-3.0-or-later
// Chronological backtracking over the free cells: one solution per call, in lexicographic order.
#ifndef VAKKOOR_GAME_SOLVER_H
#define VAKKOOR_GAME_SOLVER_H

#include <cstdint>
#include <optional>
#include <vector>

#include "board.h"
#include "filling.h"

namespace vakkoor {

struct FirstFilling;

// Where the search over a board stands.
enum class SolveState : std::uint8_t {
    ssFresh = 0,  // free cells empty; the next search starts at the beginning
    ssNone = 1,   // no (further) solution; free cells empty
    ssFound = 2,  // a solution is on the board; the next search resumes after it
};

// Which search a solver runs: the fast one, or the literal one that the fast one must agree with.
enum class Search : std::uint8_t { fast, literal };

// The solver the program uses: ssFresh starts afresh, ssFound resumes after the solution on the
// board, ssNone answers ssNone at once. Returns ssFound with a solution on the board or ssNone.
// It remembers the last board whose next press is known to find nothing, so one solver serves
// one game.
class Solver {
  public:
    explicit Solver(Search search = Search::fast) : search_(search) {}

    SolveState solve(Board& board, SolveState state);

  private:
    SolveState freshStart(Board& board);
    SolveState resume(Board& board);
    SolveState show(Board& board, const FirstFilling& found);

    Search search_;
    // A press that found the only solution left already did the proof the next would repeat.
    std::optional<Board> lastOfItsPuzzle_;
    // A press that met the solution after the one it shows already found the next press's.
    struct ShownWithNext {
        Board shown;
        Filling next;
    };
    std::optional<ShownWithNext> shownWithNext_;
};

// The reference search, step by step in cell and digit order, with no pruning at all.
SolveState solveLiteral(Board& board, SolveState state);

// True when a given or player digit stands twice in one row, column or group. No search can
// then end in a solution that obeys the rules, so both searches answer ssNone at once.
bool fixedDigitsRepeat(const Board& board);

// Empties every free cell, as a search that finds nothing leaves the board; returns ssNone.
SolveState noSolution(Board& board);

}  // namespace vakkoor

#endif
