// SPDX-License-Identifier: GPL-3.0-or-later
// A step of the analysis as a value: which rule found it, where, on which digits it rests, what
// it removes and what it draws; and the frames, one for each wait, in which a run shows it.
#ifndef VAKKOOR_GAME_ANALYSIS_STEP_H
#define VAKKOOR_GAME_ANALYSIS_STEP_H

#include <array>
#include <cstdint>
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

// The rule that found a step.
enum class StepRule : std::uint8_t {
    missingOptions,  // the subset rule found a unit that cannot be completed
    subset,          // a naked or hidden subset
    rowTriple,
    colTriple,
    probe,
};

// One mark a step draws on a cell.
struct StepMark {
    enum class Kind : std::uint8_t { crossedOption, framedOption, framedCell, redDigit };
    Kind kind;
    std::uint8_t nr;
    std::uint8_t digit;  // 0 for a framed cell
    Rgb colour;          // of a frame

    bool operator==(const StepMark& other) const = default;
};

struct AnalysisStep {
    StepRule rule = StepRule::subset;
    std::uint8_t size = 0;  // the subset's size 1..4, or the probe's pass 1..4; 0 for a triple
    std::uint8_t kind = 0;  // of a subset or missing options: skMissing, skNaked or skHidden

    // Subsets and missing options: the unit 1..27 and the combination of its positions 1..9.
    // Triples: the line (unit 1..27) and, of the group it crosses, its unit 19..27 and its
    // place 1..3 along the line.
    std::uint8_t unit = 0;
    Mask positions = 0;
    std::uint8_t group = 0;
    std::uint8_t triple = 0;
    // The digits the step rests on: of a naked subset those of its cells, of a hidden one those
    // found only there, of a triple those both rests of line and group allow.
    Mask digits = 0;

    // The probe: the digit tried in a cell, and the cell the trial left without options.
    std::uint8_t cell = 0;
    std::uint8_t digit = 0;
    std::uint8_t emptyCell = 0;

    // [nr]: the options the step removes from cell nr.
    std::array<Mask, 82> removes{};
    // What showing the step draws, in order.
    std::vector<StepMark> marks;

    // Clears the step for the next finding, keeping the room of its marks.
    void clear();
};

// The step's own description, as the analysis writes it, without the prompt to go on.
std::string stepText(const AnalysisStep& step);
// The message line while the step is shown: its description with the prompt where it waits to
// be applied.
std::string shownMessage(const AnalysisStep& step);

// Takes the step's options out of the board.
void applyStep(Board& board, const AnalysisStep& step);

// How an analysis ended.
enum class AnalysisEnd : std::uint8_t {
    solved,  // "spel opgelost": the options show a solved puzzle
    halted,  // " einde analyse": stopped by the user, or unattended at missing options
    stuck,   // no rule finds anything more and the puzzle is not solved
};

// One picture of a run, which waits for the space bar or escape before the run goes on.
struct AnalysisFrame {
    enum class Kind : std::uint8_t {
        stepFound,    // the step drawn with its marks, not yet applied
        stepApplied,  // the step's options are gone from the board
        ended,        // the analysis announces how it ended: solved or halted
    };
    Kind kind;
    const AnalysisStep* step;  // of stepFound and stepApplied
    AnalysisEnd end;           // of ended
};

// Draws the frame and writes its message, as the window shows it.
void showFrame(AnalysisScreen& screen, const AnalysisFrame& frame);

// The unit's name as the messages write it: "rij 4:", "kolom 3:", "groep 9:".
std::string unitName(std::uint8_t u);
// " Velden[2,7]" with " (veld met 1 optie)" or " (enige veld voor optie)" where that holds.
std::string positionsText(Mask positions);
// The same, followed by the prompt to go on.
std::string fieldsText(Mask positions);

}  // namespace vakkoor

#endif
