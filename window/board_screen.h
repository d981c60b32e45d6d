// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis draws on the window's board and writes its message line through this screen.
#ifndef VAKKOOR_WINDOW_BOARD_SCREEN_H
#define VAKKOOR_WINDOW_BOARD_SCREEN_H

#include "analysis_screen.h"

namespace vakkoor {

class TForm1;

class BoardScreen : public AnalysisScreen {
  public:
    explicit BoardScreen(TForm1& form) : form_(form) {}

    void paintCell(std::uint8_t nr) override;
    void paintBoard() override;
    void crossOption(std::uint8_t nr, std::uint8_t d) override;
    void frameOption(std::uint8_t nr, std::uint8_t d, Rgb colour) override;
    void frameCell(std::uint8_t nr, Rgb colour) override;
    void redDigit(std::uint8_t nr, std::uint8_t d) override;
    void selectCell(std::uint8_t nr) override;
    void setMessage(const std::string& text) override;
    bool optionsTicked() const override;
    void tickOptions() override;

  private:
    TForm1& form_;
};

}  // namespace vakkoor

#endif
