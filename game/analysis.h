// SPDX-License-Identifier: GPL-3.0-or-later
// The step-by-step analysis: subsets, line and group triples, the contradiction probe and the
// driver that tries them in turn, showing every step and waiting for the user.
//
// An Analysis is the whole state of one analysis over a board it is given; instances share
// nothing and may run on different threads. To run a whole analysis unattended, as the
// console's analyse command does:
//
//     Board cells;                  // givens, with makeOptions(cells)
//     Analysis analysis(cells);     // no screen: every wait goes on at once, and missing options
//                                   // end the analysis as escape would
//     analysis.observer = &steps;   // optional: told of every step a rule shows
//     const AnalysisEnd end = analysis.analyse();  // AnalysisEnd::solved is "spel opgelost"
#ifndef VAKKOOR_GAME_ANALYSIS_H
#define VAKKOOR_GAME_ANALYSIS_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis_screen.h"
#include "board.h"

namespace vakkoor {

// Ends the description of every step that removes options.
extern const char* const stepTrailer;  // "    verder: <spatiebalk>; stop:<escape>"

// Kinds of a subset step.
constexpr std::uint8_t skMissing = 1;
constexpr std::uint8_t skNaked = 2;
constexpr std::uint8_t skHidden = 3;

// The rule that showed a step.
enum class StepRule : std::uint8_t {
    missingOptions,  // the subset rule found a unit that cannot be completed
    subset,          // a naked or hidden subset
    rowTriple,
    colTriple,
    probe,
};

struct ShownStep {
    StepRule rule;
    std::uint8_t size;  // the subset's size 1..4, or the probe's pass 1..4; 0 for a triple
};

// Told of every step when it is shown, before its first wait: one call for each call of a rule
// that returns true.
class StepObserver {
  public:
    virtual ~StepObserver() = default;
    virtual void stepShown(const ShownStep& step) = 0;
};

// How analyse() ended.
enum class AnalysisEnd : std::uint8_t {
    solved,  // "spel opgelost": the options show a solved puzzle
    halted,  // " einde analyse": stopped by the user, or unattended at missing options
    stuck,   // no rule finds anything more and the puzzle is not solved
};

// The ways in which the probe's placing of a digit in a cell can change a unit.
constexpr int trialViewCount = 21;

// What every rule works with: the board, the screen it draws on, and the pacing of the steps.
class AnalysisContext {
  public:
    explicit AnalysisContext(Board& cells) : grid(cells) {}
    AnalysisContext(const AnalysisContext&) = delete;
    AnalysisContext& operator=(const AnalysisContext&) = delete;

    Board& grid;                       // the cells whose options the analysis works on
    AnalysisScreen* screen = nullptr;  // none: nothing is drawn and every wait is answered
    StepObserver* observer = nullptr;

    // The screen, or one that draws nothing.
    AnalysisScreen& show();
    // Tells the observer of a step about to be shown.
    void report(StepRule rule, std::uint8_t size);

    // Shows the step until the space bar or escape; at once without a screen.
    void waitStep();
    // The space bar: a waiting step goes on.
    void continueStep();
    // True while a step waits for the space bar or escape.
    bool stepWaits() const { return waitFlag; }
    // True once the running analysis was told to stop.
    bool halted() const { return haltFlag; }
    // Stops the running analysis at its next check.
    void halt() { haltFlag = true; }

  protected:
    bool haltFlag = false;  // the running analysis is to stop
    bool waitFlag = false;  // a step waits inside waitStep

  private:
    BlankScreen blank_;
};

// Naked and hidden subsets of one unit: a combination of k positions whose options hold k
// digits between them, or k digits found only in those positions.
class SubsetRule {
  public:
    explicit SubsetRule(AnalysisContext& context) : context_(context) {}

    // Tries the combinations of size k on unit u; true when a step was shown.
    bool subsetStep(std::uint8_t k, std::uint8_t u);

    Mask unitBuf[10] = {};     // positions 1..9: the options of one unit's members
    Mask crossMarks[10] = {};  // per position, the options the step removes
    Mask boxMarks[10] = {};    // per position, the options the step rests on
    Mask combiMask = 0;        // positions 1..9 of the current combination

    void loadUnit(std::uint8_t u);
    void storeUnit(std::uint8_t u);
    void paintUnit(std::uint8_t u);
    void paintMarks(std::uint8_t u);
    void showStep(std::uint8_t kind, std::uint8_t u);
    void applyStep(std::uint8_t u);
    void reset();

  private:
    void markNaked(Mask in);
    void markHidden(Mask out);

    AnalysisContext& context_;
};

// Where a row or column crosses a group: what the rest of the line and the rest of the group
// allow between them.
class TripleRule {
  public:
    explicit TripleRule(AnalysisContext& context) : context_(context) {}

    struct TripleCells;  // where a line crosses a group

    bool rowTriple(std::uint8_t t, std::uint8_t r);
    bool colTriple(std::uint8_t c, std::uint8_t t);

  private:
    bool tripleStep(const TripleCells& cells, const std::string& name);
    void markGreen(std::uint8_t x, std::uint8_t y, Mask mask);
    void markCrossed(std::uint8_t x, std::uint8_t y, Mask mask);

