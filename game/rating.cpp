#include "rating.h"

#include <algorithm>

#include "analysis.h"
#include "board.h"
#include "options.h"
#include "solution_count.h"

namespace vakkoor {

namespace {

// The level a rule stands for, read from the description of the step it showed; 0 for a
// message that describes no step.
int levelOfStep(const std::string& message) {
    if (message.rfind("rij[", 0) == 0 || message.rfind("kolom[", 0) == 0) {
        return levelHard;
    }
    if (message.find("--> nul optie veld") != std::string::npos) {
        return levelVeryHard;
    }
    if (message.find("Velden[") != std::string::npos) {
        const bool single = message.find("(veld met 1 optie)") != std::string::npos ||
                            message.find("(enige veld voor optie)") != std::string::npos;
        return single ? levelEasy : levelMedium;
    }
    return 0;
}

// A screen that shows nothing: it notes the strongest rule of every step and goes on at every
// wait, or stops the analysis once a rule above the ceiling showed a step.
class RatingScreen : public AnalysisScreen {
  public:
    explicit RatingScreen(int ceiling) : ceiling_(ceiling) {}

    void paintCell(std::uint8_t) override {}
    void paintBoard() override {}
    void crossOption(std::uint8_t, std::uint8_t) override {}
    void frameOption(std::uint8_t, std::uint8_t, Rgb) override {}
    void frameCell(std::uint8_t, Rgb) override {}
    void redDigit(std::uint8_t, std::uint8_t) override {}
    void selectCell(std::uint8_t) override {}
    bool optionsTicked() const override { return true; }
    void tickOptions() override {}

    void setMessage(const std::string& text) override {
        const int level = levelOfStep(text);
        if (level > 0) {
            ++steps_;
            strongest_ = std::max(strongest_, level);
        }
    }
    void processEvents(bool) override {
        if (strongest_ > ceiling_) {
            stopAnalysis();
        } else {
            waitFlag = false;
        }
    }

    int steps() const { return steps_; }
    int strongest() const { return strongest_; }

  private:
    int ceiling_;
    int steps_ = 0;
    int strongest_ = levelEasy;
};

struct Analysed {
    int level;
    int steps;
};

Analysed analyseGivens(const Filling& givens, int ceiling) {
    TCell shown[10][10];
    std::copy(&board[0][0], &board[0][0] + 100, &shown[0][0]);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const std::uint8_t d = givens[nr - 1];
        cellAtNr(nr) = TCell{d != 0 ? ckGiven : ckFree, d, 0};
    }
    makeOptions();
    resetAnalysisState();
    RatingScreen screen(ceiling);
    AnalysisScreen* const previous = analysisScreen;
    analysisScreen = &screen;
    analyse();
    analysisScreen = previous;
    const bool solved = optionsSolved();
    std::copy(&shown[0][0], &shown[0][0] + 100, &board[0][0]);
    if (screen.strongest() > ceiling) {
        return {ceiling + 1, screen.steps()};
    }
    return {solved ? screen.strongest() : levelUnanalysed, screen.steps()};
}

}  // namespace

std::string levelName(int level) {
    static const char* const names[] = {"eenvoudig", "gemiddeld", "moeilijk", "zeer moeilijk",
                                        "buiten de analyse"};
    return names[level - 1];
}

Rating ratePuzzle(const Filling& givens) {
    const SolutionCount counted = countSolutions(givens);
    if (counted.count != 1) {
        return {counted.count, 0, 0, {}};
    }
    const Analysed analysed = analyseGivens(givens, levelUnanalysed);
    return {1, analysed.level, analysed.steps, counted.solution};
}

int levelUpTo(const Filling& givens, int ceiling) {
    return analyseGivens(givens, ceiling).level;
}

Filling givensOnBoard() {
    Filling givens{};
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const TCell& cell = cellAtNr(nr);
        givens[nr - 1] = cell.kind == ckGiven ? cell.digit : 0;
    }
    return givens;
}

}  // namespace vakkoor
