// SPDX-License-Identifier: GPL-3.0-or-later
// The console tool run as a program, with standard output on a full device or closed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli.h"
#include "puzzles.h"

// Starts the built tool as a child process and checks that output it cannot deliver ends in the
// write-error status and one fixed message. runProgram builds the argument list, redirects or
// closes descriptor 1, sends descriptor 2 to a file and waits for the end; readFile then fetches
// that file for comparison. The environment declared here is handed to the child unchanged.
extern char** environ;

namespace vakkoor {
namespace {

// Runs the tool with args; its standard output goes to outputDevice, or is closed when that is
// empty. Standard error goes to errorFile. Answers the exit status.
int runProgram(const std::vector<std::string>& args, const std::string& outputDevice,
               const std::string& errorFile) {
    // posix_spawn does not search PATH, so the first element must be the path of the program
    // itself.
    std::vector<std::string> command = {VAKKOOR_CLI_PATH};
    command.insert(command.end(), args.begin(), args.end());
    // These pointers refer into the strings of command, which must therefore stay unchanged until
    // the spawn is done.
    std::vector<char*> argv;
    for (std::string& arg : command) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputDevice.empty()) {
        // Closing comes before the open of descriptor 2, and the child performs the actions in the
        // order they were added.
        posix_spawn_file_actions_addclose(&actions, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, outputDevice.c_str(), O_WRONLY, 0);
    }
    // Truncation makes each run start with an empty file, so the text read afterwards belongs to
    // that run alone.
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn answers an error number instead of setting errno. The -1 cannot be mistaken for
    // an exit status, which lies between 0 and 255.
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    // The caller reads errorFile next, so the child must have ended by then.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty string, which fails the comparison with the expected
// message.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CliProcess, StandardOutputThatFailsGivesStatus3) {
    const std::string puzzleFile = ::testing::TempDir() + "vakkoor_process_puzzle.txt";
    // The temporary stream is closed at the end of this statement, so the text is on file before a
    // child opens it.
    std::ofstream(puzzleFile) << testing::readCollection("norvig_easy50.txt").front() << "\n";
    const std::string errors = ::testing::TempDir() + "vakkoor_process_err.txt";
    const std::vector<std::vector<std::string>> commands = {
        {"solve", puzzleFile},
        {"solve", "--each", puzzleFile},
        {"analyse", puzzleFile},
        {"convert", puzzleFile, "-"},
        {"--help"},
    };
    for (const std::string device : {"/dev/full", ""}) {
        for (const auto& args : commands) {
            EXPECT_EQ(runProgram(args, device, errors), exitWriteError)
                << ::testing::PrintToString(args) << " to " << device;
            EXPECT_EQ(readFile(errors), "schrijffout: standaarduitvoer: schrijven mislukt\n");
        }
    }
    // The counterpart: the same command succeeds when its output is accepted, so the failures
    // above come from the output and not from the call.
    EXPECT_EQ(runProgram({"solve", puzzleFile}, "/dev/null", errors), exitOk);
}

}  // namespace
}  // namespace vakkoor
