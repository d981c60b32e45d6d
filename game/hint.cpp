// SPDX-License-Identifier: GPL-3.0-or-later
#include "hint.h"

#include "analysis.h"
#include "puzzle_check.h"

namespace vakkoor {

namespace {

// A screen that keeps what the analysis draws up to its first wait, then stops it.
class FirstStepScreen : public BlankScreen {
  public:
    explicit FirstStepScreen(Analysis& analysis) : analysis_(analysis) {}

    void crossOption(std::uint8_t nr, std::uint8_t d) override {
        mark({StepMark::Kind::crossedOption, nr, d, 0});
    }
    void frameOption(std::uint8_t nr, std::uint8_t d, Rgb colour) override {
        mark({StepMark::Kind::framedOption, nr, d, colour});
    }
    void frameCell(std::uint8_t nr, Rgb colour) override {
        mark({StepMark::Kind::framedCell, nr, 0, colour});
    }
    void redDigit(std::uint8_t nr, std::uint8_t d) override {
        mark({StepMark::Kind::redDigit, nr, d, 0});
    }
    void setMessage(const std::string& text) override {
        if (!waited_) {
            message_ = text;
        }
    }
    // The first wait: the step is shown whole.
    void processEvents(bool) override {
        waited_ = true;
        analysis_.stopAnalysis();
    }

    bool waited() const { return waited_; }
    const std::string& message() const { return message_; }
    const std::vector<StepMark>& marks() const { return marks_; }

  private:
    void mark(const StepMark& m) {
        if (!waited_) {
            marks_.push_back(m);
        }
    }

    Analysis& analysis_;
    std::string message_;
    std::vector<StepMark> marks_;
    bool waited_ = false;
};

// The message without the prompt of a step that waits.
std::string withoutTrailer(std::string message) {
    const std::string trailer = stepTrailer;
    if (message.size() >= trailer.size() &&
        message.compare(message.size() - trailer.size(), trailer.size(), trailer) == 0) {
        message.erase(message.size() - trailer.size());
    }
    return message;
}

Hint noHint(HintOutcome outcome, const char* message) {
    return {outcome, {}, message};
}

}  // namespace

Hint findHint(const Board& board) {
    const std::optional<Filling> solution = uniqueSolution(board);
    if (!solution) {
        return noHint(HintOutcome::noUniqueSolution,
                      "geen tip: de puzzel heeft geen unieke oplossing");
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const std::uint8_t digit = board.at(nr).digit;
        if (digit != 0 && digit != (*solution)[nr - 1]) {
            return noHint(HintOutcome::wrongDigit, "geen tip: er staat een fout op het bord");
        }
    }
    Board copy = board;
    Analysis analysis(copy);
    FirstStepScreen screen(analysis);
    analysis.screen = &screen;
    analysis.analyse();
    // Stuck without a step, or solved at once: the analysis has nothing to show.
    if (!screen.waited() || screen.message() == "spel opgelost") {
        return noHint(HintOutcome::nothingFound, "geen tip: de analyse vindt hier niets");
    }
    return {HintOutcome::step, screen.marks(), withoutTrailer(screen.message())};
}

}  // namespace vakkoor
