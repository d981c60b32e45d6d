// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

using testing::CliRun;
using testing::readFile;
using testing::runTool;
using testing::tempPath;
using testing::writeFile;

// Covers the ordinary use of solve and convert and their errors, from puzzle files written to the
// temporary folder or text given as standard input. Solutions are judged by rules, namely a valid
// grid that keeps the givens, and not by stored answers. The convert tests read the 162-byte
// puzzle format byte by byte and then convert back. The error tests separate usage, read and write
// errors by status, and a last test feeds in random content.
TEST(CliSolve, UniquePuzzleFromATextFile) {
    const std::string puzzle = testing::readCollection("norvig_easy50.txt").front();
    // The empty first line, the indentation and the CRLF end must all be ignored around the
    // puzzle.
    const std::string path = writeFile("een.txt", "\n  " + puzzle + "\r\n");

    const CliRun first = runTool({"solve", path});
    ASSERT_EQ(first.status, exitOk) << first.err;
    ASSERT_EQ(first.out.size(), 82u);
    const std::string solution = first.out.substr(0, 81);
    EXPECT_TRUE(testing::isValidSolution(solution));
    EXPECT_TRUE(testing::keepsGivens(puzzle, solution));
    EXPECT_EQ(first.err, "");

    // Asking for a second solution makes the search continue to its end, which is reported as a
    // line of its own. The run above, without --max, stopped after one solution and printed no
    // such line.
    const CliRun two = runTool({"solve", "--max", "2", path});
    EXPECT_EQ(two.out, solution + "\ngeen oplossing\n");
}

TEST(CliSolve, SolutionsInOrderUpToMax) {
    const std::string puzzle = testing::readCollection("multi_solution.txt")[5];  // 7 solutions
    const CliRun all = runTool({"solve", "--max", "10", "-"}, puzzle + "\n");
    ASSERT_EQ(all.status, exitOk);
    std::istringstream lines(all.out);
    std::vector<std::string> solutions;
    for (std::string line; std::getline(lines, line);) {
        solutions.push_back(line);
    }
    // Seven solutions and the closing line, which is taken off before the solutions are checked.
    ASSERT_EQ(solutions.size(), 8u);
    EXPECT_EQ(solutions.back(), "geen oplossing");
    solutions.pop_back();
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        EXPECT_TRUE(testing::isValidSolution(solutions[i])) << solutions[i];
        EXPECT_TRUE(testing::keepsGivens(puzzle, solutions[i]));
        if (i > 0) {
            // The strings are equally long and hold digits, so text order is numeric order.
            // Strictly less also rules out a solution printed twice.
            EXPECT_LT(solutions[i - 1], solutions[i]);
        }
    }

    // The option may follow the input, and the line needs no line end.
    const CliRun three = runTool({"solve", "-", "--max", "3"}, puzzle);
    EXPECT_EQ(three.out, solutions[0] + "\n" + solutions[1] + "\n" + solutions[2] + "\n");
}

TEST(CliSolve, NoSolution) {
    const std::string puzzle = testing::readCollection("no_solution.txt").front();
    const CliRun run = runTool({"solve", "--max", "5", "-"}, puzzle);
    EXPECT_EQ(run.status, exitOk);
    EXPECT_EQ(run.out, "geen oplossing\n");
}

TEST(CliConvert, LineToPuzzleFileAndBack) {
    const std::string puzzle = testing::readCollection("norvig_easy50.txt")[1];
    const std::string line = writeFile("line.txt", puzzle + "\n");
    // The capitals check that the extension selects the puzzle format whatever its case.
    const std::string sdk = tempPath("conv.SDK");
    ASSERT_EQ(runTool({"convert", line, sdk}).status, exitOk);

    const std::string bytes = readFile(sdk);
    ASSERT_EQ(bytes.size(), 162u);
    for (std::size_t nr = 1; nr <= 81; ++nr) {
        // The line runs along the rows while the file runs down the columns, two bytes a cell.
        // Cell 2 gives pair 1 * 9 + 0 = 9, so bytes 18 and 19; cell 10 gives pair 0 * 9 + 1 = 1,
        // so bytes 2 and 3.
        const std::size_t pair = ((nr - 1) % 9) * 9 + (nr - 1) / 9;
        // The file holds the digit's value, not its character, with 0 for an empty cell.
        const char expected = puzzle[nr - 1] == '.' ? 0 : static_cast<char>(puzzle[nr - 1] - '0');
        EXPECT_EQ(bytes[2 * pair], expected) << nr;
        // The second byte marks a given, so it is 1 for a filled cell of the line and 0 for an
        // empty one.
        EXPECT_EQ(bytes[2 * pair + 1], expected ? 1 : 0) << nr;
    }

    const std::string back = tempPath("back.txt");
    ASSERT_EQ(runTool({"convert", sdk, back}).status, exitOk);
    EXPECT_EQ(readFile(back), puzzle + "\n");
}

