// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "analysis_units.h"
#include "puzzle_random.h"

namespace vakkoor::testing {
namespace {

using A = UserAction;
const std::string trailer = "    verder: <spatiebalk>; stop:<escape>";

// The probe's reduction of a unit given by the options of its positions 1..9; true when it
// removed something.
bool reduceUnit(Mask unit[10], std::uint8_t k) {
    Mask places[10] = {};
    for (std::uint8_t p = 1; p <= 9; ++p) {
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if (unit[p] & digitMask(d)) {
                places[d] |= digitMask(p);
            }
        }
    }
    if (reducePlaces(places, k) == Reduction::none) {
        return false;
    }
    for (std::uint8_t p = 1; p <= 9; ++p) {
        unit[p] = 0;
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if (places[d] & digitMask(p)) {
                unit[p] |= digitMask(d);
            }
        }
    }
    return true;
}

std::vector<std::string> unitDigits(const Mask unit[10]) {
    std::vector<std::string> digits;
    for (std::uint8_t p = 1; p <= 9; ++p) {
        digits.push_back(optionDigits(unit[p]));
    }
    return digits;
}

TEST(ReduceUnitTest, AppliesBothTestsToEveryCombinationAndSeesEarlierRemovals) {
    struct Case {
        const char* name;
        std::uint8_t k;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    const std::string all = "123456789";
    const std::vector<Case> cases = {
        {"a single, then the single it leaves",
         1,
         {"1", "12", all, all, all, all, all, all, all},
         {"1", "2", "3456789", "3456789", "3456789", "3456789", "3456789", "3456789", "3456789"}},
        {"the only cell for a digit",
         1,
         {"12345678", "12345678", "12345678", "12345678", "12345678", "12345678", "12345678",
          "12345678", all},
         {"12345678", "12345678", "12345678", "12345678", "12345678", "12345678", "12345678",
          "12345678", "9"}},
        {"a pair",
         2,
         {"45", all, "45", all, all, all, all, all, all},
         {"45", "1236789", "45", "1236789", "1236789", "1236789", "1236789", "1236789", "1236789"}},
    };
    for (const Case& c : cases) {
        Mask unit[10] = {};
        for (std::uint8_t p = 1; p <= 9; ++p) {
            unit[p] = maskOf(c.before[p - 1]);
        }
        EXPECT_TRUE(reduceUnit(unit, c.k)) << c.name;
        EXPECT_EQ(unitDigits(unit), c.after) << c.name;
        EXPECT_FALSE(reduceUnit(unit, c.k)) << c.name << ": a second reduction finds nothing";
        EXPECT_EQ(unitDigits(unit), c.after) << c.name;
    }
}

// The combinations of size k as advanceCombination enumerates them.
std::vector<Mask> enumeration(std::uint8_t k) {
    std::vector<Mask> combinations;
    Mask combination = firstCombinationOf(k);
    do {
        combinations.push_back(combination);
    } while (advanceCombination(combination, k));
    return combinations;
}

// The subset tests of size k tried on every combination in enumeration order, each on the
// options that the earlier ones left: what reduceUnit must compute, position by position.
bool reduceByDefinition(Mask unit[10], std::uint8_t k) {
    bool removed = false;
    for (const Mask combination : enumeration(k)) {
        Mask in = 0;
        Mask out = 0;
        for (std::uint8_t p = 1; p <= 9; ++p) {
            (combination & digitMask(p) ? in : out) |= unit[p];
        }
        const bool naked = optionCount(in) == k;
        const bool hidden = optionCount(out) == 9 - k;
        if ((in & out) == 0 || (!naked && !hidden)) {
            continue;
        }
        for (std::uint8_t p = 1; p <= 9; ++p) {
            const bool inside = combination & digitMask(p);
            const Mask taken = inside ? (hidden ? out : 0) : (naked ? in : 0);
            removed = removed || (unit[p] & taken) != 0;
            unit[p] &= static_cast<Mask>(~taken);
        }
    }
    return removed;
}

TEST(ReduceUnitTest, AgreesWithTheDefinitionOnRandomUnits) {
    PuzzleRandom random(20240611);
    // From nearly empty units, full of contradictions, to nearly full ones.
    const std::vector<int> percentages = {15, 30, 45, 60, 75, 90};
    for (int round = 0; round < 20000; ++round) {
        const int percent = percentages[round % percentages.size()];
        Mask unit[10] = {};
        for (std::uint8_t p = 1; p <= 9; ++p) {
            for (std::uint8_t d = 1; d <= 9; ++d) {
                if (static_cast<int>(random.below(100)) < percent) {
                    unit[p] |= digitMask(d);
                }
            }
        }
        for (std::uint8_t k = 1; k <= 4; ++k) {
            Mask reduced[10];
            std::copy(unit, unit + 10, reduced);
            Mask expected[10];
            std::copy(unit, unit + 10, expected);
            const bool removed = reduceByDefinition(expected, k);
            ASSERT_EQ(reduceUnit(reduced, k), removed) << "round " << round << " size " << int(k);
            ASSERT_EQ(std::vector<Mask>(reduced + 1, reduced + 10),
                      std::vector<Mask>(expected + 1, expected + 10))
                << "round " << round << " size " << int(k);
        }
    }
}

using ProbeTest = AnalysisTest;

TEST_F(ProbeTest, TrialPlaceClearsTheDigitFromRowColumnAndGroup) {
    analysis.probe.copyToProbe();
    analysis.probe.trialPlace(5, 5, digitMask(3));
    int without = 0;
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            const bool seen = x == 5 || y == 5 || (x >= 4 && x <= 6 && y >= 4 && y <= 6);
            const Mask expected = seen ? maskOf("12456789") : allOptions;
            EXPECT_EQ(analysis.probe.probeGrid[x][y], expected) << int(x) << "," << int(y);
            without += seen;
        }
    }
    EXPECT_EQ(without, 21);
}

