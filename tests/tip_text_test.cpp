// SPDX-License-Identifier: GPL-3.0-or-later
// A tip's plain sentences, each from the step that comes first on a board of a real puzzle: the
// analysis of the puzzle from its givens reaches that board after `stepsBefore` steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "tip_text.h"

namespace vakkoor::testing {
namespace {

// The step the analysis of a board shows after it took `stepsBefore` steps, or else none.
std::optional<AnalysisStep> stepAfter(Board board, std::size_t stepsBefore) {
    Analysis analysis(board);
    Generator<AnalysisFrame> frames = analysis.frames();
    std::size_t found = 0;
    while (const AnalysisFrame* frame = frames.next()) {
        if (frame->kind == AnalysisFrame::Kind::stepFound && found++ == stepsBefore) {
            return *frame->step;
        }
    }
    return std::nullopt;
}

struct TipCase {
    const char* name;
    const char* collection;
    std::size_t line;
    std::size_t stepsBefore;
    const char* where;
    const char* what;
    std::vector<std::uint8_t> cells;
};

void PrintTo(const TipCase& c, std::ostream* out) {
    *out << c.name;
}

class TipTextTest : public ::testing::TestWithParam<TipCase> {};

TEST_P(TipTextTest, SaysWhereWhatAndOnWhichCells) {
    const TipCase& c = GetParam();
    const std::optional<AnalysisStep> step =
        stepAfter(boardWithGivens(readCollection(c.collection).at(c.line)), c.stepsBefore);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(tipWhere(*step), c.where) << stepText(*step);
    EXPECT_EQ(tipWhat(*step), c.what) << stepText(*step);
    EXPECT_EQ(tipCells(*step), c.cells) << stepText(*step);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfStep, TipTextTest,
    ::testing::Values(
        TipCase{"single option",
                "norvig_easy50.txt",
                0,
                5,
                "tip: kijk naar rij 5, kolom 6",
                "tip: in dit veld kan alleen nog de 4",
                {42}},
        TipCase{"only place in a row",
                "norvig_easy50.txt",
                0,
                0,
                "tip: kijk naar rij 1",
                "tip: in rij 1 kan de 1 alleen nog in kolom 6",
                {6}},
        TipCase{"naked pair",
                "norvig_easy50.txt",
                5,
                24,
                "tip: kijk naar rij 5",
                "tip: in rij 5 hebben twee velden samen alleen de opties 4 en 7, dus die kunnen "
                "elders in rij 5 niet",
                {43, 45}},
        TipCase{"naked triple",
                "norvig_easy50.txt",
                47,
                46,
                "tip: kijk naar rij 3",
                "tip: in rij 3 hebben drie velden samen alleen de opties 4, 5 en 7, dus die "
                "kunnen elders in rij 3 niet",
                {19, 25, 27}},
        TipCase{"naked quad",
                "magictour_top1465.txt",
                218,
                13,
                "tip: kijk naar rij 9",
                "tip: in rij 9 hebben vier velden samen alleen de opties 3, 5, 6 en 8, dus die "
                "kunnen elders in rij 9 niet",
                {73, 79, 80, 81}},
        TipCase{"hidden pair",
                "norvig_easy50.txt",
                5,
                23,
                "tip: kijk naar groep 6",
                "tip: in groep 6 kunnen de 4 en 7 alleen nog in twee velden, dus houden die "
                "velden alleen de opties 4 en 7",
                {43, 45}},
        TipCase{"hidden triple",
                "norvig_easy50.txt",
                41,
                26,
                "tip: kijk naar groep 1",
                "tip: in groep 1 kunnen de 4, 5 en 7 alleen nog in drie velden, dus houden die "
                "velden alleen de opties 4, 5 en 7",
                {3, 19, 20}},
        TipCase{"hidden quad",
                "norvig_top95.txt",
                43,
                4,
                "tip: kijk naar groep 8",
                "tip: in groep 8 kunnen de 1, 3, 4 en 7 alleen nog in vier velden, dus houden "
                "die velden alleen de opties 1, 3, 4 en 7",
                {67, 68, 76, 77}},
        TipCase{"row triple, the row holds the digit to the group",
                "norvig_easy50.txt",
                6,
                20,
                "tip: kijk naar rij 2",
                "tip: in rij 2 staat de 3 alleen in groep 3, dus kan de 3 elders in groep 3 niet",
                {16, 17, 18}},
        TipCase{"row triple, the group holds digits to the row",
                "norvig_easy50.txt",
                5,
                25,
                "tip: kijk naar rij 1",
                "tip: in groep 3 staan de 4 en 5 alleen in rij 1, dus kunnen de 4 en 5 elders in "
                "rij 1 niet",
                {7, 8, 9}},
        TipCase{"row triple, both ways",
                "norvig_top95.txt",
                31,
                8,
                "tip: kijk naar rij 1",
                "tip: in rij 1 staat de 3 alleen in groep 1, dus kan de 3 elders in groep 1 "
                "niet; en in groep 1 staat de 6 alleen in rij 1, dus kan de 6 elders in rij 1 "
                "niet",
                {1, 2, 3}},
        TipCase{"column triple, the column holds the digit to the group",
                "norvig_easy50.txt",
                6,
                22,
                "tip: kijk naar kolom 6",
                "tip: in kolom 6 staat de 3 alleen in groep 8, dus kan de 3 elders in groep 8 "
                "niet",
                {60, 69, 78}},
        TipCase{"column triple, the group holds the digit to the column",
                "norvig_easy50.txt",
                6,
                21,
                "tip: kijk naar kolom 5",
                "tip: in groep 5 staat de 7 alleen in kolom 5, dus kan de 7 elders in kolom 5 "
                "niet",
                {32, 41, 50}},
        TipCase{"the probe",
                "norvig_easy50.txt",
                6,
                29,
                "tip: kijk naar rij 1, kolom 1",
                "tip: als in kolom 1 rij 1 een 7 staat, houdt kolom 4 rij 8 geen optie over; dus "
                "staat daar geen 7",
                {1, 67}},
        TipCase{"the probe's second pass",
                "magictour_top1465.txt",
                1,
                24,
                "tip: kijk naar rij 1, kolom 2",
                "tip: als in kolom 2 rij 1 een 6 staat, houdt kolom 3 rij 9 geen optie over; dus "
                "staat daar geen 6",
                {2, 75}}));

// A player who took out every option of a free cell left row 1 without a way to be completed.
TEST(TipTextTest, MissingOptionsPointAtTheUnitThatCannotBeCompleted) {
    Board board = boardWithGivens(readCollection("norvig_easy50.txt").front());
    board.at(1).options = 0;
    const std::optional<AnalysisStep> step = stepAfter(board, 0);
    ASSERT_TRUE(step.has_value());
    ASSERT_EQ(step->rule, StepRule::missingOptions) << stepText(*step);
    EXPECT_EQ(tipWhere(*step), "tip: kijk naar rij 1");
    EXPECT_EQ(tipWhat(*step),
              "tip: in rij 1 krijgen niet alle cijfers nog een plaats: er ontbreken opties");
    EXPECT_EQ(tipCells(*step), std::vector<std::uint8_t>{1});
}

}  // namespace
}  // namespace vakkoor::testing
