// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle.h"

namespace vakkoor {

namespace {

// The 81-character line of the digits of the cells that count, emptyMark for the others.
template <typename Counts>
std::string lineOf(const Board& board, char emptyMark, Counts counts) {
    std::string line(81, emptyMark);
    forEachBoardCell(board, [&](const TCell& cell, int c) {
        line[c] = cell.digit != 0 && counts(cell) ? static_cast<char>('0' + cell.digit) : emptyMark;
    });
    return line;
}

}  // namespace

Puzzle Puzzle::ofGivens(const Filling& givens) {
    Puzzle puzzle;
    puzzle.digits = givens;
    for (std::size_t c = 0; c < 81; ++c) {
        puzzle.kinds[c] = givens[c] != 0 ? CellKind::ckGiven : CellKind::ckFree;
    }
    return puzzle;
}

Puzzle Puzzle::ofBoard(const Board& board) {
    Puzzle puzzle;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        puzzle.digits[nr - 1] = board.at(nr).digit;
        puzzle.kinds[nr - 1] = board.at(nr).kind;
    }
    return puzzle;
}

Filling Puzzle::givens() const {
    Filling given{};
    for (std::size_t c = 0; c < 81; ++c) {
        given[c] = kinds[c] == CellKind::ckGiven ? digits[c] : 0;
    }
    return given;
}

bool operator==(const FileLabel& a, const FileLabel& b) {
    return a.fileName == b.fileName && a.caption == b.caption && a.folder == b.folder;
}

bool operator==(const PuzzleCollection& a, const PuzzleCollection& b) {
    return a.position == b.position && a.label == b.label &&
           (a.puzzles == b.puzzles || *a.puzzles == *b.puzzles);
}

std::string boardToLine(const Board& board, char emptyMark) {
    return lineOf(board, emptyMark, [](const TCell&) { return true; });
}

std::string givensToLine(const Board& board) {
    return lineOf(board, '.', [](const TCell& cell) { return cell.kind == CellKind::ckGiven; });
}

Filling givensOnBoard(const Board& board) {
    return Puzzle::ofBoard(board).givens();
}

}  // namespace vakkoor
