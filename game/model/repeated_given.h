// SPDX-License-Identifier: GPL-3.0-or-later
// Two equal givens in one row, column or group: a puzzle that cannot be solved, named so that
// the player finds the typing error.
#ifndef VAKKOOR_GAME_REPEATED_GIVEN_H
#define VAKKOOR_GAME_REPEATED_GIVEN_H

#include <cstdint>
#include <optional>
#include <string>

#include "filling.h"

namespace vakkoor {

struct RepeatedGiven {
    enum class Unit : std::uint8_t { row, column, group };
    std::uint8_t digit;
    Unit unit;
    std::uint8_t unitNr;  // 1 to 9
    std::uint8_t first;   // the two cells, by cell number, first the lower
    std::uint8_t second;
};

// The first digit that stands twice in a unit among givens (0 an empty cell): the rows first,
// then the columns, then the groups, each from 1; in a unit the two lowest cells.
std::optional<RepeatedGiven> firstRepeatedGiven(const Filling& givens);

// "twee keer een 5 in rij 3, kolom 2 en kolom 7"; in a column the rows, in a group both.
std::string repeatedGivenText(const RepeatedGiven& repeated);

}  // namespace vakkoor

#endif
