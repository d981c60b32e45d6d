// SPDX-License-Identifier: GPL-3.0-or-later
// An analysis on a grid of its own: unattended, frame by frame, beside the window's analysis,
// and the commands given while a step waits or once it was stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "analysis_fixture.h"

namespace vakkoor::testing {
namespace {

using A = UserAction;
// Checks that an analysis works only on the board it was given, with or without a screen, and that
// commands given during a wait are held back or dropped. An unattended run reports its steps
// through an observer; the window's run is read back from the texts on the recording screen, so
// that the two can be compared step by step. One test runs both at the same time on two threads.
// The last ones press a guarded button while a step waits.
const std::string trailer = "    verder: <spatiebalk>; stop:<escape>";

// The rule and size of a step shown.
struct ShownStep {
    StepRule rule;
    std::uint8_t size;
};

struct Outcome {
    AnalysisEnd end;
    std::vector<ShownStep> steps;
    std::string options;
};

Outcome analyseOwnGrid(const std::string& puzzle) {
    Board cells = boardWithGivens(puzzle);
    Analysis analysis(cells);
    std::vector<ShownStep> steps;
    Generator<AnalysisFrame> frames = analysis.frames();
    while (const AnalysisFrame* frame = frames.next()) {
        if (frame->kind == AnalysisFrame::Kind::stepFound) {
            steps.push_back({frame->step->rule, frame->step->size});
            // Unattended, as analyse() runs it: missing options never clear.
            if (frame->step->rule == StepRule::missingOptions) {
                analysis.halt();
            }
        }
    }
    return {analysis.end(), steps, allOptionsText(cells)};
}

// The rule and size of a step as its description on the window shows them.
ShownStep stepOfMessage(const std::string& message) {
    // rfind with position 0 tests the start of the text only. The bracket tells "rij[9]" of a
    // triple from "rij 9:" of a subset.
    if (message.rfind("rij[", 0) == 0) {
        return {StepRule::rowTriple, 0};
    }
    if (message.rfind("kolom[", 0) == 0) {
        return {StepRule::colTriple, 0};
    }
    if (message.find("--> nul optie veld") != std::string::npos) {
        // The text does not show the size of a probe, so 0 is a filler that expectSameOutcome does
        // not compare.
        return {StepRule::probe, 0};
    }
    const std::size_t open = message.find("Velden[");
    const std::size_t close = message.find(']', open);
    // One more position than commas: "2,7" has one comma and counts 2.
    const auto listed = static_cast<std::uint8_t>(
        std::count(message.begin() + open, message.begin() + close, ',') + 1);
    // A hidden subset lists the positions outside it, so five or more are turned round: eight
    // listed positions mean size 9 - 8 = 1, and five mean 4.
    return {StepRule::subset, static_cast<std::uint8_t>(listed <= 4 ? listed : 9 - listed)};
}

// The window's analysis of the same puzzle, space at every wait: its steps and its ending.
Outcome analyseBoard(const std::string& puzzle) {
    RecordingScreen screen;
    const Board board = analyseLine(puzzle, screen);
    // An analysis that runs out of steps shows no closing wait, so stuck stands unless "spel
    // opgelost" turns up.
    Outcome outcome{AnalysisEnd::stuck, {}, allOptionsText(board)};
    for (const std::string& wait : screen.waits) {
        if (wait == "spel opgelost") {
            outcome.end = AnalysisEnd::solved;
        } else if (wait != trailer) {
            outcome.steps.push_back(stepOfMessage(wait));
        }
    }
    return outcome;
}

void expectSameOutcome(const Outcome& own, const Outcome& window, const std::string& name) {
    EXPECT_EQ(own.end, window.end) << name;
    EXPECT_EQ(own.options, window.options) << name;
    // A failed assertion leaves only this helper, so the loop cannot index past the shorter list
    // and the caller goes on with its next sample.
    ASSERT_EQ(own.steps.size(), window.steps.size()) << name;
    for (std::size_t i = 0; i < own.steps.size(); ++i) {
        EXPECT_EQ(own.steps[i].rule, window.steps[i].rule) << name << ", step " << i;
        // The size of a probe is known to the observer but not to the window's text, so it can
        // only be checked against its range.
        if (own.steps[i].rule == StepRule::probe) {
            EXPECT_GE(own.steps[i].size, 1) << name << ", step " << i;
            EXPECT_LE(own.steps[i].size, 4) << name << ", step " << i;
        } else {
            EXPECT_EQ(own.steps[i].size, window.steps[i].size) << name << ", step " << i;
        }
    }
}

struct Sample {
    const char* name;
    std::string puzzle;
};

// Each sample reaches a different part of the rules. Adding or swapping one has to keep a triple
// and a probe among them, or the coverage check of the first test fails.
std::vector<Sample> samples() {
    return {
        {"subsets only", readCollection("norvig_easy50.txt").front()},
        {"with triples", readCollection("norvig_top95.txt")[0]},
        {"with the probe", readCollection("norvig_top95.txt")[3]},
        {"beyond the rules", readCollection("norvig_hardest.txt")[1]},
        {"already solved",
         "534678912672195348198342567859761423426853791713924856961537284287419635345286179"},
    };
}

using AnalysisInstanceTest = AnalysisTest;

TEST_F(AnalysisInstanceTest, OwnGridWithoutScreenShowsTheWindowsStepsAndEnding) {
    bool sawTriple = false;
    bool sawProbe = false;
    for (const Sample& sample : samples()) {
        const Outcome window = analyseBoard(sample.puzzle);
        // The fixture's board gets the same puzzle, so a run that strayed from its own grid would
        // show up as changed options.
        loadLine(sample.puzzle);
        const std::string boardBefore = allOptionsText();
        expectSameOutcome(analyseOwnGrid(sample.puzzle), window, sample.name);
        EXPECT_EQ(allOptionsText(), boardBefore) << sample.name << ": the board is not touched";
        for (const ShownStep& step : window.steps) {
            sawTriple |= step.rule == StepRule::rowTriple || step.rule == StepRule::colTriple;
            sawProbe |= step.rule == StepRule::probe;
        }
    }
    // Without this, samples that no longer reach a rule would let the comparison pass untested.
    EXPECT_TRUE(sawTriple && sawProbe) << "the samples cover every rule";
}

TEST_F(AnalysisInstanceTest, UnattendedMissingOptionsEndTheAnalysisAsHalted) {
    const Outcome own = analyseOwnGrid(readCollection("no_solution.txt").front());
    // With no screen there is nobody to press escape, so the run halts by itself after a single
    // report instead of repeating the message.
    EXPECT_EQ(own.end, AnalysisEnd::halted);
    ASSERT_EQ(own.steps.size(), 1u);
    EXPECT_EQ(own.steps[0].rule, StepRule::missingOptions);
    EXPECT_EQ(own.steps[0].size, 1);
}

TEST_F(AnalysisInstanceTest, RunsOnAnotherThreadWhileTheWindowsAnalysisWaits) {
    const std::vector<Sample> all = samples();
    std::vector<Outcome> alone;
    for (const Sample& sample : all) {
        // These runs are finished before the thread starts and serve as the measure for those made
        // beside the window.
        alone.push_back(analyseOwnGrid(sample.puzzle));
    }
    const std::string puzzle = readCollection("norvig_top95.txt")[3];
    const Outcome windowAlone = analyseBoard(puzzle);

    std::vector<Outcome> beside;
    // Only the worker touches beside until join returns, so the vector needs no lock.
    std::thread worker([&] {
        for (const Sample& sample : all) {
            beside.push_back(analyseOwnGrid(sample.puzzle));
        }
    });
    loadLine(puzzle);
    // Three idle cycles keep the first step waiting for a while as the worker runs.
    screen.script = {A::nothing, A::nothing, A::nothing};
    startAnalysis();
    // Has to come before beside is read and before the locals that the worker refers to go out of
    // scope.
    worker.join();

    EXPECT_EQ(allOptionsText(), windowAlone.options);
    ASSERT_EQ(beside.size(), alone.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        expectSameOutcome(beside[i], alone[i], all[i].name);
    }
}

TEST_F(AnalysisInstanceTest, EveryStepIsReportedOnceWhenShown) {
    setOptions(1, 1, "47");
    setOptions(2, 1, "47");
    setOptions(9, 9, "5");
    screen.script = {A::space, A::space, A::escape};
    startAnalysis();
    ASSERT_EQ(screen.steps.size(), 2u);
    EXPECT_EQ(screen.steps[0].rule, StepRule::subset);
    EXPECT_EQ(screen.steps[0].size, 1);
    EXPECT_EQ(screen.steps[1].rule, StepRule::subset);
    EXPECT_EQ(screen.steps[1].size, 1);
}

// Escape and a command in the same turn: the stopped step still lands on the board it was found
// on, and the command then runs, after the end was announced, on a board that no analysis has.
// The parameter is the wait at which it happens.
class CommandAfterEscapeTest : public AnalysisTest,
                               public ::testing::WithParamInterface<std::size_t> {};

TEST_P(CommandAfterEscapeTest, RunsOnceTheStepIsFinished) {
    setOptions(9, 9, "5");
    screen.script.assign(GetParam(), A::space);
    screen.script.push_back(A::escapeAndButton);
    startAnalysis();

    EXPECT_EQ(screen.busyAnswers, (std::vector<bool>{false}));
    EXPECT_EQ(optionsAt(1, 9), "12346789");
    const std::vector<std::string> tail(screen.log.end() - 3, screen.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"wait  einde analyse", "message einde analyse",
                                              "command"}));
}

INSTANTIATE_TEST_SUITE_P(FirstOrSecondWait, CommandAfterEscapeTest,
                         ::testing::Values(std::size_t{0}, std::size_t{1}));

TEST_F(AnalysisInstanceTest, CommandRefusedWhileAStepWaitsNeverRuns) {
    setOptions(9, 9, "5");
    // The button comes one cycle before the escape, so at that moment the analysis is not halting
    // and the command is dropped instead of kept.
    screen.script = {A::guardedButton, A::escape};
    startAnalysis();
    EXPECT_EQ(screen.busyAnswers, (std::vector<bool>{true}));
    EXPECT_EQ(std::count(screen.log.begin(), screen.log.end(), "command"), 0);
}

}  // namespace
}  // namespace vakkoor::testing
