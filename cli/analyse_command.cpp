// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyse_command.h"

#include <ostream>

#include "command_args.h"
#include "exit_codes.h"
#include "game_unit.h"

namespace vakkoor {

namespace {

// A screen without a board: it keeps the message line, which the console prints at every wait.
class ConsoleScreen : public BlankScreen {
  public:
    void setMessage(const std::string& text) override { message_ = text; }
    const std::string& message() const { return message_; }

  private:
    std::string message_;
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
    ConsoleScreen screen;
    AnalysisRun run(analysis, screen);
    // Every wait prints what it shows, but for the bare prompt after a step was applied.
    run.frameShown = [&out, &screen](const AnalysisFrame& frame) {
        if (frame.kind != AnalysisFrame::Kind::stepApplied) {
            out << screen.message() << '\n';
        }
    };
    run.start();
    // The space bar at every step; escape at missing options, which no space bar clears.
    while (const AnalysisFrame* frame = run.waitingFrame()) {
        if (frame->kind == AnalysisFrame::Kind::stepFound &&
            frame->step->rule == StepRule::missingOptions) {
            run.stop();
        } else {
            run.goOn();
        }
    }
    out << screen.message() << '\n';
    if (showOptions) {
        printOptions(game.board(), out);
    }
    return exitOk;
}

}  // namespace vakkoor
