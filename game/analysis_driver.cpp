#include <algorithm>
#include <iterator>

#include "analysis.h"
#include "options.h"

namespace vakkoor {

namespace {

// startAnalysis has not returned yet; a call made meanwhile only asks for a fresh start.
bool analysisRunning = false;
// Choosing analyse halted the running analysis; start afresh once it has unwound.
bool freshStartPending = false;

// Tries the subsets of every size on every unit; true when a step was shown and the search is
// to start again, false when the phase ended without one or on a halt.
bool subsetPhase() {
    for (std::uint8_t k = 1; k <= 4; ++k) {
        for (std::uint8_t u = 1; u <= 27; ++u) {
            const bool found = subsetStep(k, u);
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

// Tries the three triples of every line in turn: step(line, triple). True when one was shown.
template <typename Step>
bool triplePhase(Step step) {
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

bool rowTriplePhase() {
    return triplePhase([](std::uint8_t r, std::uint8_t t) { return rowTriple(t, r); });
}

bool colTriplePhase() {
    return triplePhase([](std::uint8_t c, std::uint8_t t) { return colTriple(c, t); });
}

void closeWith(const char* message) {
    analysisScreen->setMessage(message);
    waitStep();
}

const char* const solvedMessage = "spel opgelost";
const char* const haltedMessage = " einde analyse";

// Clears the running mark however the analysis is left.
struct RunningMark {
    RunningMark() { analysisRunning = true; }
    ~RunningMark() { analysisRunning = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
};

}  // namespace

void analyse() {
    haltFlag = false;
    waitFlag = false;
    for (;;) {
        if (subsetPhase()) {
            continue;
        }
        if (optionsSolved()) {
            closeWith(solvedMessage);
            return;
        }
        if (haltFlag) {
            closeWith(haltedMessage);
            return;
        }

        // The column triples are tried only when the row triples ended with nothing to report.
        bool found = rowTriplePhase();
        if (!haltFlag && !optionsSolved() && !found) {
            found = colTriplePhase();
        }
        if (haltFlag) {
            closeWith(haltedMessage);
            return;
        }
        if (optionsSolved()) {
            closeWith(solvedMessage);
            return;
        }
        if (found) {
            continue;
        }

        found = probeStep();
        if (haltFlag) {
            closeWith(haltedMessage);
            return;
        }
        if (found) {
            continue;
        }
        if (optionsSolved()) {
            closeWith(solvedMessage);
        }
        return;
    }
}

void startAnalysis() {
    if (!analysisScreen->optionsTicked()) {
        analysisScreen->tickOptions();
        analysisScreen->paintBoard();
    }
    if (analysisRunning) {
        haltFlag = true;
        waitFlag = false;
        freshStartPending = true;
        return;
    }
    const RunningMark running;
    do {
        freshStartPending = false;
        haltFlag = false;
        analysisScreen->selectCell(0);
        analyse();
    } while (freshStartPending);
    analysisScreen->setMessage("einde analyse");
}

void stopAnalysis() {
    haltFlag = true;
    waitFlag = false;
    freshStartPending = false;
}

void resetAnalysisState() {
    haltFlag = false;
    waitFlag = false;
    std::fill(std::begin(unitBuf), std::end(unitBuf), Mask{0});
    std::fill(std::begin(crossMarks), std::end(crossMarks), Mask{0});
    std::fill(std::begin(boxMarks), std::end(boxMarks), Mask{0});
    combiMask = 0;
    for (auto& column : probeGrid) {
        std::fill(std::begin(column), std::end(column), Mask{0});
    }
    analysisRunning = false;
    freshStartPending = false;
}

}  // namespace vakkoor
