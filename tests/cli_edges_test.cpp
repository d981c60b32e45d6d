// SPDX-License-Identifier: GPL-3.0-or-later
// The console tool's edges: option forms, every puzzle form, standard output that fails,
// unreadable inputs, and writes that fail half-way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "full_disk.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

using testing::CliRun;
using testing::readFile;
using testing::runTool;
using testing::tempPath;
using testing::writeFile;

// Drives the command-line tool through runTool, or through runCli with streams of the test's own,
// and compares exit status, standard output and the exact Dutch error text. The tests share one
// puzzle of 81 characters, read before the first test starts, and build other forms from it: a
// grid with separators, a line with a byte order mark, a file of lines. solutionOf supplies the
// answer those forms must reproduce. The failure tests pass an output or a path that cannot work
// and expect the status that belongs to that kind of failure.
const std::string puzzle = testing::readCollection("norvig_easy50.txt").front();

// The "-" makes the tool read line as standard input. The answer keeps its line end, so one
// solution is 82 characters, and the exit status is not looked at here.
std::string solutionOf(const std::string& line) {
    return runTool({"solve", "-"}, line).out;
}

TEST(CliOptions, ValuesWithOrWithoutEqualsAndTheEndOfOptions) {
    const std::string multi = testing::readCollection("multi_solution.txt")[5];  // 7 solutions
    const CliRun spaced = runTool({"solve", "--max", "3", "-"}, multi);
    const CliRun joined = runTool({"solve", "--max=3", "-"}, multi);
    EXPECT_EQ(joined.status, exitOk);
    EXPECT_EQ(joined.out, spaced.out);
    // Three of the seven solutions fill the limit, so the search stops before its end and no
    // closing "geen oplossing" line is added to the count.
    EXPECT_EQ(testing::splitLines(joined.out).size(), 3u);

    // After "--" an argument that looks like an option is a puzzle.
    const CliRun ended = runTool({"solve", "--", "--max"});
    EXPECT_EQ(ended.status, exitReadError);
    EXPECT_EQ(ended.err, "leesfout: --max: kan niet geopend worden\n");
    // A lone "-" keeps its meaning of standard input after "--"; only the reading of options stops
    // there.
    EXPECT_EQ(runTool({"solve", "--max=2", "--", "-"}, multi).status, exitOk);
    EXPECT_EQ(runTool({"analyse", "--", "-"}, puzzle).status, exitOk);
}

