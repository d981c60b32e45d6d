// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of the puzzle in play, drawn under "reset", and the pause that covers the board. The
// clock runs while the window is active and not minimised, in play mode, and not paused; it stops
// for good when the board is solved, and then a game the player solved with their own digits is
// recorded and the label says so ("opgelost in 12:34"). A new puzzle starts it at zero; undo
// leaves it as it is.
#ifndef VAKKOOR_WINDOW_GAME_CLOCK_H
#define VAKKOOR_WINDOW_GAME_CLOCK_H

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QTimer>

#include "filling.h"
#include "game_file.h"
#include "play_clock.h"

class QLabel;

namespace vakkoor {

class TForm1;

// "pauze" and going on again.
QKeySequence pauseKey();

class GameClock : public QObject {
  public:
    // Puts its label and the cover on the form; the switch "klok tonen" as the last run left it.
    explicit GameClock(TForm1& form);
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    // The time spent on the puzzle up to now.
    Milliseconds spent() const;
    bool running() const { return clock_.running(); }
    bool finished() const { return clock_.finished(); }
    int tipsUsed() const { return tips_; }
    bool helped() const { return helped_; }

    // A new puzzle is on the board: the clock at zero, no tips, no help.
    void newPuzzle();
    // The clock as the kept game holds it, and a kept game back: its time goes on from there.
    KeptClock kept() const;
    void resume(const KeptClock& kept);
    // After every operation on the game: new givens start afresh, the solver's digits count as
    // help, and a solved board stops the clock, recording the game when the player solved it.
    void boardChanged();
    // After the mode changed: the analysis counts as help.
    void modeSwitched();
    // "tip" was shown.
    void tipTaken();

    // "klok tonen".
    void toggleShown();
    bool shown() const;

    // "pauze": in play mode only; going on again through the same key or a click on the board.
    void togglePause();
    bool paused() const { return paused_; }
    bool pauseAllowed() const;
    QString pauseText() const;

    QLabel* label() const { return label_; }
    QLabel* cover() const { return cover_; }

  protected:
    // The form's activation and minimising; while paused every key and click on the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Milliseconds now() const;
    // Runs or halts the clock as the window and the game now stand, and shows its time.
    void follow();
    void showTime();
    void recordSolved();
    bool pausedInput(QObject* watched, QEvent* event);

    TForm1& form_;
    PlayClock clock_;
    QTimer tick_;
    QLabel* label_;
    QLabel* cover_;
    Filling givens_{};  // of the puzzle the clock runs for
    int tips_ = 0;
    bool helped_ = false;
    bool paused_ = false;
    QString verdict_;  // "opgelost in ..." once the game is recorded
};

}  // namespace vakkoor

#endif
