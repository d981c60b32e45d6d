// SPDX-License-Identifier: GPL-3.0-or-later
// Two equal givens in a unit are found, the first of them, and named by unit and cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles.h"
#include "repeated_given.h"

namespace vakkoor::testing {
namespace {

// An empty grid with the digits at the cells, given as (row, column, digit).
Filling givensAt(const std::vector<std::array<int, 3>>& placed) {
    Filling givens{};
    for (const auto& [row, column, digit] : placed) {
        givens[static_cast<std::size_t>((row - 1) * 9 + column - 1)] =
            static_cast<std::uint8_t>(digit);
    }
    return givens;
}

TEST(RepeatedGiven, TheFirstIsNamedByUnitAndCells) {
    const std::vector<std::pair<Filling, std::string>> cases = {
        {givensAt({{3, 7, 5}, {3, 2, 5}}), "twee keer een 5 in rij 3, kolom 2 en kolom 7"},
        {givensAt({{8, 5, 4}, {2, 5, 4}}), "twee keer een 4 in kolom 5, rij 2 en rij 8"},
        {givensAt({{1, 1, 9}, {3, 2, 9}}),
         "twee keer een 9 in groep 1, rij 1 kolom 1 en rij 3 kolom 2"},
        {givensAt({{9, 9, 1}, {7, 8, 1}}),
         "twee keer een 1 in groep 9, rij 7 kolom 8 en rij 9 kolom 9"},
        // Rows come before columns, and the lowest cells of a unit first.
        {givensAt({{5, 1, 2}, {6, 1, 2}, {9, 3, 7}, {9, 4, 7}, {9, 8, 7}}),
         "twee keer een 7 in rij 9, kolom 3 en kolom 4"},
    };
    for (const auto& [givens, text] : cases) {
        const std::optional<RepeatedGiven> repeated = firstRepeatedGiven(givens);
        ASSERT_TRUE(repeated.has_value()) << text;
        EXPECT_EQ(repeatedGivenText(*repeated), text);
    }
}

TEST(RepeatedGiven, NoneInAPuzzleOrASolution) {
    for (const std::string& line : readCollection("norvig_easy50.txt")) {
        EXPECT_FALSE(firstRepeatedGiven(fillingOfLine(line)).has_value()) << line;
    }
    EXPECT_FALSE(firstRepeatedGiven(givensAt({{1, 1, 3}, {2, 4, 3}, {4, 2, 3}})).has_value());
}

}  // namespace
}  // namespace vakkoor::testing
