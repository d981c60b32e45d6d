// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the games a player solved: the last games one by one, the older ones summed up
// per level, and the figures the statistics show of them.
#ifndef VAKKOOR_GAME_SOLVED_GAMES_H
#define VAKKOOR_GAME_SOLVED_GAMES_H

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "play_clock.h"

namespace vakkoor {

// Levels 1..5 as the rating gives them, and 0 for a puzzle without one solution.
constexpr int recordLevels = 6;

struct SolvedGame {
    std::string date;    // when it was solved, UTC, "2027-01-01T12:34:56Z"
    std::string puzzle;  // the givens' 81-character line
    int level = 0;
    Milliseconds time{0};
    int tips = 0;
    bool helped = false;  // "oplossen" or the analysis was used on the way
    bool operator==(const SolvedGame& other) const {
        return std::tie(date, puzzle, level, time, tips, helped) ==
               std::tie(other.date, other.puzzle, other.level, other.time, other.tips,
                        other.helped);
    }
};

// Games that no longer stand one by one, per level.
struct OlderGames {
    long long solved = 0;
    long long unaided = 0;
    std::optional<Milliseconds> best;  // the best time without help
    bool operator==(const OlderGames& other) const {
        return std::tie(solved, unaided, best) == std::tie(other.solved, other.unaided, other.best);
    }
};

class SolvedRecord {
  public:
    // How many games stand one by one; older ones are summed up.
    static constexpr std::size_t keptGames = 10000;

    // True when game is better than every game of its level without help before it.
    bool isBestTime(const SolvedGame& game) const;
    // Adds game as the newest; the oldest beyond keptGames joins the summary.
    void add(const SolvedGame& game);

    // Oldest first.
    const std::vector<SolvedGame>& games() const { return games_; }
    const std::array<OlderGames, recordLevels>& older() const { return older_; }
    // For the reader of the record's file: the summary as it was written.
    void setOlder(int level, const OlderGames& older) { older_.at(level) = older; }

    bool operator==(const SolvedRecord& other) const {
        return games_ == other.games_ && older_ == other.older_;
    }

  private:
    std::vector<SolvedGame> games_;
    std::array<OlderGames, recordLevels> older_{};
};

struct LevelStatistics {
    int level = 0;
    long long solved = 0;
    long long unaided = 0;
    std::optional<Milliseconds> best;    // without help, older games included
    std::optional<Milliseconds> median;  // of the games without help that stand one by one
};

// The levels that have a solved game, lowest first.
std::vector<LevelStatistics> levelStatistics(const SolvedRecord& record);

}  // namespace vakkoor

#endif
