// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_screen.h"

#include <cstdio>

namespace vakkoor::testing {

namespace {

// Turns what the analysis asks of its screen into text entries in one ordered log, and plays the
// user's part at every dispatch cycle. processEvents() notes the cycle, picks one action and hands
// it to perform(), which calls back into the analysis while that is still inside its wait.
// marksBeforeWait() later cuts the log at its "wait " entries to give the marks that belong to one
// wait. The analysis pointer must be set before the first cycle, because an empty script answers
// with space, which already uses it.
std::string colourText(Rgb colour) {
    char text[8];
    // Padding with zeros keeps the entries six digits wide: 0xd000 becomes "00d000", the form the
    // tests compare with.
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(colour));
    return text;
}

bool isMark(const std::string& entry) {
    // The space that ends each prefix stops "frame " from matching "frameCell 40 ff0000", so both
    // kinds must be listed.
    for (const char* kind : {"cross ", "frame ", "frameCell ", "red "}) {
        if (entry.rfind(kind, 0) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> RecordingScreen::marksBeforeWait(std::size_t i) const {
    std::vector<std::string> marks;
    std::size_t waitsSeen = 0;
    for (const std::string& entry : log) {
        if (entry.rfind("wait ", 0) == 0) {
            // The count is compared before it is raised, so i starts at 0. For i = 1 the first
            // wait compares 0, clears the list and goes on; the second compares 1 and ends the
            // loop with the marks between the two. With too few waits in the log, the marks after
            // the last one are returned.
            if (waitsSeen++ == i) {
                break;
            }
            marks.clear();
        } else if (isMark(entry)) {
            marks.push_back(entry);
        }
    }
    return marks;
}

void RecordingScreen::paintCell(std::uint8_t nr) {
    log.push_back("paint " + std::to_string(nr));
}

void RecordingScreen::paintBoard() {
    log.push_back("board");
}

void RecordingScreen::crossOption(std::uint8_t nr, std::uint8_t d) {
    log.push_back("cross " + std::to_string(nr) + " " + std::to_string(d));
}

void RecordingScreen::frameOption(std::uint8_t nr, std::uint8_t d, Rgb colour) {
    log.push_back("frame " + std::to_string(nr) + " " + std::to_string(d) + " " +
                  colourText(colour));
}

void RecordingScreen::frameCell(std::uint8_t nr, Rgb colour) {
    log.push_back("frameCell " + std::to_string(nr) + " " + colourText(colour));
}

void RecordingScreen::redDigit(std::uint8_t nr, std::uint8_t d) {
    log.push_back("red " + std::to_string(nr) + " " + std::to_string(d));
}

void RecordingScreen::selectCell(std::uint8_t nr) {
    log.push_back("select " + std::to_string(nr));
}

void RecordingScreen::setMessage(const std::string& text) {
    message = text;
    log.push_back("message " + text);
}

void RecordingScreen::tickOptions() {
    ticked = true;
    log.push_back("tick");
}

void RecordingScreen::noteFrame(const AnalysisFrame& frame) {
    waits.push_back(message);
    log.push_back("wait " + message);
    cycles.push_back(false);
    if (frame.kind == AnalysisFrame::Kind::stepFound) {
        steps.push_back(*frame.step);
        if (onStepShown) {
            onStepShown(*frame.step);
        }
    }
}

UserAction RecordingScreen::nextAction() {
    if (waits.size() > waitLimit) {
        return UserAction::escape;
    }
    if (script.empty()) {
        return UserAction::space;
    }
    const UserAction action = script.front();
    script.pop_front();
    return action;
}

void RecordingScreen::follow(Analysis& analysis) {
    AnalysisRun run(analysis, *this);
    bool freshFrame = false;
    run.frameShown = [this, &freshFrame](const AnalysisFrame& frame) {
        noteFrame(frame);
        freshFrame = true;
    };
    run.start();
    while (run.waits()) {
        if (!freshFrame) {
            cycles.push_back(true);
        }
        freshFrame = false;
        perform(run, nextAction());
    }
}

void RecordingScreen::waitAt(const AnalysisFrame& frame, Analysis& analysis) {
    showFrame(*this, frame);
    noteFrame(frame);
    for (bool first = true; !analysis.halted(); first = false) {
        if (!first) {
            cycles.push_back(true);
        }
        const UserAction action = nextAction();
        if (action == UserAction::space) {
            return;
        }
        if (action == UserAction::escape) {
            analysis.halt();
        }
    }
}

void RecordingScreen::showFoundStep(Analysis& analysis) {
    const AnalysisStep& step = analysis.step;
    waitAt({AnalysisFrame::Kind::stepFound, &step, AnalysisEnd::stuck}, analysis);
    if (step.rule != StepRule::missingOptions) {
        applyStep(analysis.grid, step);
        waitAt({AnalysisFrame::Kind::stepApplied, &step, AnalysisEnd::stuck}, analysis);
    }
}

// What the window's handlers do with the action while the mode is analyse.
void RecordingScreen::perform(AnalysisRun& run, UserAction action) {
    switch (action) {
        case UserAction::space:
            run.goOn();
            break;
        case UserAction::escape:
        case UserAction::chooseOtherMode:
            run.stop();
            break;
        case UserAction::chooseAnalyse:
            run.start();
            break;
        case UserAction::guardedButton:
            pressGuardedButton(run);
            break;
        case UserAction::escapeAndButton:
            run.stop();
            pressGuardedButton(run);
            break;
        case UserAction::nothing:
            break;
    }
}

void RecordingScreen::pressGuardedButton(AnalysisRun& run) {
    const bool refused = run.waits();
    busyAnswers.push_back(refused);
    if (refused) {
        setMessage("verlaat analyse mode");
    } else {
        log.push_back("command");
    }
}

std::string optionDigits(Mask options) {
    std::string digits;
    for (std::uint8_t d = 1; d <= 9; ++d) {
        if (options & digitMask(d)) {
            digits += static_cast<char>('0' + d);
        }
    }
    return digits;
}

Mask maskOf(const std::string& digits) {
    Mask mask = 0;
    for (char c : digits) {
        // Digits may come in any order and more than once: "313" gives the mask that
        // optionDigits() shows as "13". Characters outside 1..9 are not filtered out.
        mask |= digitMask(static_cast<std::uint8_t>(c - '0'));
    }
    return mask;
}

}  // namespace vakkoor::testing