    AnalysisContext& context_;
};

// The contradiction probe: a digit placed on a copy of the options, reduced with subsets until
// some cell is left without options.
class Probe {
  public:
    explicit Probe(AnalysisContext& context) : context_(context) {}

    // Tries every option of every cell with more than one, sizes 1 to 4; true when a step was
    // shown.
    bool probeStep();

    Mask probeGrid[10][10] = {};  // [x][y]: scratch options of the probe; only it writes them

    void copyToProbe();
    bool probeRows(std::uint8_t& emptyCell, std::uint8_t k);
    bool probeCols(std::uint8_t& emptyCell, std::uint8_t k);
    bool probeGroups(std::uint8_t& emptyCell, std::uint8_t k);
    void trialPlace(std::uint8_t x, std::uint8_t y, Mask mask);
    void reset();

  private:
    bool probeSweep(std::uint8_t& emptyCell, std::uint8_t k, std::uint8_t firstUnit);
    std::uint32_t reducibleUnits(std::uint8_t k);
    bool trialFails(std::uint8_t x, std::uint8_t y, std::uint8_t d, std::uint8_t k,
                    std::uint8_t& emptyCell, std::uint32_t reducible);
    void showFailedTrial(std::uint8_t probed, std::uint8_t d, std::uint8_t emptyCell);
    void storeProbeOptions(std::uint8_t nr, Mask options);
    Mask storeReducedUnit(std::uint8_t u, const Mask places[10]);
    bool trialStartReduces(std::uint8_t u, std::uint8_t nr, std::uint8_t d, std::uint8_t k);

    AnalysisContext& context_;
    // [u][d]: the positions of unit u (1..27) whose probeGrid options hold d (1..9).
    Mask probePlaces_[28][10] = {};
    // The grid's options and places at the start of the probe, from which every trial starts.
    Mask gridOptions_[10][10] = {};
    Mask gridPlaces_[28][10] = {};
    // [u][d][view]: whether unit u, as a trial of d in a cell that sees it so leaves it, reduces
    // with subsets of size k, in bits 2k-2 and 2k-1; for u as trialStartPlaces_[u] has it.
    static constexpr std::uint8_t startUnknown = 0;
    static constexpr std::uint8_t startAtRest = 1;
    static constexpr std::uint8_t startReducing = 2;
    std::uint8_t trialStarts_[28][10][trialViewCount] = {};
    Mask trialStartPlaces_[28][10] = {};
    std::uint32_t unreducedUnits_ = 0;  // bit u: unit u of probeGrid may still reduce
};

// The driver: tries the rules in turn, showing every step and waiting for the user.
class Analysis : public AnalysisContext {
  public:
    explicit Analysis(Board& cells) : AnalysisContext(cells) {}

    SubsetRule subsets{*this};
    TripleRule triples{*this};
    Probe probe{*this};

    // The guard of every command button that changes the board. While a step waits it shows
    // "verlaat analyse mode" and answers true; else it answers as deferWhileUnwinding.
    bool analyseBusy(std::function<void()> command);
    // The guard of every other change of cells. While a halted analysis unwinds it answers true
    // and runs command once the analysis has returned, so that the halted step lands on the
    // board it was found on and the command's own result stays. Else false.
    bool deferWhileUnwinding(std::function<void()> command);

    // What choosing analyse does; called while an analysis runs, it halts that one and starts
    // a fresh analysis once it has unwound, never one inside another.
    void startAnalysis();
    AnalysisEnd analyse();
    // Escape, leaving analyse mode and closing the window: halt the analysis and end a
    // waiting step, and cancel a fresh start that startAnalysis asked for.
    void stopAnalysis();

    // Clears every variable of the analysis, as at program start; the screen stays as it is.
    void reset();

  private:
    bool subsetPhase();
    bool rowTriplePhase();
    bool colTriplePhase();
    AnalysisEnd closeWith(AnalysisEnd end);

    bool running_ = false;            // startAnalysis has not returned yet
    bool freshStartPending_ = false;  // choosing analyse halted the running analysis
    std::vector<std::function<void()>> afterUnwind_;  // commands that waited for the unwind
};

struct UnitMembers {
    std::uint8_t cell[28][10];  // [u][k]; index 0 of either is unused
};

constexpr UnitMembers makeUnitMembers() {
    UnitMembers members{};
    for (std::uint8_t i = 1; i <= 9; ++i) {
        for (std::uint8_t k = 1; k <= 9; ++k) {
            members.cell[i][k] = rowCell(i, k);
            members.cell[9 + i][k] = colCell(i, k);
            members.cell[18 + i][k] = cellNr(groupCellX(i, k), groupCellY(i, k));
        }
    }
    return members;
}

inline constexpr UnitMembers unitMembers = makeUnitMembers();

// The cell number of member k (1..9) of unit u (1..27), in the order of the unit buffers.
inline std::uint8_t memberCell(std::uint8_t u, std::uint8_t k) {
    return unitMembers.cell[u][k];
}
std::string unitName(std::uint8_t u);
std::string fieldsText(Mask positions);

}  // namespace vakkoor

#endif
