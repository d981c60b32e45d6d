// SPDX-License-Identifier: GPL-3.0-or-later
#include "solved_games.h"

#include <algorithm>

namespace vakkoor {

namespace {

std::optional<Milliseconds> bestOf(std::optional<Milliseconds> best, Milliseconds time) {
    return best ? std::min(*best, time) : time;
}

void summarise(OlderGames& older, const SolvedGame& game) {
    ++older.solved;
    if (!game.helped) {
        ++older.unaided;
        older.best = bestOf(older.best, game.time);
    }
}

}  // namespace

bool SolvedRecord::isBestTime(const SolvedGame& game) const {
    if (game.helped) {
        return false;
    }
    std::optional<Milliseconds> best = older_.at(game.level).best;
    for (const SolvedGame& earlier : games_) {
        if (earlier.level == game.level && !earlier.helped) {
            best = bestOf(best, earlier.time);
        }
    }
    return !best || game.time < *best;
}

void SolvedRecord::add(const SolvedGame& game) {
    games_.push_back(game);
    if (games_.size() > keptGames) {
        const std::size_t surplus = games_.size() - keptGames;
        for (std::size_t i = 0; i < surplus; ++i) {
            summarise(older_.at(games_[i].level), games_[i]);
        }
        games_.erase(games_.begin(), games_.begin() + static_cast<std::ptrdiff_t>(surplus));
    }
}

std::vector<LevelStatistics> levelStatistics(const SolvedRecord& record) {
    std::vector<LevelStatistics> levels;
    for (int level = 0; level < recordLevels; ++level) {
        const OlderGames& older = record.older()[level];
        LevelStatistics figures{level, older.solved, older.unaided, older.best, std::nullopt};
        std::vector<Milliseconds> unaidedTimes;
        for (const SolvedGame& game : record.games()) {
            if (game.level != level) {
                continue;
            }
            ++figures.solved;
            if (!game.helped) {
                ++figures.unaided;
                figures.best = bestOf(figures.best, game.time);
                unaidedTimes.push_back(game.time);
            }
        }
        if (!unaidedTimes.empty()) {
            // The lower middle one of an even count: a time someone really took.
            const auto middle =
                unaidedTimes.begin() + static_cast<std::ptrdiff_t>((unaidedTimes.size() - 1) / 2);
            std::nth_element(unaidedTimes.begin(), middle, unaidedTimes.end());
            figures.median = *middle;
        }
        if (figures.solved > 0) {
            levels.push_back(figures);
        }
    }
    return levels;
}

}  // namespace vakkoor
