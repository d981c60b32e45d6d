// SPDX-License-Identifier: GPL-3.0-or-later
// The console tool's solve command over a file of puzzle lines, and with the step-by-step solver.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

using testing::readCollection;

using testing::CliRun;
using testing::runTool;

// Checks solve over a file with a puzzle on each line, using solve on single puzzles as the
// reference. quickPuzzles supplies the lines, this function stores them under a prefixed name in
// the temporary folder, and separateOutputs joins the results of single runs into the text that
// one --each run must print. Bad lines, the --literal solver and wrong arguments are then measured
// against the same expectations. The stream is a temporary, so the file is complete before its
// path is returned.
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "vakkoor_each_" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Lines that the step-by-step solver also finishes at once: one, two, seven and no solutions.
std::vector<std::string> quickPuzzles() {
    const std::vector<std::string> multi = readCollection("multi_solution.txt");
    const std::vector<std::string> none = readCollection("no_solution.txt");
    // The tests pick from this list by position, so the order matters: [2] is the puzzle with
    // seven solutions.
    return {readCollection("norvig_easy50.txt")[0], multi[0], multi[5], none[0], multi[1], none[2]};
}

// What solve prints for each puzzle on its own, each followed by an empty line.
std::string separateOutputs(const std::vector<std::string>& puzzles, const std::string& max) {
    std::string expected;
    for (const std::string& puzzle : puzzles) {
        // Uses the same limit as the run it is compared with; another limit would change how many
        // lines each puzzle gives.
        const CliRun single = runTool({"solve", "--max", max, "-"}, puzzle + "\n");
        EXPECT_EQ(single.status, exitOk) << single.err;
        expected += single.out + "\n";
    }
    return expected;
}

TEST(CliSolveEach, EachLineIsSolvedAsAPuzzleOfItsOwn) {
    const std::vector<std::string> puzzles = quickPuzzles();
    std::string text = "\n";
    for (const std::string& puzzle : puzzles) {
        // Indentation, a CRLF end and an empty line surround each puzzle. None of these may alter
        // the output or add an answer.
        text += "  " + puzzle + "\r\n\n";
    }
    const std::string path = writeFile("goed.txt", text);

    const CliRun each = runTool({"solve", "--max", "3", "--each", path});
    EXPECT_EQ(each.status, exitOk);
    EXPECT_EQ(each.err, "");
    EXPECT_EQ(each.out, separateOutputs(puzzles, "3"));
    // Standard input works as a file would.
    EXPECT_EQ(runTool({"solve", "--max", "3", "--each", "-"}, text).out, each.out);
}

TEST(CliSolveEach, BadLinesAreReportedAndTheOthersStillSolved) {
    const std::vector<std::string> puzzles = quickPuzzles();
    // Without its first character the line has 80 cells, which gives the length error.
    const std::string tooShort = puzzles[1].substr(1);
    // Replacing a character keeps the length at 81, so the complaint is about the character, at
    // position 1.
    const std::string badChar = "x" + puzzles[2].substr(1);
    const std::string path = writeFile(
        "fout.txt", puzzles[0] + "\n" + tooShort + "\n\n" + puzzles[1] + "\n" + badChar + "\n");

    const CliRun each = runTool({"solve", "--max", "2", "--each", path});
    // One bad line is enough for the error status, even though the good lines were solved and
    // printed.
    EXPECT_EQ(each.status, exitReadError);
    EXPECT_EQ(each.out, separateOutputs({puzzles[0], puzzles[1]}, "2"));
    EXPECT_EQ(each.err,
              "leesfout: " + path + ", regel 2: de regel heeft 80 velden, verwacht 81\n" +
                  "leesfout: " + path +
                  ", regel 5: ongeldig teken 'x' op positie 1 (verwacht 1-9, of . 0 - * _ "
                  "voor een leeg veld)\n");
}

TEST(CliSolveEach, LiteralSolverPrintsTheSameSolutions) {
    const std::vector<std::string> puzzles = quickPuzzles();
    std::string text;
    for (const std::string& puzzle : puzzles) {
        text += puzzle + "\n";
    }
    const std::string path = writeFile("letterlijk.txt", text);

    // A limit of 10 lies above the seven solutions, so both solvers must search to the end and
    // print the closing line as well.
    const CliRun fast = runTool({"solve", "--max", "10", "--each", path});
    const CliRun literal = runTool({"solve", "--literal", "--max", "10", "--each", path});
    EXPECT_EQ(literal.status, exitOk);
    EXPECT_EQ(literal.out, fast.out);
    // Seven solutions, then the end, for the puzzle with seven.
    EXPECT_NE(fast.out.find("geen oplossing\n\n"), std::string::npos);

    // The same comparison without --each, since a single puzzle is also accepted with --literal.
    const std::string single = writeFile("een.txt", puzzles[2] + "\n");
    EXPECT_EQ(runTool({"solve", "--literal", "--max", "9", single}).out,
              runTool({"solve", "--max", "9", single}).out);
}

TEST(CliSolveEach, WrongArgumentsAndMissingFile) {
    // A file that exists and holds a good puzzle, so the usage errors below can come from the
    // arguments alone.
    const std::string path = writeFile("argumenten.txt", quickPuzzles()[0] + "\n");
    const struct {
        std::vector<std::string> args;
        int status;
        // Just the beginning of the message is compared; what follows it is left open.
        std::string errStart;
    } cases[] = {
        {{"solve", "--each"}, exitUsage, "vakkoor-cli: --each verwacht een bestand"},
        {{"solve", "--each", path, path}, exitUsage, "vakkoor-cli: solve verwacht --each of"},
        {{"solve", "--each", path, "--each", path}, exitUsage, "vakkoor-cli: --each mag maar"},
        {{"solve", "--each", path + ".weg"},
         exitReadError,
         "leesfout: " + path + ".weg: kan niet geopend worden"},
    };
    for (const auto& c : cases) {
        const CliRun run = runTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.errStart;
        EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace vakkoor
