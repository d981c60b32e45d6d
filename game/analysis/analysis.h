// SPDX-License-Identifier: GPL-3.0-or-later
// The step-by-step analysis: subsets, line and group triples, the contradiction probe and the
// driver that tries them in turn, handing out every step as frames to show.
//
// An Analysis is the whole state of one analysis over a board it is given; instances share
// nothing and may run on different threads. To run a whole analysis unattended, as rating
// does:
//
//     Board cells;                  // givens, with makeOptions(cells)
//     Analysis analysis(cells);
//     const AnalysisEnd end = analysis.analyse();  // missing options end it as halted
//
// To follow it frame by frame, as the window, the console and the tip do:
//
//     Generator<AnalysisFrame> frames = analysis.frames();
//     while (const AnalysisFrame* frame = frames.next()) { ... }  // analysis.halt() to stop
#ifndef VAKKOOR_GAME_ANALYSIS_H
#define VAKKOOR_GAME_ANALYSIS_H

#include <cstdint>
#include <string>

#include "analysis_step.h"
#include "board.h"
#include "frame_generator.h"

namespace vakkoor {

// The ways in which the probe's placing of a digit in a cell can change a unit.
constexpr int trialViewCount = 21;

// What every rule works with: the board, the step it describes a finding in, and whether the
// analysis was told to stop.
class AnalysisContext {
  public:
    explicit AnalysisContext(Board& cells) : grid(cells) {}
    AnalysisContext(const AnalysisContext&) = delete;
    AnalysisContext& operator=(const AnalysisContext&) = delete;

    Board& grid;        // the cells whose options the analysis works on
    AnalysisStep step;  // the last step a rule found

    // True once the running analysis was told to stop.
    bool halted() const { return haltFlag; }
    // Stops the running analysis: the frames that follow finish the step in hand and announce
    // the end.
    void halt() { haltFlag = true; }

  protected:
    bool haltFlag = false;  // the running analysis is to stop
};

// Naked and hidden subsets of one unit: a combination of k positions whose options hold k
// digits between them, or k digits found only in those positions.
class SubsetRule {
  public:
    explicit SubsetRule(AnalysisContext& context) : context_(context) {}

    // Tries the combinations of size k on unit u; true when it found a step, described in the
    // context's step.
    bool subsetStep(std::uint8_t k, std::uint8_t u);
    void reset();

  private:
    void loadUnit(std::uint8_t u);
    void markNaked(Mask in);
    void markHidden(Mask out);
    void describe(std::uint8_t kind, std::uint8_t k, std::uint8_t u, Mask digits);

    AnalysisContext& context_;
    Mask unitBuf[10] = {};     // positions 1..9: the options of one unit's members
    Mask crossMarks[10] = {};  // per position, the options the step removes
    Mask boxMarks[10] = {};    // per position, the options the step rests on
    Mask combiMask = 0;        // positions 1..9 of the current combination
};

// Where a row or column crosses a group: what the rest of the line and the rest of the group
// allow between them.
class TripleRule {
  public:
    explicit TripleRule(AnalysisContext& context) : context_(context) {}

    struct TripleCells;  // where a line crosses a group

    // The triple t (1..3) of row r, and of column c; true when it found a step.
    bool rowTriple(std::uint8_t t, std::uint8_t r);
    bool colTriple(std::uint8_t c, std::uint8_t t);

  private:
    bool tripleStep(const TripleCells& cells);
    void mark(StepMark::Kind kind, const CellXY& c, Mask mask);

    AnalysisContext& context_;
};

// The contradiction probe: a digit placed on a copy of the options, reduced with subsets until
// some cell is left without options.
class Probe {
  public:
    explicit Probe(AnalysisContext& context) : context_(context) {}

    // Tries every option of every cell with more than one, sizes 1 to 4; true when a trial
    // failed, described in the context's step.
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
    void describeFailedTrial(std::uint8_t k, std::uint8_t probed, std::uint8_t d,
                             std::uint8_t emptyCell);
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

// The driver: tries the rules in turn and hands out every step they find as frames.
class Analysis : public AnalysisContext {
  public:
    explicit Analysis(Board& cells) : AnalysisContext(cells) {}

    SubsetRule subsets{*this};
    TripleRule triples{*this};
    Probe probe{*this};

    // One analysis of the board as it stands: a step found and then applied, each a frame,
    // until the rules find no more; a solved or halted analysis ends with a frame that says so,
    // a stuck one without. The analysis must outlive the frames.
    Generator<AnalysisFrame> frames();
    // The whole analysis unattended; missing options, which no going on clears, halt it.
    AnalysisEnd analyse();
    // How the last analysis ended, once its frames are done.
    AnalysisEnd end() const { return end_; }

    // Clears every variable of the analysis, as at program start.
    void reset();

  private:
    // Tries the rules in turn on the board as it stands; true when one found a step, described
    // in step.
    bool findStep();
    bool subsetPhase();
    bool rowTriplePhase();
    bool colTriplePhase();

    AnalysisEnd end_ = AnalysisEnd::stuck;
};

}  // namespace vakkoor

#endif
