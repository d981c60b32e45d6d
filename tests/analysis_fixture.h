// SPDX-License-Identifier: GPL-3.0-or-later
// The clean start of every analysis test: an empty board with every option, the analysis at
// rest and a recording screen in place.
#ifndef VAKKOOR_TESTS_ANALYSIS_FIXTURE_H
#define VAKKOOR_TESTS_ANALYSIS_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "game_unit.h"
#include "puzzles.h"
#include "recording_screen.h"

namespace vakkoor::testing {

inline void setOptions(std::uint8_t x, std::uint8_t y, const std::string& digits) {
    board[x][y].options = maskOf(digits);
}

inline std::string optionsAt(std::uint8_t x, std::uint8_t y) {
    return optionDigits(board[x][y].options);
}

// The options of all 81 cells, to compare whole boards.
inline std::string allOptionsText() {
    std::string text;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        text += optionDigits(cellAtNr(nr).options) + "|";
    }
    return text;
}

// The window's analysis of a puzzle line from its fresh options, with the space bar at every
// wait; screen keeps what it showed, and the screen before it is put back.
inline void analyseLine(const std::string& puzzle, RecordingScreen& screen) {
    AnalysisScreen* const previous = analysisScreen;
    analysisScreen = &screen;
    loadLine(puzzle);
    resetAnalysisState();
    startAnalysis();
    analysisScreen = previous;
}

class AnalysisTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clearBoard();
        solutionCount = 0;
        resetAnalysisState();
        analysisScreen = &screen;
    }
    void TearDown() override { analysisScreen = nullptr; }

    Analysis& analysis = boardAnalysis;
    RecordingScreen screen;
};

}  // namespace vakkoor::testing

#endif
