// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept between sessions: after every change it is written to a file in the desktop's
// data folder, at most once a second, and at once when the window closes or the session ends.
// The game that an earlier session kept is read once, at the start, for "vorig spel hervatten".
#ifndef VAKKOOR_WINDOW_GAME_KEEPER_H
#define VAKKOOR_WINDOW_GAME_KEEPER_H

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "history.h"

namespace vakkoor {

class TForm1;

class GameKeeper : public QObject {
  public:
    explicit GameKeeper(TForm1& form);

    // Reads the game an earlier session kept, and takes the game as it stands now as the start:
    // that game stays in the file until this one changes. Tells what was wrong with the file: a
    // damaged one is moved aside, anything but a regular file is left alone and not written.
    // Comes before the other calls.
    void start();
    // After every operation on the game: a change is written within a second.
    void gameChanged();
    // Writes a change not written yet, at once. A failure is told once, with
    // "vorig spel kan niet bewaard worden"; the file keeps the game written before.
    void writeNow();

    // The game the earlier session kept, when it was worth resuming.
    const std::optional<GameState>& previous() const { return previous_; }
    // The file the game is kept in.
    QString filePath() const;

  private:
    TForm1& form_;
    QTimer timer_;
    std::optional<GameState> previous_;
    std::optional<GameState> unchangedStart_;  // the game at the start, until it first changes
    std::optional<GameState> written_;         // the game last written
    bool failureTold_ = false;
    bool leftAlone_ = false;  // what is in the file's place is no kept game: it is never written
};

// "vorig spel hervatten": the game the earlier session kept replaces the board as one step, in
// play mode; without one "er is geen vorig spel".
void resumePreviousGame(TForm1& form);

}  // namespace vakkoor

#endif
