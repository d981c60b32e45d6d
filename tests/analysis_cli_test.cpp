// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "cli.h"
#include "cli_run.h"

namespace vakkoor::testing {
namespace {

// Runs the tool's analyse command on given arguments and input text and checks its printed lines,
// error text and exit status. Helpers turn the nine option lines back into an 81-digit string and
// recognise the step messages that can precede the closing line. The first test compares the
// printed lines with the waits of the same analysis on a recording screen. The others check the
// layout of the options, the failures and a sample of the puzzle collections.
const std::string trailer = "    verder: <spatiebalk>; stop:<escape>";

struct AnalyseRun {
    int status;
    std::vector<std::string> lines;
    std::string err;
};

AnalyseRun runAnalyse(const std::vector<std::string>& args, const std::string& input = "") {
    const CliRun run = runTool(args, input);
    return {run.status, splitLines(run.out), run.err};
}

// The digits that the nine option lines of --options show, "0" where a cell is not decided.
std::string decidedDigits(const std::vector<std::string>& optionLines) {
    std::string digits;
    for (const std::string& line : optionLines) {
        std::istringstream cells(line);
        for (std::string cell; cells >> cell;) {
            // "-" is one character long too but stands for no option at all, so it is excluded by
            // name: "5 - 47" gives "500".
            digits += cell.size() == 1 && cell != "-" ? cell : "0";
        }
    }
    return digits;
}

std::string unitText(int u) {
    const char* const kinds[] = {"rij ", "kolom ", "groep "};
    // Units 1 to 9 are rows, 10 to 18 columns and 19 to 27 groups. For u = 12, 11 / 9 picks "kolom
    // " and 11 % 9 + 1 gives 3, so the text is "kolom 3:".
    return kinds[(u - 1) / 9] + std::to_string((u - 1) % 9 + 1) + ":";
}

// Every message that a wait can show, except the subset steps, whose positions vary.
std::set<std::string> fixedMessages() {
    // The leading space sets the text of a wait apart from the closing line "einde analyse", which
    // is not a wait.
    std::set<std::string> messages = {"spel opgelost", " einde analyse"};
    for (int u = 1; u <= 27; ++u) {
        // A missing-options text has no trailer, unlike the steps below.
        messages.insert("ontbrekende opties  " + unitText(u));
    }
    for (int line = 1; line <= 9; ++line) {
        for (int t = 1; t <= 3; ++t) {
            for (const char* kind : {"rij[", "kolom["}) {
                messages.insert(kind + std::to_string(line) + "] drietal[" + std::to_string(t) +
                                "]" + trailer);
            }
        }
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            for (int d = 1; d <= 9; ++d) {
                // The column comes before the row, and the loops give 9 * 9 * 9 = 729 texts.
                messages.insert("kolom " + std::to_string(x) + " rij " + std::to_string(y) +
                                " optie " + std::to_string(d) + " --> nul optie veld" + trailer);
            }
        }
    }
    return messages;
}

// "<unit>:  Velden[<ascending positions>]<suffix for one or eight positions><trailer>".
bool isSubsetMessage(const std::string& message) {
    // The match starts at the colon, so the first open + 1 characters are the unit name with its
    // colon. The searched text is ten characters long, which puts the first position at open + 10.
    const std::size_t open = message.find(":  Velden[");
    const std::size_t close = message.find(']');
    if (open == std::string::npos || close == std::string::npos) {
        return false;
    }
    bool knownUnit = false;
    for (int u = 1; u <= 27; ++u) {
        // The whole text up to the colon has to equal a unit name, so anything in front of the
        // name fails the match.
        knownUnit = knownUnit || message.substr(0, open + 1) == unitText(u);
    }
    std::string positions;
    // Digits and commas alternate, so steps of two land on the digits: in "2,7" the loop takes 2,
    // checks the comma and takes 7. An empty list leaves positions empty, which fails below.
    for (std::size_t i = open + 10; i < close; i += 2) {
        positions += message[i];
        if (i + 1 < close && message[i + 1] != ',') {
            return false;
        }
    }
    // adjacent_find looks for a neighbour pair whose left side is greater or equal, so "72" and
    // "22" both fail. As the order is strict, testing the first and last character bounds the ones
    // between.
    const bool ascending =
        !positions.empty() && positions.front() >= '1' && positions.back() <= '9' &&
        std::adjacent_find(positions.begin(), positions.end(), std::greater_equal<char>()) ==
            positions.end();
    // Eight positions mean that a digit is left with the one cell not listed; counts from two to
    // seven and nine get no suffix.
    const std::string suffix = positions.size() == 1   ? " (veld met 1 optie)"
                               : positions.size() == 8 ? " (enige veld voor optie)"
                                                       : "";
    return knownUnit && ascending && message.substr(close + 1) == suffix + trailer;
}

bool isAnalysisMessage(const std::string& message) {
    // Built on the first call and kept, because the collection test asks about every message of
    // every sampled run.
    static const std::set<std::string> fixed = fixedMessages();
    return fixed.count(message) == 1 || isSubsetMessage(message);
}

TEST(AnalyseCommandTest, PrintsWhatEveryWaitShowsButTheLoneTrailer) {
    const std::string puzzle = readCollection("norvig_top95.txt")[3];
    RecordingScreen screen;
    analyseLine(puzzle, screen);
    std::vector<std::string> expected;
    for (const std::string& message : screen.waits) {
        // After a step is applied, its second wait shows the trailer alone, which the command does
        // not print.
        if (message != trailer) {
            expected.push_back(message);
        }
    }
    // The closing line is the screen's final message and not one of its waits, so it has to be
    // added by hand.
    expected.push_back("einde analyse");

    const AnalyseRun run = runAnalyse({"analyse", "-"}, puzzle + "\n");
    EXPECT_EQ(run.status, exitOk);
    EXPECT_EQ(run.lines, expected);
    EXPECT_EQ(run.lines[run.lines.size() - 2], "spel opgelost");
}

TEST(AnalyseCommandTest, OptionsOfASolvedPuzzleAreItsSolution) {
    const std::string puzzle = readCollection("norvig_easy50.txt")[1];
    const AnalyseRun run = runAnalyse({"analyse", "--options", "-"}, puzzle);
    // One message at least, the closing line and nine option lines; this also makes the
    // subtractions from the end valid.
    ASSERT_GE(run.lines.size(), 11u);
    const std::vector<std::string> optionLines(run.lines.end() - 9, run.lines.end());
    EXPECT_EQ(run.lines[run.lines.size() - 10], "einde analyse");
    for (const std::string& line : optionLines) {
        EXPECT_EQ(line.size(), 17u) << line;  // nine single digits between single spaces
    }
    EXPECT_TRUE(isValidSolution(decidedDigits(optionLines)));
    // A valid grid could still belong to another puzzle, so the givens are compared as well.
    EXPECT_TRUE(keepsGivens(puzzle, decidedDigits(optionLines)));
}

TEST(AnalyseCommandTest, MissingOptionsAreAnsweredWithEscape) {
    const AnalyseRun run =
        runAnalyse({"analyse", "--options", "-"}, readCollection("no_solution.txt").front());
    // Two waits, the closing line and nine option lines.
    ASSERT_EQ(run.lines.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(run.lines.begin(), run.lines.begin() + 3),
              (std::vector<std::string>{"ontbrekende opties  rij 1:", " einde analyse",
                                        "einde analyse"}));
    // Cell r1c1 has no option left.
    EXPECT_EQ(run.lines[3].substr(0, 2), "- ");
    // A puzzle without a solution is a result of the analysis, not a failure of the command.
    EXPECT_EQ(run.status, exitOk);
}

TEST(AnalyseCommandTest, OptionsPrintAscendingDigitsPerCell) {
    // An empty puzzle: nothing to find, every cell keeps every option.
    const AnalyseRun run = runAnalyse({"analyse", "-", "--options"}, std::string(81, '.'));
    ASSERT_EQ(run.lines.size(), 10u);
    EXPECT_EQ(run.lines[0], "einde analyse");
    std::string full = "123456789";
    // Starts at 1 because the first cell is already in the text without a space in front.
    for (int x = 1; x < 9; ++x) {
        full += " 123456789";
    }
    EXPECT_EQ(run.lines[9], full);
}

TEST(AnalyseCommandTest, WrongArgumentsAndUnreadablePuzzlesFailAsForSolve) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStart;
    };
    const std::vector<Case> cases = {
        {{"analyse"}, exitUsage, "vakkoor-cli: analyse verwacht precies een puzzel"},
        {{"analyse", "a.txt", "b.txt"}, exitUsage, "vakkoor-cli: analyse verwacht precies"},
        {{"analyse", "--max", "-"}, exitUsage, "vakkoor-cli: onbekende optie --max"},
        {{"analyse", "/geen/bestand.txt"}, exitReadError, "leesfout: "},
        {{"analyse", "-"}, exitReadError, "leesfout: "},
    };
    for (const Case& c : cases) {
        // The input is left empty, which is what makes the last case, reading from "-", a read
        // error.
        const AnalyseRun run = runAnalyse(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        // Only the start is compared, as the cases give no more than that. A shorter error text
        // fails the comparison, since substr stops at its end.
        EXPECT_EQ(run.err.substr(0, c.errStart.size()), c.errStart) << c.args.back();
        EXPECT_TRUE(run.lines.empty()) << c.args.back();
    }
}