TEST(CliConvert, PlayerDigitsStayPlayerDigitsInPuzzleFiles) {
    std::string bytes(162, '\0');
    bytes[0] = 4, bytes[1] = 0;  // a player's 4 in cell 1
    bytes[2] = 7, bytes[3] = 1;  // a given 7 in cell 10
    const std::string in = writeFile("player.sdk", bytes);

    // A line is the puzzle: its givens alone, as the window saves one.
    const std::string line = tempPath("player.txt");
    ASSERT_EQ(runTool({"convert", in, line}).status, exitOk);
    // Nine dots, the 7 in cell 10 and 71 dots make 81 cells. The first dot is where the player's 4
    // was dropped.
    EXPECT_EQ(readFile(line), std::string(9, '.') + "7" + std::string(71, '.') + "\n");

    const std::string copy = tempPath("copy.sdk");
    ASSERT_EQ(runTool({"convert", in, copy}).status, exitOk);
    // From puzzle file to puzzle file the mark of each cell has a place to go, so the copy is
    // equal byte for byte.
    EXPECT_EQ(readFile(copy), bytes);
}

TEST(CliErrors, WrongArgumentsGiveUsage) {
    // An empty grid is a readable puzzle, so the cases that name this file fail on their arguments
    // and not on its content.
    const std::string puzzle = writeFile("ok.txt", std::string(81, '.'));
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"oplossen"},
        {"solve"},
        {"solve", puzzle, puzzle},
        {"solve", "--max"},
        {"solve", "--max", "0", puzzle},
        {"solve", "--max", "-3", puzzle},
        {"solve", "--max", "twee", puzzle},
        {"solve", "--snel", puzzle},
        {"convert", puzzle},
    };
    for (const auto& args : cases) {
        const CliRun run = runTool(args);
        EXPECT_EQ(run.status, exitUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("gebruik:"), std::string::npos);
    }
    const CliRun help = runTool({"--help"});
    EXPECT_EQ(help.status, exitOk);
    EXPECT_NE(help.out.find("vakkoor-cli solve"), std::string::npos);
}

TEST(CliErrors, WrongArgumentsSayWhatIsWrong) {
    const std::string puzzle = writeFile("ok.txt", std::string(81, '.'));
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"solve", "--max", "1000000000", puzzle},
         "--max verwacht een geheel getal van 1 tot 999999999"},
        {{"solve", "--max", "0", puzzle}, "--max verwacht een geheel getal van 1 tot 999999999"},
        {{"solve", "--max", "2", "--max=3", puzzle}, "--max mag maar een keer"},
        {{"solve", "--literal", "--literal", puzzle}, "--literal mag maar een keer"},
        {{"solve", "--each", puzzle, "--each", puzzle}, "--each mag maar een keer"},
        {{"rate", "--each", puzzle, "--each", puzzle}, "--each mag maar een keer"},
        {{"generate", "--level", "1", "--level", "2"}, "--level mag maar een keer"},
    };
    for (const auto& [args, reason] : cases) {
        const CliRun run = runTool(args);
        EXPECT_EQ(run.status, exitUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(run.err.rfind("vakkoor-cli: " + reason + "\n", 0), 0u) << run.err;
    }
    const std::string unique = testing::readCollection("norvig_easy50.txt").front();
    EXPECT_EQ(runTool({"solve", "--max", "999999999", unique}).status, exitOk);
}

