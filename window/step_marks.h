// SPDX-License-Identifier: GPL-3.0-or-later
// The marks that an analysis step or a tip drew over the cells, each kept until its cell is
// painted again: what the board shows beyond the cells themselves, for a screen reader and for
// drawing them again where the pointer's frame crossed them.
#ifndef VAKKOOR_WINDOW_STEP_MARKS_H
#define VAKKOOR_WINDOW_STEP_MARKS_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "hint.h"

namespace vakkoor {

class StepMarksShown {
  public:
    // A mark drawn twice is kept once.
    void add(const StepMark& mark) {
        std::vector<StepMark>& onCell = marks_[mark.nr];
        if (std::find(onCell.begin(), onCell.end(), mark) == onCell.end()) {
            onCell.push_back(mark);
        }
    }
    void clear(std::uint8_t nr) { marks_[nr].clear(); }
    // In the order they were drawn.
    const std::vector<StepMark>& on(std::uint8_t nr) const { return marks_[nr]; }

  private:
    std::array<std::vector<StepMark>, 82> marks_;  // entries 1..81
};

}  // namespace vakkoor

#endif