// Every collection of the shared folder; of the large ones an even sample of lines.
TEST(AnalyseCommandTest, EndsOnEveryPuzzleCollection) {
    constexpr std::size_t samplePerCollection = 50;
    int collections = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VAKKOOR_PUZZLES_DIR)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        ++collections;
        const std::string name = entry.path().filename().string();
        const std::vector<std::string> puzzles = readCollection(name);
        // Whole division gives stride 1 for 95 puzzles, so all are run, and 20 for 1000, so 50 are
        // run. Below 50 puzzles it would give 0 and the loop would never advance, hence the
        // minimum of 1.
        const std::size_t stride = std::max<std::size_t>(1, puzzles.size() / samplePerCollection);
        for (std::size_t i = 0; i < puzzles.size(); i += stride) {
            const AnalyseRun run = runAnalyse({"analyse", "--options", "-"}, puzzles[i]);
            const std::string where = name + " line " + std::to_string(i + 1);
            ASSERT_EQ(run.status, exitOk) << where;
            // Has to stop the test on failure, because the code below steps back ten lines from
            // the end.
            ASSERT_GE(run.lines.size(), 10u) << where;
            const std::vector<std::string> messages(run.lines.begin(), run.lines.end() - 10);
            EXPECT_EQ(run.lines[run.lines.size() - 10], "einde analyse") << where;
            for (const std::string& m : messages) {
                EXPECT_TRUE(isAnalysisMessage(m)) << where << ": " << m;
            }
            // Some puzzles lie beyond the rules, so a full grid is demanded only after the
            // analysis has announced one.
            if (!messages.empty() && messages.back() == "spel opgelost") {
                const std::string digits =
                    decidedDigits(std::vector<std::string>(run.lines.end() - 9, run.lines.end()));
                EXPECT_TRUE(isValidSolution(digits)) << where;
                EXPECT_TRUE(keepsGivens(puzzles[i], digits)) << where;
            }
        }
    }
    // With an empty folder the loop would check nothing and the test would pass.
    EXPECT_GE(collections, 1);
}

}  // namespace
}  // namespace vakkoor::testing
