// SPDX-License-Identifier: GPL-3.0-or-later
// A step of the analysis told to a player in plain Dutch, in the order a tip gives it: where to
// look, then what the rule says there and on which cells it rests.
#ifndef VAKKOOR_GAME_TIP_TEXT_H
#define VAKKOOR_GAME_TIP_TEXT_H

#include <cstdint>
#include <string>
#include <vector>

#include "analysis_step.h"

namespace vakkoor {

// What a tip points at first: a unit 1..27, or else a single cell 1..81.
struct TipFocus {
    std::uint8_t unit;
    std::uint8_t cell;
};
TipFocus tipFocus(const AnalysisStep& step);
// "rij 4", or of a cell "rij 4, kolom 5".
std::string tipFocusName(const TipFocus& focus);

// "tip: kijk naar rij 4", or of a cell "tip: kijk naar rij 4, kolom 5".
std::string tipWhere(const AnalysisStep& step);
// The rule as it applies here, e.g. "tip: in rij 4 kan de 5 alleen nog in kolom 5".
std::string tipWhat(const AnalysisStep& step);
// The cells the step rests on, in board order: a subset's cells, the cells where a line crosses
// the group, the probed cell and the cell it left without options.
std::vector<std::uint8_t> tipCells(const AnalysisStep& step);

}  // namespace vakkoor

#endif
