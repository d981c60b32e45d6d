// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of one puzzle and the record of solved games: time that only runs when asked, never
// backwards; best times only without help; the oldest games summed up beyond the bound.
#include <gtest/gtest.h>

#include <string>

#include "play_clock.h"
#include "solved_games.h"

namespace vakkoor::testing {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(PlayClockTest, CountsOnlyWhileRunning) {
    PlayClock clock;
    clock.run(seconds{100});
    EXPECT_EQ(clock.spent(seconds{130}), seconds{30});
    clock.halt(seconds{130});
    EXPECT_EQ(clock.spent(seconds{500}), seconds{30});
    clock.run(seconds{500});
    clock.run(seconds{510});  // already running: the run goes on from 500
    EXPECT_EQ(clock.spent(seconds{520}), seconds{50});
    clock.finish(seconds{520});
    clock.run(seconds{600});
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.spent(seconds{900}), seconds{50});
    clock.restart(minutes{2});
    EXPECT_FALSE(clock.finished());
    EXPECT_EQ(clock.spent(seconds{900}), minutes{2});
}

TEST(PlayClockTest, AMomentBeforeTheStartAddsNothing) {
    PlayClock clock;
    clock.restart(seconds{10});
    clock.run(seconds{1000});
    EXPECT_EQ(clock.spent(seconds{400}), seconds{10});
    clock.halt(seconds{400});
    EXPECT_EQ(clock.spent(seconds{2000}), seconds{10});
}

TEST(PlayClockTest, WritesMinutesAndSecondsAndHoursBeyondThem) {
    const std::pair<Milliseconds, const char*> cases[] = {
        {Milliseconds{0}, "0:00"},
        {Milliseconds{999}, "0:00"},
        {seconds{7}, "0:07"},
        {minutes{12} + seconds{34}, "12:34"},
        {minutes{59} + seconds{59}, "59:59"},
        {hours{1}, "1:00:00"},
        {hours{1} + minutes{2} + seconds{3}, "1:02:03"},
        {hours{25}, "25:00:00"},
        {Milliseconds{-5000}, "0:00"},
    };
    for (const auto& [spent, text] : cases) {
        EXPECT_EQ(clockText(spent), text) << spent.count();
    }
}

SolvedGame solved(int level, Milliseconds time, bool helped = false) {
    return {"2027-01-01T12:00:00Z", std::string(81, '.'), level, time, 0, helped};
}

TEST(SolvedRecordTest, ABestTimeIsTheFastestWithoutHelpOfItsLevel) {
    SolvedRecord record;
    EXPECT_TRUE(record.isBestTime(solved(3, minutes{20})));
    EXPECT_FALSE(record.isBestTime(solved(3, minutes{20}, true)));
    record.add(solved(3, minutes{20}));
    record.add(solved(3, minutes{5}, true));
    record.add(solved(2, minutes{1}));
    EXPECT_TRUE(record.isBestTime(solved(3, minutes{19})));
    EXPECT_FALSE(record.isBestTime(solved(3, minutes{20})));
    EXPECT_FALSE(record.isBestTime(solved(3, minutes{10}, true)));
    EXPECT_TRUE(record.isBestTime(solved(4, hours{2})));
}

TEST(SolvedRecordTest, FiguresPerLevel) {
    SolvedRecord record;
    for (const int m : {9, 3, 7, 5}) {
        record.add(solved(2, minutes{m}));
    }
    record.add(solved(2, minutes{1}, true));
    record.add(solved(4, hours{1}, true));
    const std::vector<LevelStatistics> levels = levelStatistics(record);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].level, 2);
    EXPECT_EQ(levels[0].solved, 5);
    EXPECT_EQ(levels[0].unaided, 4);
    EXPECT_EQ(levels[0].best, minutes{3});
    EXPECT_EQ(levels[0].median, minutes{5});
    EXPECT_EQ(levels[1].level, 4);
    EXPECT_EQ(levels[1].unaided, 0);
    EXPECT_FALSE(levels[1].best.has_value());
    EXPECT_FALSE(levels[1].median.has_value());
}

TEST(SolvedRecordTest, TheOldestGamesAreSummedUpBeyondTheBound) {
    SolvedRecord record;
    record.add(solved(1, seconds{30}));
    record.add(solved(1, seconds{10}, true));
    for (std::size_t i = 2; i < SolvedRecord::keptGames; ++i) {
        record.add(solved(3, minutes{10}));
    }
    ASSERT_EQ(record.games().size(), SolvedRecord::keptGames);
    EXPECT_EQ(record.older()[1].solved, 0);
    record.add(solved(3, minutes{9}));
    record.add(solved(3, minutes{8}));
    EXPECT_EQ(record.games().size(), SolvedRecord::keptGames);
    EXPECT_EQ(record.older()[1], (OlderGames{2, 1, seconds{30}}));
    EXPECT_EQ(record.games().back().time, minutes{8});
    // The summed-up games still count, and their best still stands.
    const std::vector<LevelStatistics> levels = levelStatistics(record);
    ASSERT_EQ(levels.front().level, 1);
    EXPECT_EQ(levels.front().solved, 2);
    EXPECT_EQ(levels.front().best, seconds{30});
    EXPECT_FALSE(record.isBestTime(solved(1, seconds{31})));
}

}  // namespace
}  // namespace vakkoor::testing
