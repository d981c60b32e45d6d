// SPDX-License-Identifier: GPL-3.0-or-later
// Work over many puzzles on several threads: the results come in the order of the tasks, faults
// in their place, and the console's generate, solve --each and rate --each print the same bytes
// with one thread as with eight.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "ordered_jobs.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

using testing::CliRun;
using testing::readCollection;
using testing::runTool;
using testing::writeFile;

// The numbers 0..count-1 as a stream of tasks.
struct Numbers {
    int count;
    int drawn = 0;
    std::optional<int> operator()() {
        return drawn < count ? std::optional(drawn++) : std::nullopt;
    }
};

// Squares the number, the small ones slowest, so that later tasks finish first.
auto slowSquare() {
    return [](int n) {
        std::this_thread::sleep_for(std::chrono::microseconds(n < 8 ? 2000 - 200 * n : 0));
        return n * n;
    };
}

TEST(OrderedJobs, ResultsComeInTheOrderOfTheTasksWhateverTheJobs) {
    for (const unsigned jobs : {1u, 2u, 8u}) {
        for (const std::size_t ahead : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
            std::vector<int> taken;
            runInOrder(
                jobs, ahead, Numbers{40}, [] { return slowSquare(); },
                [&](int square) {
                    taken.push_back(square);
                    return true;
                });
            ASSERT_EQ(taken.size(), 40u) << jobs << " jobs, " << ahead << " ahead";
            for (int n = 0; n < 40; ++n) {
                EXPECT_EQ(taken[n], n * n) << jobs << " jobs, " << ahead << " ahead";
            }
        }
    }
}

TEST(OrderedJobs, TakeStopsTheStreamAndOneJobStaysOnTheCallingThread) {
    for (const unsigned jobs : {1u, 8u}) {
        std::vector<int> taken;
        runInOrder(
            jobs, 16, Numbers{1000}, [] { return slowSquare(); },
            [&](int square) {
                taken.push_back(square);
                return taken.size() < 5;
            });
        EXPECT_EQ(taken, (std::vector<int>{0, 1, 4, 9, 16})) << jobs << " jobs";
    }
    const std::thread::id caller = std::this_thread::get_id();
    int onCaller = 0;
    runInOrder(
        1, 4, Numbers{6}, [&] { return [&](int) { return std::this_thread::get_id() == caller; }; },
        [&](bool here) {
            onCaller += here ? 1 : 0;
            return true;
        });
    EXPECT_EQ(onCaller, 6);
}

TEST(OrderedJobs, AFaultReachesTheCallerInItsPlace) {
    for (const unsigned jobs : {1u, 8u}) {
        // A fault in the work of task 6, and one of the stream after task 9.
        for (const bool inWork : {true, false}) {
            std::vector<int> taken;
            Numbers numbers{100};
            const auto next = [&]() -> std::optional<int> {
                if (!inWork && numbers.drawn == 10) {
                    throw std::runtime_error("stroom");
                }
                return numbers();
            };
            const auto makeWork = [inWork] {
                return [inWork](int n) {
                    if (inWork && n == 6) {
                        throw std::runtime_error("werk");
                    }
                    return slowSquare()(n);
                };
            };
            try {
                runInOrder(jobs, 16, next, makeWork, [&](int square) {
                    taken.push_back(square);
                    return true;
                });
                ADD_FAILURE() << "no fault with " << jobs << " jobs";
            } catch (const std::runtime_error& fault) {
                EXPECT_STREQ(fault.what(), inWork ? "werk" : "stroom");
            }
            EXPECT_EQ(taken.size(), inWork ? 6u : 10u) << jobs << " jobs";
        }
    }
}

// The console tool with standard output and standard error in one stream, so that the order of
// the results and the faults between them shows.
std::string bothStreams(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream both;
    const int status = runCli(args, in, both, both);
    return std::to_string(status) + "\n" + both.str();
}

TEST(CliJobs, OneAndEightThreadsPrintTheSameBytes) {
    const std::vector<std::string> hardest = readCollection("norvig_top95.txt");
    const std::vector<std::string> multi = readCollection("multi_solution.txt");
    const std::vector<std::string> none = readCollection("no_solution.txt");
    std::string text = "# gemengd\n";
    for (std::size_t i = 0; i < 40; ++i) {
        text += hardest[i] + "\n";
        if (i % 9 == 3) {
            text += multi[i % multi.size()] + "\n" + "x" + hardest[i].substr(1) + "\n\n";
        }
        if (i % 11 == 5) {
            text += none[i % none.size()] + "\n" + hardest[i].substr(3) + "\n";
        }
    }
    const std::string path = writeFile("jobs_gemengd.txt", text);
    const std::vector<std::vector<std::string>> commands = {
        {"solve", "--each", path},
        {"solve", "--max", "4", "--each", path},
        {"rate", "--each", path},
        {"generate", "--level", "1", "--count", "30", "--seed", "11"},
        {"generate", "--level", "3", "--count", "12", "--seed", "12", "--symmetric"},
        {"generate", "--level", "4", "--count", "3", "--seed", "7"},
    };
    for (const std::vector<std::string>& command : commands) {
        std::vector<std::string> serial = command;
        std::vector<std::string> parallel = command;
        serial.insert(serial.begin() + 1, {"--jobs", "1"});
        parallel.insert(parallel.begin() + 1, {"--jobs=8"});
        const std::string once = bothStreams(serial);
        EXPECT_EQ(bothStreams(parallel), once) << command[0] << ' ' << command[1];
        // The default, one thread per processor, too.
        EXPECT_EQ(bothStreams(command), once) << command[0] << ' ' << command[1];
    }
    // The series of one thread is the series fixed in the generate tests.
    EXPECT_EQ(
        bothStreams({"generate", "--jobs", "8", "--level", "4", "--seed", "7"}),
        "0\n.....7....52..86...8.31..2...3...579.........52.....4.....8.9.7..8....3..9..41.8.\n");
}

TEST(CliJobs, WrongJobsAreRefused) {
    const std::string path = writeFile("jobs_een.txt", readCollection("norvig_easy50.txt")[0]);
    const struct {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"generate", "--jobs", "0"}, "--jobs verwacht een geheel getal van 1 tot 256"},
        {{"generate", "--jobs", "257"}, "--jobs verwacht een geheel getal van 1 tot 256"},
        {{"rate", "--jobs", "vier", "--each", path}, "--jobs verwacht een geheel getal van 1"},
        {{"solve", "--jobs=", "--each", path}, "--jobs verwacht een geheel getal van 1"},
        {{"solve", "--jobs"}, "--jobs verwacht een getal"},
        {{"solve", "--jobs", "2", path}, "--jobs hoort bij --each"},
        {{"rate", "--jobs", "2", path}, "--jobs hoort bij --each"},
    };
    for (const auto& c : cases) {
        const CliRun run = runTool(c.args);
        EXPECT_EQ(run.status, exitUsage) << c.reason;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("vakkoor-cli: " + c.reason, 0), 0u) << run.err;
    }
}

}  // namespace
}  // namespace vakkoor
