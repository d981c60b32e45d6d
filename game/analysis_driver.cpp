// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstring>
#include <iterator>

#include "analysis.h"
#include "options.h"

namespace vakkoor {

// Tries the subsets of every size on every unit; true when a step was shown and the search is
// to start again, false when the phase ended without one or on a halt.
bool Analysis::subsetPhase() {
    for (std::uint8_t k = 1; k <= 4; ++k) {
        for (std::uint8_t u = 1; u <= 27; ++u) {
            const bool found = subsets.subsetStep(k, u);
            if (haltFlag) {
                return false;
            }
            if (found) {
                return true;
            }
        }
    }
    return false;
}

namespace {

// Tries the three triples of every line in turn: step(line, triple). True when one was shown.
template <typename Step>
bool triplePhase(const bool& haltFlag, Step step) {
    for (std::uint8_t line = 1; line <= 9; ++line) {
        for (std::uint8_t t = 1; t <= 3; ++t) {
            const bool found = step(line, t);
            if (found || haltFlag) {
                return found;
            }
        }
    }
    return false;
}

const char* const solvedMessage = "spel opgelost";
const char* const haltedMessage = " einde analyse";

// Sets a flag for as long as it lives, however the scope is left.
class FlagRaised {
  public:
    explicit FlagRaised(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagRaised() { flag_ = false; }
    FlagRaised(const FlagRaised&) = delete;
    FlagRaised& operator=(const FlagRaised&) = delete;

  private:
    bool& flag_;
};

}  // namespace

bool Analysis::rowTriplePhase() {
    return triplePhase(haltFlag,
                       [this](std::uint8_t r, std::uint8_t t) { return triples.rowTriple(t, r); });
}

bool Analysis::colTriplePhase() {
    return triplePhase(haltFlag,
                       [this](std::uint8_t c, std::uint8_t t) { return triples.colTriple(c, t); });
}

AnalysisEnd Analysis::closeWith(AnalysisEnd end) {
    show().setMessage(end == AnalysisEnd::solved ? solvedMessage : haltedMessage);
    waitStep();
    return end;
}

AnalysisEnd Analysis::analyse() {
    haltFlag = false;
    waitFlag = false;
    for (;;) {
        if (subsetPhase()) {
            continue;
        }
        if (optionsSolved(grid)) {
            return closeWith(AnalysisEnd::solved);
        }
        if (haltFlag) {
            return closeWith(AnalysisEnd::halted);
        }

        // The column triples are tried only when the row triples ended with nothing to report.
        bool found = rowTriplePhase();
        if (!haltFlag && !optionsSolved(grid) && !found) {
            found = colTriplePhase();
        }
        if (haltFlag) {
            return closeWith(AnalysisEnd::halted);
        }
        if (optionsSolved(grid)) {
            return closeWith(AnalysisEnd::solved);
        }
        if (found) {
            continue;
        }

        found = probe.probeStep();
        if (haltFlag) {
            return closeWith(AnalysisEnd::halted);
        }
        if (found) {
            continue;
        }
        if (optionsSolved(grid)) {
            return closeWith(AnalysisEnd::solved);
        }
        return AnalysisEnd::stuck;
    }
}

bool Analysis::analyseBusy(std::function<void()> command) {
    if (waitFlag) {
        show().setMessage("verlaat analyse mode");
        return true;
    }
    return deferWhileUnwinding(std::move(command));
}

bool Analysis::deferWhileUnwinding(std::function<void()> command) {
    if (!running_ || !haltFlag) {
        return false;
    }
    afterUnwind_.push_back(std::move(command));
    return true;
}

void Analysis::startAnalysis() {
    if (!show().optionsTicked()) {
        show().tickOptions();
        show().paintBoard();
    }
    if (running_) {
        haltFlag = true;
        waitFlag = false;
        freshStartPending_ = true;
        return;
    }
    do {
        freshStartPending_ = false;
        haltFlag = false;
        show().selectCell(0);
        {
            const FlagRaised running(running_);
            analyse();
        }
        if (!freshStartPending_) {
            show().setMessage("einde analyse");
        }
        std::vector<std::function<void()>> waited;
        waited.swap(afterUnwind_);
        for (const auto& command : waited) {
            command();
        }
    } while (freshStartPending_);
}

void Analysis::stopAnalysis() {
    haltFlag = true;
    waitFlag = false;
    freshStartPending_ = false;
}

void Analysis::reset() {
    haltFlag = false;
    waitFlag = false;
    subsets.reset();
    probe.reset();
    running_ = false;
    freshStartPending_ = false;
    afterUnwind_.clear();
}

}  // namespace vakkoor
