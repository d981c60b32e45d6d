// SPDX-License-Identifier: GPL-3.0-or-later
// The game's enumerators by their short names, as the tests write them.
#ifndef VAKKOOR_TESTS_SHORT_NAMES_H
#define VAKKOOR_TESTS_SHORT_NAMES_H

#include "board.h"
#include "game.h"
#include "solver.h"

namespace vakkoor::testing {

constexpr CellKind ckFree = CellKind::ckFree;
constexpr CellKind ckGiven = CellKind::ckGiven;
constexpr CellKind ckPlayer = CellKind::ckPlayer;
constexpr SolveState ssFresh = SolveState::ssFresh;
constexpr SolveState ssNone = SolveState::ssNone;
constexpr SolveState ssFound = SolveState::ssFound;
constexpr Mode modeNew = Mode::modeNew;
constexpr Mode modePlay = Mode::modePlay;
constexpr Mode modeAnalyse = Mode::modeAnalyse;

}  // namespace vakkoor::testing

#endif
