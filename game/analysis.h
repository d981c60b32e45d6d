// The step-by-step analysis: subsets, line and group triples, the contradiction probe and the
// driver that tries them in turn, showing every step and waiting for the user.
#ifndef VAKKOOR_GAME_ANALYSIS_H
#define VAKKOOR_GAME_ANALYSIS_H

#include <cstdint>
#include <string>

#include "analysis_screen.h"
#include "board.h"

namespace vakkoor {

// Ends the description of every step that removes options.
extern const char* const stepTrailer;  // "    verder: <spatiebalk>; stop:<escape>"

extern bool haltFlag;  // the running analysis is to stop
extern bool waitFlag;  // a step waits inside waitStep

extern Mask unitBuf[10];        // positions 1..9: the options of one unit's members
extern Mask crossMarks[10];     // per position, the options the step removes
extern Mask boxMarks[10];       // per position, the options the step rests on
extern Mask combiMask;          // positions 1..9 of the current combination
extern Mask probeGrid[10][10];  // [x][y]: scratch options of the probe

// Kinds of a subset step.
constexpr std::uint8_t skMissing = 1;
constexpr std::uint8_t skNaked = 2;
constexpr std::uint8_t skHidden = 3;

// Pacing.
void waitStep();
bool analyseBusy();

// Unit buffers and the display of a subset step.
// The cell number of member k (1..9) of unit u (1..27), in the order of the unit buffers.
std::uint8_t memberCell(std::uint8_t u, std::uint8_t k);
void loadUnit(std::uint8_t u);
void storeUnit(std::uint8_t u);
void paintUnit(std::uint8_t u);
std::string unitName(std::uint8_t u);
std::string fieldsText(Mask positions);
void paintMarks(std::uint8_t u);
void showStep(std::uint8_t kind, std::uint8_t u);
void applyStep(std::uint8_t u);

// Subsets.
void firstCombination(std::uint8_t k);
bool nextCombination(std::uint8_t k);
bool subsetStep(std::uint8_t k, std::uint8_t u);

// Line and group triples.
bool rowTriple(std::uint8_t t, std::uint8_t r);
bool colTriple(std::uint8_t c, std::uint8_t t);
void markGreen(std::uint8_t x, std::uint8_t y, Mask mask);
void markCrossed(std::uint8_t x, std::uint8_t y, Mask mask);

// The contradiction probe.
void copyToProbe();
bool reduceUnit(std::uint8_t k);
bool probeRows(std::uint8_t& emptyCell, std::uint8_t k);
bool probeCols(std::uint8_t& emptyCell, std::uint8_t k);
bool probeGroups(std::uint8_t& emptyCell, std::uint8_t k);
void trialPlace(std::uint8_t x, std::uint8_t y, Mask mask);
bool probeStep();

// The driver. startAnalysis is what choosing analyse does; called while an analysis runs, it
// halts that one and starts a fresh analysis once it has unwound, never one inside another.
void startAnalysis();
void analyse();
// Escape, leaving analyse mode and closing the window: halt the analysis and end a waiting
// step, and cancel a fresh start that startAnalysis asked for.
void stopAnalysis();

// Clears every variable of the analysis, as at program start; the screen stays as it is.
void resetAnalysisState();

}  // namespace vakkoor

#endif
