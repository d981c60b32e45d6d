// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept between sessions, with the clock's time: after every change it is written to a
// data folder, at most once a second, and at once when the window closes or the session ends.
// The game that an earlier session kept is read once, at the start, for "vorig spel hervatten".
#ifndef VAKKOOR_WINDOW_GAME_KEEPER_H
#define VAKKOOR_WINDOW_GAME_KEEPER_H

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "file_lock.h"
#include "game_file.h"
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

    // True when "vorig spel hervatten" may find a game, as far as is known without reading.
    bool mayResume() const;
    // "vorig spel hervatten": the game the earlier session kept replaces the board as one step,
    // in play mode; without one "er is geen vorig spel". A window that does not keep the shared
    // file reads it now, as the window that keeps it last wrote it.
    void resumePrevious();
    // The file this window keeps its game in.
    const QString& filePath() const { return ownPath_; }

  private:
    // The file the first window on the data folder keeps its game in.
    QString sharedPath() const;
    // Another window keeps the shared file: this one keeps its game in a file of its own, and
    // says so.
    void keepUnderOwnName();

    TForm1& form_;
    QTimer timer_;
    std::optional<KeptGame> previous_;         // with its time
    std::optional<GameState> unchangedStart_;  // the game at the start, until it first changes
    std::optional<KeptGame> written_;          // the game last written, with its time
    bool failureTold_ = false;
    QString ownPath_;
    std::optional<FileLock> lock_;  // held while this window keeps its game in ownPath_
    bool sharesFile_ = true;        // this window keeps the shared file
    bool leftAlone_ = false;  // what is in the file's place is no kept game: it is never written
};

// "vorig spel hervatten", refused in analyse mode.
void resumePreviousGame(TForm1& form);

}  // namespace vakkoor

#endif