TEST_F(ProbeTest, BoardWithoutChoicesGivesNothing) {
    loadLine("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    EXPECT_FALSE(shown(analysis.probe.probeStep()));
    setOptions(3, 3, "");
    EXPECT_FALSE(shown(analysis.probe.probeStep()));
    EXPECT_TRUE(screen.log.empty());
}

// The probe by definition, on options by cell number: every unit reduced each time, none
// skipped for having nothing left to give.

// Reduces the units first..first+8 in turn; true when one changed. Ends after a unit left
// with a cell without options, and emptyCell is the last such cell of it.
bool sweepByDefinition(Mask options[82], std::uint8_t first, std::uint8_t k,
                       std::uint8_t& emptyCell) {
    bool changed = false;
    for (std::uint8_t u = first; u < first + 9 && emptyCell == 0; ++u) {
        Mask unit[10] = {};
        for (std::uint8_t i = 1; i <= 9; ++i) {
            unit[i] = options[memberCell(u, i)];
        }
        if (!reduceByDefinition(unit, k)) {
            continue;
        }
        changed = true;
        for (std::uint8_t i = 1; i <= 9; ++i) {
            options[memberCell(u, i)] = unit[i];
            if (unit[i] == 0) {
                emptyCell = memberCell(u, i);
            }
        }
    }
    return changed || emptyCell != 0;
}

// Places d in cell nr and reduces with subsets of size k, rows before columns before groups,
// until nothing changes; the cell left without options, or 0.
std::uint8_t trialByDefinition(Mask options[82], std::uint8_t nr, std::uint8_t d, std::uint8_t k) {
    const CellXY c = cellXY(nr);
    for (const std::uint8_t u :
         {c.y, static_cast<std::uint8_t>(9 + c.x), static_cast<std::uint8_t>(18 + groupOf(nr))}) {
        for (std::uint8_t i = 1; i <= 9; ++i) {
            options[memberCell(u, i)] &= static_cast<Mask>(~digitMask(d));
        }
    }
    options[nr] = digitMask(d);
    std::uint8_t emptyCell = 0;
    bool changed = true;
    while (changed && emptyCell == 0) {
        changed = sweepByDefinition(options, 1, k, emptyCell) ||
                  sweepByDefinition(options, 10, k, emptyCell) ||
                  sweepByDefinition(options, 19, k, emptyCell);
    }
    return emptyCell;
}

// What the probe shows for its first failed trial, in its order: sizes 1 to 4, then the cells
// with more than one option, then their digits. Empty when no trial fails.
struct ProbeFinding {
    std::string message;
    std::vector<std::string> marks;
};

ProbeFinding probeByDefinition(const Board& board) {
    for (std::uint8_t k = 1; k <= 4; ++k) {
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            const Mask candidates = board.at(nr).options;
            if (optionCount(candidates) <= 1) {
                continue;
            }
            for (std::uint8_t d = 1; d <= 9; ++d) {
                Mask options[82] = {};
                for (std::uint8_t cell = 1; cell <= 81; ++cell) {
                    options[cell] = board.at(cell).options;
                }
                if (!(candidates & digitMask(d))) {
                    continue;
                }
                const std::uint8_t emptyCell = trialByDefinition(options, nr, d, k);
                if (emptyCell == 0) {
                    continue;
                }
                const CellXY c = cellXY(nr);
                ProbeFinding finding;
                finding.message = "kolom " + std::to_string(c.x) + " rij " + std::to_string(c.y) +
                                  " optie " + std::to_string(d) + " --> nul optie veld" + trailer;
                for (std::uint8_t cell = 1; cell <= 81; ++cell) {
                    const Mask removed = board.at(cell).options ^ options[cell];
                    for (std::uint8_t digit = 1; digit <= 9 && cell != nr; ++digit) {
                        if (removed & digitMask(digit)) {
                            finding.marks.push_back("cross " + std::to_string(cell) + " " +
                                                    std::to_string(digit));
                        }
                    }
                }
                finding.marks.push_back("red " + std::to_string(nr) + " " + std::to_string(d));
                finding.marks.push_back("frameCell " + std::to_string(emptyCell) + " ff0000");
                return finding;
            }
        }
    }
    return {};
}

