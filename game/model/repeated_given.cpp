// SPDX-License-Identifier: GPL-3.0-or-later
#include "repeated_given.h"

#include "board.h"

namespace vakkoor {

namespace {

// The k-th cell, 1 to 9, of unit n of the kind.
std::uint8_t unitCell(RepeatedGiven::Unit unit, std::uint8_t n, std::uint8_t k) {
    switch (unit) {
        case RepeatedGiven::Unit::row:
            return rowCell(n, k);
        case RepeatedGiven::Unit::column:
            return colCell(n, k);
        case RepeatedGiven::Unit::group:
            break;
    }
    return cellNr(groupCellX(n, k), groupCellY(n, k));
}

// Where a cell lies within a unit of the kind: its column in a row, its row in a column, both in
// a group.
std::string placeIn(RepeatedGiven::Unit unit, std::uint8_t nr) {
    const CellXY xy = cellXY(nr);
    const std::string row = "rij " + std::to_string(xy.y);
    const std::string column = "kolom " + std::to_string(xy.x);
    switch (unit) {
        case RepeatedGiven::Unit::row:
            return column;
        case RepeatedGiven::Unit::column:
            return row;
        case RepeatedGiven::Unit::group:
            break;
    }
    return row + " " + column;
}

}  // namespace

std::optional<RepeatedGiven> firstRepeatedGiven(const Filling& givens) {
    for (const auto unit :
         {RepeatedGiven::Unit::row, RepeatedGiven::Unit::column, RepeatedGiven::Unit::group}) {
        for (std::uint8_t n = 1; n <= 9; ++n) {
            // The cell where each digit was first seen in the unit.
            std::uint8_t seenAt[10] = {};
            for (std::uint8_t k = 1; k <= 9; ++k) {
                const std::uint8_t nr = unitCell(unit, n, k);
                const std::uint8_t d = givens[nr - 1];
                if (d == 0) {
                    continue;
                }
                if (seenAt[d] != 0) {
                    return RepeatedGiven{d, unit, n, seenAt[d], nr};
                }
                seenAt[d] = nr;
            }
        }
    }
    return std::nullopt;
}

std::string repeatedGivenText(const RepeatedGiven& repeated) {
    const char* const unitName[] = {"rij", "kolom", "groep"};
    return "twee keer een " + std::to_string(repeated.digit) + " in " +
           unitName[static_cast<int>(repeated.unit)] + " " + std::to_string(repeated.unitNr) +
           ", " + placeIn(repeated.unit, repeated.first) + " en " +
           placeIn(repeated.unit, repeated.second);
}

}  // namespace vakkoor
