// SPDX-License-Identifier: GPL-3.0-or-later
// The first filling of a board's open cells in cell and digit order, found by a search that
// prunes with propagation but never changes which filling comes first.
#ifndef VAKKOOR_GAME_FILL_SEARCH_H
#define VAKKOOR_GAME_FILL_SEARCH_H

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "bits.h"
#include "filling.h"

namespace vakkoor {

struct FillProblem {
    // The digits standing on the board; open cells must avoid those of their row, column and
    // group. They are never tested against each other. Entries of open cells are ignored.
    Filling placed{};
    // The cells to fill, each with a digit 1..9 that no other open cell of its units holds.
    std::array<bool, 81> open{};
    // Per open cell, the digits it may not take.
    std::array<Mask, 81> barred{};
    // When not empty, the digits of boundCells (open cells in ascending order) must read
    // lexicographically greater than boundDigits.
    std::vector<std::uint8_t> boundCells;
    std::vector<std::uint8_t> boundDigits;
};

// The filling that comes first when the open cells are read in ascending order, or none.
// Placed cells keep their digits in the result.
std::optional<Filling> firstFilling(const FillProblem& problem);

struct FirstFilling {
    std::optional<Filling> filling;  // as firstFilling gives it
    bool alone = false;              // true when the problem has no other filling
    std::optional<Filling> next;     // the filling after it in order, when the search met it
};

// The first filling and whether it is the only one, at the cost of the first alone: the search
// counts up to two fillings in any order before it looks for the first in order, or on a board
// of few givens walks in order to the first two.
FirstFilling firstFillingAndWhetherAlone(const FillProblem& problem);

}  // namespace vakkoor

#endif