TEST_F(ProbeTest, AgreesWithTheDefinitionAlongWholeAnalyses) {
    const std::vector<std::string> plb = readCollection("plb_hard20.txt");
    const std::vector<std::string> forum = readCollection("forum_hardest_1106.txt");
    // Puzzles with twenty and more probe steps, and two that end where the rules do.
    const std::vector<std::string> puzzles = {
        plb[13], forum[37], forum[62], readCollection("norvig_top95.txt")[68], forum[1], forum[3]};
    std::size_t stepsCompared = 0;
    for (const std::string& puzzle : puzzles) {
        screen = RecordingScreen();
        analysis.reset();
        loadLine(puzzle);
        // The probe by definition on the board as it is when each probe step is shown.
        std::vector<ProbeFinding> findings;
        screen.onStepShown = [this, &findings](const AnalysisStep& step) {
            if (step.rule == StepRule::probe) {
                findings.push_back(probeByDefinition(board));
            }
        };
        startAnalysis();

        std::size_t shown = 0;
        for (std::size_t i = 0; i < screen.waits.size(); ++i) {
            if (screen.waits[i].find("--> nul optie veld") == std::string::npos) {
                continue;
            }
            ASSERT_LT(shown, findings.size()) << puzzle;
            EXPECT_EQ(screen.waits[i], findings[shown].message) << puzzle;
            EXPECT_EQ(screen.marksBeforeWait(i), findings[shown].marks) << puzzle;
            ++shown;
        }
        EXPECT_EQ(shown, findings.size()) << puzzle;
        stepsCompared += shown;
        if (screen.waits.back() != "spel opgelost") {
            EXPECT_TRUE(probeByDefinition(board).message.empty()) << puzzle << ": the last probe";
        }
    }
    EXPECT_GE(stepsCompared, 100u);
}

// Cell 1 may hold 1 or 2; cells 2 to 4 of row 1 share the options 2 and 3. Placing 1 changes
// nothing, placing 2 leaves the three cells with 3 alone, and reducing row 1 then empties the
// last two of them.
void setThreeCellContradiction(Board& board) {
    board[1][1].options = maskOf("12");
    for (std::uint8_t x = 2; x <= 4; ++x) {
        board[x][1].options = maskOf("23");
    }
}

TEST_F(ProbeTest, ShowsTheFailedTrialAndRemovesOnlyItsDigit) {
    setThreeCellContradiction(board);
    const std::string before = allOptionsText();
    ASSERT_TRUE(shown(analysis.probe.probeStep()));

    std::vector<std::string> marks = {"cross 2 2", "cross 3 2", "cross 3 3", "cross 4 2",
                                      "cross 4 3"};
    for (int nr = 5; nr <= 9; ++nr) {
        marks.push_back("cross " + std::to_string(nr) + " 2");
        marks.push_back("cross " + std::to_string(nr) + " 3");
    }
    for (int nr : {10, 11, 12, 19, 20, 21, 28, 37, 46, 55, 64, 73}) {
        marks.push_back("cross " + std::to_string(nr) + " 2");
    }
    marks.push_back("red 1 2");
    marks.push_back("frameCell 4 ff0000");
    EXPECT_EQ(screen.marksBeforeWait(0), marks);
    EXPECT_EQ(screen.waits, (std::vector<std::string>{
                                "kolom 1 rij 1 optie 2 --> nul optie veld" + trailer, trailer}));
    EXPECT_TRUE(screen.marksBeforeWait(1).empty());
    EXPECT_EQ(screen.log.back(), "wait " + trailer);
    EXPECT_EQ(screen.log[screen.log.size() - 2], "board");

    EXPECT_EQ(optionsAt(1, 1), "1");
    setOptions(1, 1, "12");
    EXPECT_EQ(allOptionsText(), before);
}

TEST_F(ProbeTest, HaltInTheFirstWaitStillRemovesTheDigit) {
    setThreeCellContradiction(board);
    screen.script = {A::escape, A::nothing};
    EXPECT_TRUE(shown(analysis.probe.probeStep()));
    EXPECT_EQ(optionsAt(1, 1), "1");
    EXPECT_EQ(screen.cycles, (std::vector<bool>{false, false}));
}

TEST_F(ProbeTest, FirstFailedTrialInCellOrderIsShown) {
    // Three cells of row 5 share 2 and 3. Placing 2 in cell 4 takes it from column 4, and the
    // row then empties cell 42; that trial comes before any in row 5 itself.
    setOptions(3, 5, "129");
    for (std::uint8_t x = 4; x <= 6; ++x) {
        setOptions(x, 5, "23");
    }
    ASSERT_TRUE(shown(analysis.probe.probeStep()));
    EXPECT_EQ(screen.waits.front(), "kolom 4 rij 1 optie 2 --> nul optie veld" + trailer);
    const std::vector<std::string> marks = screen.marksBeforeWait(0);
    EXPECT_EQ(marks[marks.size() - 2], "red 4 2");
    EXPECT_EQ(marks.back(), "frameCell 42 ff0000");
    EXPECT_EQ(optionsAt(4, 1), "13456789");
    EXPECT_EQ(optionsAt(4, 5), "23");
}

}  // namespace
}  // namespace vakkoor::testing
