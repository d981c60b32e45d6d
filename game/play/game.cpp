// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include <limits>
#include <type_traits>
#include <utility>

#include "options.h"

namespace vakkoor {

namespace {

void putOnBoard(Board& board, const Puzzle& puzzle) {
    forEachBoardCell(board, [&](TCell& cell, int c) {
        cell.digit = puzzle.digits[c];
        cell.kind = cell.digit == 0 ? CellKind::ckFree : puzzle.kinds[c];
    });
    makeOptions(board);
}

}  // namespace

Game::Game(Search search, std::size_t historyLimit) : history_(historyLimit), solver_(search) {
    board_.clear();
}

template <typename Change>
auto Game::recordStep(Change change) {
    if (!history_.keepsSteps()) {
        return change();
    }
    const GameState before = state();
    if constexpr (std::is_void_v<decltype(change())>) {
        change();
        history_.record(before, state());
    } else {
        auto result = change();
        history_.record(before, state());
        return result;
    }
}

bool Game::enterDigit(std::uint8_t nr, std::uint8_t d, Mode mode) {
    return recordStep([&] {
        TCell& cell = board_.at(nr);
        if (!handEdited(mode) || cell.kind != CellKind::ckFree ||
            (cell.options & digitMask(d)) == 0) {
            return false;
        }
        cell.digit = d;
        cell.kind = mode == Mode::modeNew ? CellKind::ckGiven : CellKind::ckPlayer;
        eliminate(board_, nr, digitMask(d));
        cell.options = digitMask(d);
        return true;
    });
}

bool Game::eraseDigit(std::uint8_t nr, Mode mode) {
    return recordStep([&] {
        TCell& cell = board_.at(nr);
        const bool erasable =
            mode == Mode::modeNew || (mode == Mode::modePlay && cell.kind == CellKind::ckPlayer);
        if (!erasable || cell.digit == 0) {
            return false;
        }
        cell.digit = 0;
        cell.kind = CellKind::ckFree;
        makeOptions(board_);
        return true;
    });
}

bool Game::removeOption(std::uint8_t nr, std::uint8_t d, Mode mode) {
    return recordStep([&] {
        TCell& cell = board_.at(nr);
        if (mode != Mode::modePlay || cell.kind != CellKind::ckFree ||
            (cell.options & digitMask(d)) == 0 || optionCount(cell.options) < 2) {
            return false;
        }
        cell.options &= allOptions ^ digitMask(d);
        return true;
    });
}

bool Game::addOption(std::uint8_t nr, std::uint8_t d, Mode mode, bool optionsShown) {
    return recordStep([&] {
        TCell& cell = board_.at(nr);
        if (mode != Mode::modePlay || !optionsShown || cell.kind != CellKind::ckFree ||
            (cell.options & digitMask(d)) != 0) {
            return false;
        }
        cell.options |= digitMask(d);
        return true;
    });
}

bool Game::applyStep(const AnalysisStep& step) {
    return recordStep([&] {
        bool removesAny = false;
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            removesAny = removesAny || (board_.at(nr).options & step.removes[nr]) != 0;
        }
        vakkoor::applyStep(board_, step);
        return removesAny;
    });
}

SolveState Game::solveNext() {
    return recordStep([&] {
        if (solveState_ == SolveState::ssFresh) {
            solutionCount_ = 0;
        }
        solveState_ = solver_.solve(board_, solveState_);
        // The count stops at its largest value rather than start again from 0.
        if (solveState_ == SolveState::ssFound &&
            solutionCount_ < std::numeric_limits<std::uint16_t>::max()) {
            ++solutionCount_;
        }
        return solveState_;
    });
}

void Game::resetOptions() {
    recordStep([&] { makeOptions(board_); });
}

void Game::original() {
    recordStep([&] {
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            TCell& cell = board_.at(nr);
            if (cell.kind == CellKind::ckPlayer || cell.kind == CellKind::ckFree) {
                cell.kind = CellKind::ckFree;
                cell.digit = 0;
            }
        }
        makeOptions(board_);
        solveState_ = SolveState::ssFresh;
    });
}

void Game::playerOriginal() {
    recordStep([&] {
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            TCell& cell = board_.at(nr);
            if (cell.kind == CellKind::ckFree) {
                cell.digit = 0;
            }
        }
        solveState_ = SolveState::ssFresh;
    });
}

void Game::wipe(const std::string& caption) {
    recordStep([&] {
        board_.clear();
        solveState_ = SolveState::ssFresh;
        label_.caption = caption;
    });
}

void Game::loadPuzzle(const Puzzle& puzzle, const FileLabel& label) {
    recordStep([&] {
        label_ = label;
        putOnBoard(board_, puzzle);
        solveState_ = SolveState::ssFresh;
    });
}

void Game::openCollection(PuzzleList puzzles, const FileLabel& label) {
    recordStep([&] {
        collection_ = {std::make_shared<const PuzzleList>(std::move(puzzles)), 0, label};
        label_ = label;
        putOnBoard(board_, collection_.at(0));
        solveState_ = SolveState::ssFresh;
    });
}

void Game::showCollectionPuzzle(std::size_t position) {
    recordStep([&] {
        collection_.position = position;
        // A save under another name is not the collection's.
        label_ = collection_.label;
        putOnBoard(board_, collection_.at(position));
        solveState_ = SolveState::ssFresh;
    });
}

void Game::beginAnalysis() {
    if (!beforeAnalysis_) {
        beforeAnalysis_ = state();
    }
}

void Game::endAnalysis() {
    if (beforeAnalysis_ && history_.keepsSteps()) {
        history_.record(*beforeAnalysis_, state());
    }
    beforeAnalysis_.reset();
}

bool Game::undo() {
    if (!history_.canUndo()) {
        return false;
    }
    restore(history_.undo(state()));
    return true;
}

bool Game::redo() {
    if (!history_.canRedo()) {
        return false;
    }
    restore(history_.redo(state()));
    return true;
}

void Game::resume(const GameState& kept) {
    recordStep([&] { restore(kept); });
}

GameState Game::state() const {
    return {board_, solveState_, solutionCount_, label_, collection_};
}

void Game::restore(const GameState& state) {
    board_ = state.board;
    solveState_ = state.solveState;
    solutionCount_ = state.solutionCount;
    label_ = state.file;
    collection_ = state.collection;
}

}  // namespace vakkoor
