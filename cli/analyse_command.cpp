// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyse_command.h"

#include <ostream>

#include "cli.h"
#include "command_args.h"
#include "game_unit.h"

namespace vakkoor {

namespace {

const std::string missingOptionsPrefix = "ontbrekende opties  ";

// A screen without a board: it prints what a wait shows and answers it as the user would,
// with the space bar, or with escape at missing options, which no space bar ever clears.
class ConsoleScreen : public BlankScreen {
  public:
    explicit ConsoleScreen(std::ostream& out) : out_(out) {}

    void setMessage(const std::string& text) override { message_ = text; }
    const std::string& message() const { return message_; }

    bool optionsTicked() const override { return ticked_; }
    void tickOptions() override { ticked_ = true; }

    // A wait begins with the one cycle that does not block.
    void processEvents(bool waitForEvent) override {
        if (!waitForEvent && message_ != stepTrailer) {
            out_ << message_ << '\n';
        }
        if (message_.compare(0, missingOptionsPrefix.size(), missingOptionsPrefix) == 0) {
            stopAnalysis();
        } else {
            continueStep();
        }
    }

  private:
    std::ostream& out_;
    std::string message_;
    bool ticked_ = false;
};

// Makes a screen the analysis screen for as long as it lives.
class ScreenInUse {
  public:
    explicit ScreenInUse(AnalysisScreen& screen) : previous_(analysisScreen) {
        analysisScreen = &screen;
    }
    ~ScreenInUse() { analysisScreen = previous_; }
    ScreenInUse(const ScreenInUse&) = delete;
    ScreenInUse& operator=(const ScreenInUse&) = delete;

  private:
    AnalysisScreen* previous_;
};

// Rows 1 to 9, each cell's options as ascending digits, "-" for a cell without any.
void printOptions(std::ostream& out) {
    for (std::uint8_t y = 1; y <= 9; ++y) {
        for (std::uint8_t x = 1; x <= 9; ++x) {
            std::string digits;
            for (std::uint8_t d = 1; d <= 9; ++d) {
                if (board[x][y].options & digitMask(d)) {
                    digits += static_cast<char>('0' + d);
                }
            }
            out << (x > 1 ? " " : "") << (digits.empty() ? "-" : digits);
        }
        out << '\n';
    }
}

}  // namespace

int analyseCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    const CommandArgs parsed = parseCommandArgs(args, {{"--options", ""}});
    const bool showOptions = parsed.has("--options");
    const std::vector<std::string>& puzzles = parsed.operands;
    if (puzzles.size() != 1) {
        throw UsageError{"analyse verwacht precies een puzzel"};
    }
    loadPuzzleArgument(puzzles.front(), in);

    ConsoleScreen screen(out);
    const ScreenInUse inUse(screen);
    startAnalysis();
    out << screen.message() << '\n';
    if (showOptions) {
        printOptions(out);
    }
    return exitOk;
}

}  // namespace vakkoor
