// SPDX-License-Identifier: GPL-3.0-or-later
// What the analysis needs of a screen: the window draws on the board, tests record.
#ifndef VAKKOOR_GAME_ANALYSIS_SCREEN_H
#define VAKKOOR_GAME_ANALYSIS_SCREEN_H

#include <cstdint>
#include <string>

namespace vakkoor {

using Rgb = std::uint32_t;  // 0xRRGGBB

constexpr Rgb rgbStepFrame = 0x00D000;  // green frame around an option a step rests on
constexpr Rgb rgbRed = 0xFF0000;        // the probe's frame around a cell left without options

class AnalysisScreen {
  public:
    virtual ~AnalysisScreen() = default;

    // Board drawing; cells are numbered 1..81, digits 1..9.
    virtual void paintCell(std::uint8_t nr) = 0;
    virtual void paintBoard() = 0;
    virtual void crossOption(std::uint8_t nr, std::uint8_t d) = 0;
    virtual void frameOption(std::uint8_t nr, std::uint8_t d, Rgb colour) = 0;
    virtual void frameCell(std::uint8_t nr, Rgb colour) = 0;
    virtual void redDigit(std::uint8_t nr, std::uint8_t d) = 0;
    virtual void selectCell(std::uint8_t nr) = 0;  // 0 selects no cell

    // The message line; every message replaces the whole text.
    virtual void setMessage(const std::string& text) = 0;

    // The check box that shows the options; ticking it runs its click handler.
    virtual bool optionsTicked() const = 0;
    virtual void tickOptions() = 0;
};

// A screen that draws nothing: for analyses whose board nobody sees. Screens that only report
// messages build on it.
class BlankScreen : public AnalysisScreen {
  public:
    void paintCell(std::uint8_t) override {}
    void paintBoard() override {}
    void crossOption(std::uint8_t, std::uint8_t) override {}
    void frameOption(std::uint8_t, std::uint8_t, Rgb) override {}
    void frameCell(std::uint8_t, Rgb) override {}
    void redDigit(std::uint8_t, std::uint8_t) override {}
    void selectCell(std::uint8_t) override {}
    void setMessage(const std::string&) override {}
    bool optionsTicked() const override { return true; }
    void tickOptions() override {}
};

}  // namespace vakkoor

#endif
