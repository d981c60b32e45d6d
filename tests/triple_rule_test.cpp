// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis_fixture.h"

namespace vakkoor::testing {
namespace {

using A = UserAction;
// Ends the message of a step, and is the whole message of the second wait.
const std::string trailer = "    verder: <spatiebalk>; stop:<escape>";

// Column x and row y, both from 1; the cell numbers in the marks are (y - 1) * 9 + x, so x = 1, y
// = 4 is cell 28.
struct CellOptions {
    std::uint8_t x;
    std::uint8_t y;
    std::string digits;
};

struct TripleCase {
    const char* name;
    std::vector<CellOptions> before;  // on a board where every cell has every option
    std::function<bool(TripleRule&)> call;
    std::string message;
    std::vector<std::string> marks;
    std::vector<CellOptions> after;  // every other cell keeps its options
};

// Keeps the order of cells, which matters because the marks are compared as a sequence.
std::vector<std::string> crosses(const std::vector<int>& cells, int d) {
    std::vector<std::string> marks;
    for (int nr : cells) {
        marks.push_back("cross " + std::to_string(nr) + " " + std::to_string(d));
    }
    return marks;
}

// The left list is taken by value and extended, so the operands themselves stay unchanged and the
// marks follow in the order written.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<CellOptions> cellsWith(const std::vector<std::pair<int, int>>& xy,
                                   const std::string& digits) {
    std::vector<CellOptions> cells;
    for (const auto& [x, y] : xy) {
        cells.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), digits});
    }
    return cells;
}

std::vector<CellOptions> operator+(std::vector<CellOptions> a, const std::vector<CellOptions>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Row 4 without its middle triple, cells 31 to 33; group5Rest is the same triple's group without
// it. The rule compares such a pair of rests.
const std::vector<std::pair<int, int>> row4Rest = {{1, 4}, {2, 4}, {3, 4}, {7, 4}, {8, 4}, {9, 4}};
const std::vector<std::pair<int, int>> group5Rest = {{4, 5}, {5, 5}, {6, 5},
                                                     {4, 6}, {5, 6}, {6, 6}};
// Column 7 without its lowest triple, cells 61, 70 and 79; the next list holds the other six cells
// of that triple's group.
const std::vector<std::pair<int, int>> column7Rest = {{7, 1}, {7, 2}, {7, 3},
                                                      {7, 4}, {7, 5}, {7, 6}};
const std::vector<std::pair<int, int>> group9RestOfColumn7 = {{8, 7}, {8, 8}, {8, 9},
                                                              {9, 7}, {9, 8}, {9, 9}};
const std::vector<std::pair<int, int>> row9Rest = {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}};
const std::vector<std::pair<int, int>> group9RestOfRow9 = {{7, 7}, {8, 7}, {9, 7},
                                                           {7, 8}, {8, 8}, {9, 8}};
const std::vector<std::pair<int, int>> group1RestOfColumn1 = {{2, 1}, {2, 2}, {2, 3},
                                                              {3, 1}, {3, 2}, {3, 3}};
const std::vector<std::pair<int, int>> column1Rest = {{1, 4}, {1, 5}, {1, 6},
                                                      {1, 7}, {1, 8}, {1, 9}};

// rowTriple() takes the triple first and then the row, colTriple() the column first and then the
// triple. A digit missing from one rest must stand in the triple, so it is crossed out in the
// other rest. In the second case the column's rest lacks 3 and 9 and the group's rest lacks 9:
// both digits are framed, but only 3 has anything to cross out. In the third case the row's rest
// lacks 5 and the group's rest lacks 2, so each loses the other's missing digit and both end as
// "1346789".
std::vector<TripleCase> tripleCases() {
    return {
        {"the group's 7 is confined to the triple: crossed out in the rest of the row",
         cellsWith(group5Rest, "12345689"), [](TripleRule& rule) { return rule.rowTriple(2, 4); },
         "rij[4] drietal[2]" + trailer,
         crosses({28, 29, 30}, 7) +
             std::vector<std::string>{"frame 31 7 00d000", "frame 32 7 00d000",
                                      "frame 33 7 00d000"} +
             crosses({34, 35, 36}, 7),
         cellsWith(row4Rest, "12345689") + cellsWith({{4, 4}, {5, 4}, {6, 4}}, "123456789")},
        {"the column's 3 is confined to the triple, 9 is in neither rest",
         cellsWith(column7Rest, "1245678") + cellsWith(group9RestOfColumn7, "12345678"),
         [](TripleRule& rule) { return rule.colTriple(7, 3); }, "kolom[7] drietal[3]" + trailer,
         std::vector<std::string>{"frame 61 3 00d000", "frame 61 9 00d000", "frame 70 3 00d000",
                                  "frame 70 9 00d000", "frame 79 3 00d000", "frame 79 9 00d000"} +
             crosses({62, 71, 80, 63, 72, 81}, 3),
         cellsWith(group9RestOfColumn7, "1245678") + cellsWith(column7Rest, "1245678")},
        {"both directions at once, bottom-right triple of row 9",
         cellsWith(row9Rest, "12346789") + cellsWith(group9RestOfRow9, "13456789"),
         [](TripleRule& rule) { return rule.rowTriple(3, 9); }, "rij[9] drietal[3]" + trailer,
         crosses({73, 74, 75, 76, 77, 78}, 2) +
             std::vector<std::string>{"frame 79 2 00d000", "frame 79 5 00d000", "frame 80 2 00d000",
                                      "frame 80 5 00d000", "frame 81 2 00d000",
                                      "frame 81 5 00d000"} +
             crosses({61, 62, 63, 70, 71, 72}, 5),
         cellsWith(row9Rest, "1346789") + cellsWith(group9RestOfRow9, "1346789") +
             cellsWith({{7, 9}, {8, 9}, {9, 9}}, "123456789")},
        {"top-left triple of column 1", cellsWith(group1RestOfColumn1, "12345679"),
         [](TripleRule& rule) { return rule.colTriple(1, 1); }, "kolom[1] drietal[1]" + trailer,
         std::vector<std::string>{"frame 1 8 00d000", "frame 10 8 00d000", "frame 19 8 00d000"} +
             crosses({28, 37, 46, 55, 64, 73}, 8),
         cellsWith(column1Rest, "12345679")},
    };
}

