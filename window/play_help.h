// SPDX-License-Identifier: GPL-3.0-or-later
// Help while playing: "tip" draws the next step of the analysis from the board as it stands
// until the next key or click, "fouten tonen" draws the player's wrong digits red, and
// "markeren" tints the cells of the selected digit and the row, column and group of the
// selection. None of them changes the game; every switch starts off in a new window.
#ifndef VAKKOOR_WINDOW_PLAY_HELP_H
#define VAKKOOR_WINDOW_PLAY_HELP_H

#include <QColor>
#include <QObject>
#include <cstdint>
#include <optional>

#include "filling.h"

namespace vakkoor {

class TForm1;

// What "markeren" does to a cell's background.
enum class CellTint : std::uint8_t { none, sameUnit, sameDigit };

class PlayHelp : public QObject {
  public:
    explicit PlayHelp(TForm1& form) : form_(form) {}
    PlayHelp(const PlayHelp&) = delete;
    PlayHelp& operator=(const PlayHelp&) = delete;

    // "tip" works in play mode while no step waits and no puzzle is being made.
    bool tipAllowed() const;
    // Draws the step with its message, or says why there is none; does nothing where
    // tipAllowed() is false.
    void showTip();
    // The tip's marks go and the board is painted afresh.
    void hideTip();
    bool tipShown() const { return tipShown_; }

    // "fouten tonen": turned on only where the givens have one solution, else it says why not.
    void toggleMistakes();
    bool mistakesShown() const { return mistakesShown_; }
    // True while mistakes are shown and the digit in nr is the player's and not the solution's.
    bool wrongDigit(std::uint8_t nr) const;

    // "markeren".
    void toggleMarking();
    bool marking() const { return marking_; }
    // True while the tints follow the selection: switched on, in a mode with a selection and
    // with no tip shown.
    bool tintsShown() const;
    CellTint tintOf(std::uint8_t nr) const;
    // The background of cell nr, and text of colour as it stands there: in a tinted cell a
    // shade of it that stays readable.
    QColor background(std::uint8_t nr) const;
    QColor textColour(std::uint8_t nr, const QColor& colour) const;

    // After every operation on the game, before the board is painted: a tip goes with the old
    // board, and new givens get their solution while mistakes are shown.
    void boardChanged();

  protected:
    // The next key or click on the window takes the tip's marks away before it acts.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void forgetTip();
    void solveGivens();

    TForm1& form_;
    bool tipShown_ = false;
    bool mistakesShown_ = false;
    bool marking_ = false;
    // The givens last solved while mistakes are shown, and their one solution if they have it.
    Filling solvedGivens_{};
    std::optional<Filling> solution_;
};

// The colour itself where it stands out from background by 4.5:1 or more, else the lightest
// shade of it that does.
QColor readableOn(const QColor& text, const QColor& background);

}  // namespace vakkoor

#endif
