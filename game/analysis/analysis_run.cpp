// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis_run.h"

namespace vakkoor {

const AnalysisFrame* AnalysisRun::showUntilWait() {
    while (const AnalysisFrame* frame = frames_.next()) {
        showFrame(screen_, *frame);
        if (frameShown) {
            frameShown(*frame);
        }
        if (!analysis_.halted()) {
            return frame;
        }
    }
    frames_ = {};
    return nullptr;
}

void AnalysisRun::advance() {
    waiting_ = showUntilWait();
    if (waiting_ == nullptr) {
        screen_.setMessage("einde analyse");
        if (ended) {
            ended();
        }
    }
}

void AnalysisRun::start() {
    if (!screen_.optionsTicked()) {
        screen_.tickOptions();
        screen_.paintBoard();
    }
    if (waiting_ != nullptr) {
        analysis_.halt();
        waiting_ = showUntilWait();
    }
    screen_.selectCell(0);
    frames_ = analysis_.frames();
    advance();
}

void AnalysisRun::goOn() {
    if (waiting_ != nullptr) {
        advance();
    }
}

void AnalysisRun::stop() {
    if (waiting_ != nullptr) {
        analysis_.halt();
        advance();
    }
}

}  // namespace vakkoor