// GoogleTest calls this to print a parameter, so a failing case is reported by its name.
void PrintTo(const TripleCase& c, std::ostream* out) {
    *out << c.name;
}

class TripleCaseTest : public AnalysisTest, public ::testing::WithParamInterface<TripleCase> {};

TEST_P(TripleCaseTest, ShowsAndRemovesWhatOnlyOneRestAllows) {
    const TripleCase& c = GetParam();
    for (const CellOptions& cell : c.before + c.after) {
        setOptions(cell.x, cell.y, cell.digits);
    }
    const std::string expected = allOptionsText();
    board.clear();
    for (const CellOptions& cell : c.before) {
        setOptions(cell.x, cell.y, cell.digits);
    }
    ASSERT_TRUE(shown(c.call(analysis.triples)));
    EXPECT_EQ(screen.waits, (std::vector<std::string>{c.message, trailer}));
    EXPECT_EQ(screen.marksBeforeWait(0), c.marks);
    EXPECT_TRUE(screen.marksBeforeWait(1).empty());
    EXPECT_EQ(allOptionsText(), expected);
}

INSTANTIATE_TEST_SUITE_P(Triples, TripleCaseTest, ::testing::ValuesIn(tripleCases()));

// Puts a filled cell inside the triple, once as a given and once as the player's digit.
class FixedDigitInTripleTest : public AnalysisTest,
                               public ::testing::WithParamInterface<CellKind> {};

TEST_P(FixedDigitInTripleTest, IsNeverFramed) {
    for (const auto& [x, y] : group5Rest) {
        setOptions(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), "12345689");
    }
    board[5][4] = TCell{GetParam(), 7, digitMask(7)};
    ASSERT_TRUE(shown(analysis.triples.rowTriple(2, 4)));
    const std::vector<std::string> marks = screen.marksBeforeWait(0);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "frame 32 7 00d000"), 0);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "frame 31 7 00d000"), 1);
    EXPECT_EQ(optionsAt(5, 4), "7");
}

INSTANTIATE_TEST_SUITE_P(GivenOrPlayer, FixedDigitInTripleTest,
                         ::testing::Values(CellKind::ckGiven, CellKind::ckPlayer));

using TripleRuleTest = AnalysisTest;

TEST_F(TripleRuleTest, EqualRestsGiveNothing) {
    for (std::uint8_t line = 1; line <= 9; ++line) {
        for (std::uint8_t t = 1; t <= 3; ++t) {
            EXPECT_FALSE(shown(analysis.triples.rowTriple(t, line)));
            EXPECT_FALSE(shown(analysis.triples.colTriple(line, t)));
        }
    }
    // A digit that only the triple allows leaves both rests equal.
    for (const CellOptions& cell :
         cellsWith(row4Rest, "1234568") + cellsWith(group5Rest, "1234568")) {
        setOptions(cell.x, cell.y, cell.digits);
    }
    EXPECT_FALSE(shown(analysis.triples.rowTriple(2, 4)));
    EXPECT_TRUE(screen.log.empty());
    EXPECT_EQ(optionsAt(1, 4), "1234568");
}

TEST_F(TripleRuleTest, HaltInTheFirstWaitStillAppliesTheStep) {
    for (const auto& [x, y] : group5Rest) {
        setOptions(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), "12345689");
    }
    screen.script = {A::escape, A::nothing};
    EXPECT_TRUE(shown(analysis.triples.rowTriple(2, 4)));
    EXPECT_EQ(optionsAt(1, 4), "12345689");
    EXPECT_EQ(screen.cycles, (std::vector<bool>{false, false}));
    EXPECT_EQ(screen.log.back(), "wait " + trailer);
}

}  // namespace
}  // namespace vakkoor::testing