TEST(CliOptions, WrongOptionsGiveTheUsageOnStandardError) {
    // Each row breaks one rule: an unknown option, an empty or non-numeric value, a value given to
    // a switch that takes none, or an option that belongs to another command.
    const std::vector<std::vector<std::string>> cases = {
        {"--snel"},
        {"solve", "--max=", "-"},
        {"solve", "--max=x", "-"},
        {"solve", "--literal=ja", "-"},
        {"solve", "-x", "-"},
        {"analyse", "--opties", "-"},
        {"analyse", "--options=1", "-"},
        {"convert", "--max=2", "a", "b"},
    };
    for (const auto& args : cases) {
        const CliRun run = runTool(args, puzzle);
        EXPECT_EQ(run.status, exitUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
        // rfind with start 0 can match at the first character alone, so a result of 0 means the
        // text begins with this prefix.
        EXPECT_EQ(run.err.rfind("vakkoor-cli: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("\ngebruik:\n"), std::string::npos);
    }
}

TEST(CliOptions, VersionAndHelp) {
    const CliRun version = runTool({"--version"});
    EXPECT_EQ(version.status, exitOk);
    EXPECT_EQ(version.out, std::string("vakkoor-cli ") + VAKKOOR_VERSION + "\n");
    const CliRun help = runTool({"--help"});
    EXPECT_EQ(help.status, exitOk);
    for (const char* mentioned : {"--version", "--max=N", "--each", "--literal", "--options",
                                  "  --  ", "convert IN UIT", "afsluitstatus"}) {
        EXPECT_NE(help.out.find(mentioned), std::string::npos) << mentioned;
    }
}

TEST(CliForms, EveryFormAndThePuzzleAsArgument) {
    std::string grid = "#A iemand\n[Puzzle]\n";
    for (int y = 0; y < 9; ++y) {
        // Row y covers characters 9y to 9y+8 in three blocks: row 2 takes 18-20, 21-23 and 24-26,
        // with a bar between them.
        grid += puzzle.substr(9 * y, 3) + "|" + puzzle.substr(9 * y + 3, 3) + "|" +
                puzzle.substr(9 * y + 6, 3) + "\r\n";
        // The separator follows rows 2 and 5 alone, so the grid has two of them and none after the
        // last row.
        grid += y == 2 || y == 5 ? "---+---+---\r\n" : "";
    }
    const std::string solution = solutionOf(puzzle);
    // 81 digits and a line end. Stopping here keeps a failed reference run from becoming the value
    // that the forms below are compared with.
    ASSERT_EQ(solution.size(), 82u);
    // The same puzzle four times: a grid with header lines and CRLF ends, a line with a byte order
    // mark and a trailing comment, a collection whose second puzzle must be left alone, and the
    // bare characters as the argument.
    const std::vector<std::string> paths = {
        writeFile("rooster.sdk", grid),
        writeFile("bom.txt", "\xEF\xBB\xBF" + puzzle + "  # makkelijk\n"),
        writeFile("verzameling.sdm",
                  puzzle + "\n" + testing::readCollection("norvig_easy50.txt")[1]),
        puzzle,
    };
    for (const std::string& path : paths) {
        const CliRun run = runTool({"solve", path});
        EXPECT_EQ(run.status, exitOk) << path << run.err;
        EXPECT_EQ(run.out, solution) << path;
    }
    // An existing file of that name wins over the puzzle it spells.
    const CliRun named = runTool({"solve", "--", puzzle.substr(0, 80) + "x"});
    EXPECT_EQ(named.status, exitReadError);
}

TEST(CliConvert, AnyFormToStandardOutputOrAFile) {
    std::string grid;
    for (int y = 0; y < 9; ++y) {
        grid += puzzle.substr(9 * y, 9) + "\n";
    }
    const std::string in = writeFile("rooster.txt", grid);
    const CliRun toOutput = runTool({"convert", in, "-"});
    EXPECT_EQ(toOutput.status, exitOk);
    // Nine rows of nine characters come back as a single line of 81, the form that standard output
    // gets.
    EXPECT_EQ(toOutput.out, puzzle + "\n");

    const std::string sdk = tempPath("uit.sdk");
    ASSERT_EQ(runTool({"convert", "-", sdk}, grid).status, exitOk);
    // Reading the written file back shows that the .sdk form lost no cell.
    EXPECT_EQ(runTool({"convert", sdk, "-"}).out, puzzle + "\n");
}

TEST(CliConvert, AFailedWriteLeavesTheOldFile) {
    const std::string in = writeFile("in.txt", puzzle + "\n");
    // The old content is as long as a real puzzle file, 162 bytes, so a half-finished overwrite
    // would show in the bytes and not in the size.
    const std::string target = writeFile("oud.sdk", std::string(162, '\1'));
    CliRun run;
    {
        const testing::FullDisk full;
        run = runTool({"convert", in, target});
    }
    EXPECT_EQ(run.status, exitWriteError);
    EXPECT_EQ(run.err, "schrijffout: " + target + ": schrijven mislukt\n");
    EXPECT_EQ(readFile(target), std::string(162, '\1'));
}

TEST(CliConvert, AReadOnlyFileIsNotReplaced) {
    const std::string target = writeFile("alleen-lezen.txt", "oud\n");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const CliRun run = runTool({"convert", puzzle, target});
    EXPECT_EQ(run.status, exitWriteError);
    EXPECT_EQ(run.err, "schrijffout: " + target + ": geen schrijfrecht\n");
    EXPECT_EQ(readFile(target), "oud\n");
    ::chmod(target.c_str(), 0644);
}

TEST(CliConvert, ADeviceIsWrittenNotReplaced) {
    // Not every system has /dev/full, and without it the first half of this test has nothing to
    // write to.
    if (::access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "/dev/full is not writable here";
    }
    const CliRun full = runTool({"convert", puzzle, "/dev/full"});
    EXPECT_EQ(full.status, exitWriteError);
    EXPECT_EQ(full.err, "schrijffout: /dev/full: schrijven mislukt\n");
    const CliRun null = runTool({"convert", puzzle, "/dev/null"});
    EXPECT_EQ(null.status, exitOk) << null.err;
    for (const char* device : {"/dev/full", "/dev/null"}) {
        // A tool that wrote a temporary file and renamed it over the target would leave a regular
        // file where the device was.
        EXPECT_TRUE(std::filesystem::is_character_file(device)) << device;
    }
}

// A stream buffer that refuses every byte, as a full disk or a closed pipe does.
class RefusingBuffer : public std::streambuf {
  protected:
    // The class sets up no put area, so each character written ends up here. Answering eof makes
    // the stream that uses this buffer go into a failed state, which is how the tool can notice
    // the loss.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CliOutput, EveryFailedWriteToStandardOutputIsStatus3) {
    const std::string each = writeFile("each.txt", puzzle + "\n" + puzzle + "\n");
    const std::vector<std::vector<std::string>> cases = {
        {"solve", "-"},   {"solve", "--each", each},
        {"analyse", "-"}, {"convert", "-", "-"},
        {"--help"},       {"--version"},
    };
    for (const auto& args : cases) {
        // Made anew for each case, because a command that reads "-" uses up the stream.
        std::istringstream in(puzzle + "\n");
        // Declared before out, which keeps a pointer to it; destruction runs in reverse order, so
        // the buffer outlives the stream.
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(runCli(args, in, out, err), exitWriteError) << ::testing::PrintToString(args);
        EXPECT_EQ(err.str(), "schrijffout: standaarduitvoer: schrijven mislukt\n");
    }
}

TEST(CliSolveEachEdges, UnreadableInputsAreReadErrors) {
    const std::string folder = ::testing::TempDir();
    // /dev/zero never ends and holds no line end, so reading has to stop at the line limit of 4096
    // characters instead of waiting for a whole line.
    const std::pair<std::string, std::string> cases[] = {
        {folder, "leesfout: " + folder + ": is een map, geen bestand\n"},
        {"/dev/zero", "leesfout: /dev/zero, regel 1: te lang: meer dan 4096 tekens\n"},
    };
    for (const auto& [path, message] : cases) {
        const CliRun run = runTool({"solve", "--each", path});
        EXPECT_EQ(run.status, exitReadError) << path;
        EXPECT_EQ(run.err, message);
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliSolveEachEdges, MarkCommentsAndEmptyCellMarks) {
    std::string dashed = puzzle;
    for (char& ch : dashed) {
        // Turns the empty cells into the other mark, so both lines spell the same puzzle with
        // different characters.
        ch = ch == '.' ? '-' : ch;
    }
    // The second line carries extra text after its 81 cells, which must not count as cells.
    const std::string path = writeFile(
        "bom-each.txt", "\xEF\xBB\xBF" + puzzle + "\r\n# opmerking\n" + dashed + " 1.2\n");
    const CliRun run = runTool({"solve", "--each", path});
    EXPECT_EQ(run.status, exitOk) << run.err;
    // solutionOf already ends in a line end, so the added one makes the empty line that closes
    // each answer. The comment line yields no output of its own.
    EXPECT_EQ(run.out, solutionOf(puzzle) + "\n" + solutionOf(puzzle) + "\n");
}

TEST(CliErrors, AFileAboveTheBoundIsRefused) {
    std::string huge;
    // Each round adds 82 bytes. After 51150 rounds the size is 4194300, still within 4194304, so
    // one more round follows and the file ends at 4194382 bytes, just above the bound.
    while (huge.size() <= (4u << 20)) {
        huge += puzzle + "\n";
    }
    const std::string path = writeFile("groot.txt", huge);
    const CliRun run = runTool({"solve", path});
    EXPECT_EQ(run.status, exitReadError);
    EXPECT_EQ(run.err, "leesfout: " + path + ": te groot: meer dan 4 MB\n");
}

}  // namespace
}  // namespace vakkoor
