// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyse_command.h"

#include <ostream>

#include "exit_codes.h"
#include "command_args.h"
#include "game_unit.h"

namespace vakkoor {

namespace {

const std::string missingOptionsPrefix = "ontbrekende opties  ";

// A screen without a board: it prints what a wait shows and answers it as the user would,
// with the space bar, or with escape at missing options, which no space bar ever clears.
class ConsoleScreen : public BlankScreen {
  public:
    ConsoleScreen(std::ostream& out, Analysis& analysis) : out_(out), analysis_(analysis) {}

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
            analysis_.stopAnalysis();
        } else {
            analysis_.continueStep();
        }
    }

  private:
    std::ostream& out_;
    Analysis& analysis_;
    std::string message_;
    bool ticked_ = false;
};

// Rows 1 to 9, each cell's options as ascending digits, "-" for a cell without any.
void printOptions(const Board& board, std::ostream& out) {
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

int analyseCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    const CommandArgs parsed = parseCommandArgs(args, {{"--options", ""}});
    const bool showOptions = parsed.has("--options");
    const std::vector<std::string>& puzzles = parsed.operands;
    if (puzzles.size() != 1) {
        throw UsageError{"analyse verwacht precies een puzzel"};
    }
    Game game = gameOfArgument(puzzles.front(), in, err);
    Analysis analysis(game.board());
    ConsoleScreen screen(out, analysis);
    analysis.screen = &screen;
    game.analyse(analysis);
    out << screen.message() << '\n';
    if (showOptions) {
        printOptions(game.board(), out);
    }
    return exitOk;
}

}  // namespace vakkoor
