// SPDX-License-Identifier: GPL-3.0-or-later
// Help while playing: "tip" tells of the next step of the analysis from the board as it stands
// in three stages, one more at each ask, and applies it at the fourth, until the next other key
// or click; "fouten tonen" draws the player's wrong digits and missing options red, and
// "markeren" tints the cells of the selected digit and the row, column and group of the
// selection. None of them changes the game; every switch starts off in a new window.
#ifndef VAKKOOR_WINDOW_PLAY_HELP_H
#define VAKKOOR_WINDOW_PLAY_HELP_H

#include <QColor>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "analysis_step.h"
#include "filling.h"

namespace vakkoor {

class TForm1;

// How far a tip has gone: where to look, what the rule says, the step drawn as the analysis
// draws it.
enum class TipStage : std::uint8_t { none, where, what, shown };

// What "markeren" does to a cell's background.
enum class CellTint : std::uint8_t { none, sameUnit, sameDigit };

class PlayHelp : public QObject {
  public:
    explicit PlayHelp(TForm1& form) : form_(form) {}
    PlayHelp(const PlayHelp&) = delete;
    PlayHelp& operator=(const PlayHelp&) = delete;

    // "tip" works in play mode while no step waits and no puzzle is being made.
    bool tipAllowed() const;
    // The tip's next stage, or at the first ask why there is none, and after the last stage
    // the step applied as one step of the game; does nothing where tipAllowed() is false.
    void showTip();
    // The tip's drawing and message go, "tonen" is as the player left it, and the board is
    // painted afresh.
    void hideTip();
    bool tipShown() const { return tipStage_ != TipStage::none; }
    TipStage tipStage() const { return tipStage_; }
    // What a screen reader hears of the tip on cell nr: the outlined unit or cell of its first
    // two stages; empty for none.
    QString tipPart(std::uint8_t nr) const;

    // "fouten tonen": turned on only where the givens have one solution, else it says why not.
    void toggleMistakes();
    bool mistakesShown() const { return mistakesShown_; }
    // True while mistakes are shown and the digit in nr is the player's and not the solution's.
    bool wrongDigit(std::uint8_t nr) const;
    // The solution's digit of the free cell nr while mistakes are shown and the player took it
    // out of the options; else 0.
    std::uint8_t takenOutOption(std::uint8_t nr) const;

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
    void startTip();
    void drawTip();
    void applyTip();
    // The tip ends: its message goes and "tonen" is put back.
    void forgetTip();
    // The next key or click ends the tip; one that toggles "tonen" finds it as shown.
    void endTipBefore(bool togglesOptions);
    bool inTipFocus(std::uint8_t nr) const;
    void solveGivens();

    TForm1& form_;
    TipStage tipStage_ = TipStage::none;
    AnalysisStep tipStep_;
    bool optionsBeforeTip_ = false;  // "tonen" as the player left it
    QString tipMessage_;
    bool mistakesShown_ = false;
    bool marking_ = false;
    // The givens last solved while mistakes are shown, and their one solution if they have it.
    Filling solvedGivens_{};
    std::optional<Filling> solution_;
};

// The command "tip": PlayHelp::showTip() of the form.
void askTip(TForm1& form);

// The colour itself where it stands out from background by 4.5:1 or more, else the lightest
// shade of it that does.
QColor readableOn(const QColor& text, const QColor& background);

}  // namespace vakkoor

#endif
