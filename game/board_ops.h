// SPDX-License-Identifier: GPL-3.0-or-later
// The changes a user makes to the board, each with the rules of the mode it is made in. They
// change the board and the solver's state and never draw; the window repaints and reports.
// "wissen" is clearBoard and "reset" is makeOptions.
#ifndef VAKKOOR_GAME_BOARD_OPS_H
#define VAKKOOR_GAME_BOARD_OPS_H

#include <cstdint>

namespace vakkoor {

constexpr std::uint8_t modeNew = 1;      // a puzzle is typed in: placed digits are givens
constexpr std::uint8_t modePlay = 2;     // the puzzle is played: placed digits are the player's
constexpr std::uint8_t modeAnalyse = 3;  // the analysis has the board: no changes by hand

// Places d in the free cell nr where d is still one of its options: a given in new-game mode,
// the player's in play mode. d leaves the options of nr's row, column and group and nr keeps d
// alone; a solver's digit in nr is replaced. False, changing nothing, in any other case.
bool placeDigit(std::uint8_t nr, std::uint8_t d, std::uint8_t mode);

// Takes the digit out of nr, any digit in new-game mode and only the player's in play mode, and
// recomputes the options of the whole board. False, changing nothing, in any other case.
bool removeDigit(std::uint8_t nr, std::uint8_t mode);

// Removes option d from the free cell nr in play mode, unless it is the cell's last option.
bool dropOption(std::uint8_t nr, std::uint8_t d, std::uint8_t mode);

// Puts d back among the options of the free cell nr in play mode while the options are shown,
// even where d stands elsewhere in the cell's units: the player decides.
bool restoreOption(std::uint8_t nr, std::uint8_t d, std::uint8_t mode, bool optionsShown);

// "originineel": only the givens stay, the options follow from them, the solver starts afresh.
void keepGivens();

// "org. speler": the solver's digits go, the givens and the player's stay, the options stay as
// they are, the solver starts afresh.
void keepGivensAndPlayer();

// "oplossen": the next solution onto the board and counted, or none left. A fresh search counts
// from 1 again. Returns the new solveState.
std::uint8_t solveNext();

}  // namespace vakkoor

#endif
