// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle in play: the board, the solver's state and count, the history, the file's label and
// the collection it came from, with the rules by which a user changes them. Every operation is
// one step of the history when it changes anything; none draws.
#ifndef VAKKOOR_GAME_GAME_H
#define VAKKOOR_GAME_GAME_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis_step.h"
#include "board.h"
#include "history.h"
#include "puzzle.h"
#include "solver.h"

namespace vakkoor {

// What a change by hand means: the window's mode, which the game does not keep.
enum class Mode : std::uint8_t {
    modeNew = 1,      // a puzzle is typed in: placed digits are givens
    modePlay = 2,     // the puzzle is played: placed digits are the player's
    modeAnalyse = 3,  // the analysis has the board: no changes by hand
};

// New game and play: the modes in which the user changes cells by hand.
constexpr bool handEdited(Mode m) {
    return m == Mode::modeNew || m == Mode::modePlay;
}

class Game {
  public:
    // An empty board, as "wissen" leaves it; "oplossen" runs search; at most historyLimit steps
    // can be undone.
    explicit Game(Search search = Search::fast, std::size_t historyLimit = History::defaultLimit);

    const Board& board() const { return board_; }
    // The board in place, for an analysis that works on it; see beginAnalysis().
    Board& board() { return board_; }
    SolveState solveState() const { return solveState_; }
    std::uint16_t solutionCount() const { return solutionCount_; }
    const FileLabel& label() const { return label_; }
    const PuzzleCollection& collection() const { return collection_; }

    // Places d in the free cell nr where d is still one of its options: a given in new-game mode,
    // the player's in play mode. d leaves the options of nr's row, column and group and nr keeps
    // d alone; a solver's digit in nr is replaced. False, changing nothing, in any other case.
    bool enterDigit(std::uint8_t nr, std::uint8_t d, Mode mode);
    // Takes the digit out of nr, any digit in new-game mode and only the player's in play mode,
    // and recomputes the options of the whole board. False, changing nothing, otherwise.
    bool eraseDigit(std::uint8_t nr, Mode mode);
    // Removes option d from the free cell nr in play mode, unless it is the cell's last option.
    bool removeOption(std::uint8_t nr, std::uint8_t d, Mode mode);
    // Puts d back among the options of the free cell nr in play mode while the options are
    // shown, even where d stands elsewhere in the cell's units: the player decides.
    bool addOption(std::uint8_t nr, std::uint8_t d, Mode mode, bool optionsShown);

    // A step of the analysis taken by the player: its options go from the board as one step.
    // False, changing nothing, where the board has none of them.
    bool applyStep(const AnalysisStep& step);

    // "oplossen": the next solution onto the board and counted, or none left. A fresh search
    // counts from 1 again. Returns the new solveState.
    SolveState solveNext();

    // "reset": every cell's options follow from the digits again.
    void resetOptions();
    // "originineel": only the givens stay, the options follow from them, the solver starts
    // afresh.
    void original();
    // "org. speler": the solver's digits go, the givens and the player's stay, the options stay
    // as they are, the solver starts afresh.
    void playerOriginal();
    // "wissen": an empty board, the solver afresh, the caption as given; the file's name stays.
    void wipe(const std::string& caption);

    // A puzzle replaces the board: label is the file's, the solver starts afresh and the options
    // follow from the digits.
    void loadPuzzle(const Puzzle& puzzle, const FileLabel& label);
    // The puzzles become the collection shown, from its first, under label.
    void openCollection(PuzzleList puzzles, const FileLabel& label);
    // The puzzle at position of the collection, under the label the collection was opened with.
    void showCollectionPuzzle(std::size_t position);

    // The file's name and caption after a save; not a step, since the board did not change.
    void relabel(const FileLabel& label) { label_ = label; }

    // An analysis works on the board in place across many events: what it changed between
    // these two calls is one step. A second begin before the end changes nothing.
    void beginAnalysis();
    void endAnalysis();

    // The game as it stands is where the history begins: nothing to undo or redo.
    void forgetHistory() { history_.clear(); }

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // One step back or forth; false when there is none.
    bool undo();
    bool redo();

    // The game as the history keeps it, and back.
    GameState state() const;
    void restore(const GameState& state);

    // A game kept from an earlier session replaces this one, as one step.
    void resume(const GameState& state);

  private:
    // Runs change as one step of the history: a step only when the game changed.
    template <typename Change>
    auto recordStep(Change change);

    Board board_;
    std::optional<GameState> beforeAnalysis_;  // while an analysis has the board
    SolveState solveState_ = SolveState::ssFresh;
    std::uint16_t solutionCount_ = 0;
    FileLabel label_;
    PuzzleCollection collection_;
    History history_;
    Solver solver_;
};

}  // namespace vakkoor

#endif
