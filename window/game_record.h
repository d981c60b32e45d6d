// SPDX-License-Identifier: GPL-3.0-or-later
// The record of solved games in the data folder, shared by every window: each change re-reads
// the file under a lock and writes it back through the safe writer, so that two windows never
// lose each other's games. A damaged file is set aside and reported, never written over; games
// that could not be written wait in memory for the next write.
#ifndef VAKKOOR_WINDOW_GAME_RECORD_H
#define VAKKOOR_WINDOW_GAME_RECORD_H

#include <QString>
#include <optional>
#include <vector>

#include "solved_games.h"

namespace vakkoor {

class TForm1;

class GameRecord {
  public:
    explicit GameRecord(TForm1& form) : form_(form) {}
    GameRecord(const GameRecord&) = delete;
    GameRecord& operator=(const GameRecord&) = delete;

    // Records game; true when it is the best time of its level without help.
    bool add(const SolvedGame& game);
    // Writes the games still waiting, if any.
    void writeWaiting();
    // The record as the file and the games still waiting make it.
    SolvedRecord current();

    QString filePath() const;

  private:
    // The file's record under the lock, the waiting games added; none when it cannot be trusted
    // to be written over.
    std::optional<SolvedRecord> readWithWaiting();
    // The games still waiting, alone.
    SolvedRecord waitingRecord() const;
    void write(const SolvedRecord& record);
    void tellOnce(const QString& text);

    TForm1& form_;
    std::vector<SolvedGame> waiting_;
    bool failureTold_ = false;
};

}  // namespace vakkoor

#endif
