// SPDX-License-Identifier: GPL-3.0-or-later
// The clean start of every analysis test: an empty board with every option, an analysis of its
// own at rest and a recording screen in place.
#ifndef VAKKOOR_TESTS_ANALYSIS_FIXTURE_H
#define VAKKOOR_TESTS_ANALYSIS_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "game_unit.h"
#include "puzzles.h"
#include "recording_screen.h"

namespace vakkoor::testing {

// A board with the givens of a puzzle line and their fresh options.
inline Board boardWithGivens(const std::string& line) {
    Game game;
    game.loadPuzzle(Puzzle::ofGivens(fillingOfLine(line)), {});
    return game.board();
}

// The options of all 81 cells, to compare whole boards.
inline std::string allOptionsText(const Board& cells) {
    std::string text;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        text += optionDigits(cells.at(nr).options) + "|";
    }
    return text;
}

// An analysis of a puzzle line from its fresh options, with the space bar at every wait;
// screen keeps what it showed. Returns the board as the analysis left it.
inline Board analyseLine(const std::string& puzzle, RecordingScreen& screen) {
    Board cells = boardWithGivens(puzzle);
    Analysis analysis(cells);
    screen.follow(analysis);
    return cells;
}

class AnalysisTest : public ::testing::Test {
  protected:
    AnalysisTest() { board.clear(); }

    void loadLine(const std::string& line) { board = boardWithGivens(line); }
    void startAnalysis() { screen.follow(analysis); }
    // A rule's answer: when it found a step, the step is shown as a run shows it.
    bool shown(bool found) {
        if (found) {
            screen.showFoundStep(analysis);
        }
        return found;
    }
    TCell& cellAtNr(std::uint8_t nr) { return board.at(nr); }
    void setOptions(std::uint8_t x, std::uint8_t y, const std::string& digits) {
        board[x][y].options = maskOf(digits);
    }
    std::string optionsAt(std::uint8_t x, std::uint8_t y) const {
        return optionDigits(board[x][y].options);
    }
    std::string allOptionsText() const { return testing::allOptionsText(board); }

    Board board{};
    RecordingScreen screen;
    Analysis analysis{board};
};

}  // namespace vakkoor::testing

#endif