TEST(CliErrors, UnreadablePuzzlesAreReadErrors) {
    const std::string missing = tempPath("bestaat-niet.txt");
    const std::string shortFile = writeFile("kort.sdk", std::string(100, '\1'));
    const std::string badLine = writeFile("fout.txt", std::string(80, '.') + "a\n");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"solve", missing}, "leesfout: " + missing + ": kan niet geopend worden\n"},
        {{"solve", shortFile}, "leesfout: " + shortFile + ": te kort: 100 van 162 bytes\n"},
        {{"convert", badLine, tempPath("x.txt")},
         "leesfout: " + badLine +
             ", regel 1: ongeldig teken 'a' op positie 81 (verwacht 1-9, of . 0 - * _ voor een "
             "leeg veld)\n"},
        {{"solve", "-"},
         "leesfout: standaardinvoer: geen puzzel gevonden (verwacht 162 bytes, 81 tekens of 9 "
         "rijen)\n"},
        {{"solve", ::testing::TempDir()},
         "leesfout: " + ::testing::TempDir() + ": is een map, geen bestand\n"},
        // A mistyped puzzle line says what is wrong with it, as a line in a file does.
        {{"solve", std::string(80, '1')},
         "leesfout: puzzel: de regel heeft 80 velden, verwacht 81\n"},
        {{"rate", std::string(162, '.')},
         "leesfout: puzzel: de regel heeft 162 velden, verwacht 81\n"},
        {{"solve", "x" + std::string(80, '.')},
         "leesfout: puzzel: ongeldig teken 'x' op positie 1 (verwacht 1-9, of . 0 - * _ voor een "
         "leeg veld)\n"},
        {{"solve", "puzzel-2024-01.txt"},
         "leesfout: puzzel-2024-01.txt: kan niet geopend worden\n"},
    };
    for (const auto& [args, message] : cases) {
        const CliRun run = runTool(args);
        EXPECT_EQ(run.status, exitReadError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
    }
}

TEST(CliErrors, UnwritableTarget) {
    const std::string puzzle = writeFile("w.txt", std::string(81, '.'));
    // The folder in this path does not exist, so the target cannot be created although the input
    // is fine.
    const CliRun run = runTool({"convert", puzzle, tempPath("geen-map/uit.sdk")});
    EXPECT_EQ(run.status, exitWriteError);
    EXPECT_EQ(run.err.rfind("schrijffout: ", 0), 0u) << run.err;
}

// Random bytes and random text are read errors or puzzles, nothing else.
TEST(CliErrors, RandomInputNeverCrashes) {
    // A fixed seed repeats the same inputs on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937 random(20261215);
    const std::string valid = testing::readCollection("norvig_easy50.txt")[2];
    for (int i = 0; i < 300; ++i) {
        std::string content;
        switch (i % 3) {
            case 0: {
                std::uniform_int_distribution<int> byte(0, 255);
                // Lengths from 0 to 400 fall on both sides of the 162 bytes of a puzzle file.
                content.resize(std::uniform_int_distribution<int>(0, 400)(random));
                for (char& ch : content) {
                    ch = static_cast<char>(byte(random));
                }
                break;
            }
            case 1: {
                // Mostly characters that a puzzle text may contain, so that more inputs get past
                // the first character than with random bytes.
                const std::string alphabet = "0123456789.\n\r\t x";
                content.resize(std::uniform_int_distribution<int>(0, 200)(random));
                for (char& ch : content) {
                    ch = alphabet[std::uniform_int_distribution<std::size_t>(
                        0, alphabet.size() - 1)(random)];
                }
                break;
            }
            default:
                content = valid;
                // Changes at most one cell of a good puzzle. The new byte may be illegal, another
                // mark for an empty cell, or a digit that leaves the puzzle without a solution.
                content[std::uniform_int_distribution<int>(0, 80)(random)] =
                    static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        }
        // The same content is read under both names, once as a puzzle file and once as text.
        for (const char* name : {"random.sdk", "random.txt"}) {
            const std::string path = writeFile(name, content);
            const CliRun run = runTool({"solve", path});
            if (run.status == exitReadError) {
                EXPECT_EQ(run.out, "");
                EXPECT_EQ(run.err.rfind("leesfout: " + path, 0), 0u) << run.err;
            } else {
                ASSERT_EQ(run.status, exitOk) << run.err;
                // Without --max a readable puzzle gives one solution, 81 digits and a line end, or
                // the line that says there is none.
                EXPECT_TRUE(run.out == "geen oplossing\n" || run.out.size() == 82u) << run.out;
            }
        }
    }
}

}  // namespace
}  // namespace vakkoor
