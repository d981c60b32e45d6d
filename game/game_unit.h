// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle model, the solver and the step-by-step analysis; no user interface in here.
#ifndef VAKKOOR_GAME_GAME_UNIT_H
#define VAKKOOR_GAME_GAME_UNIT_H

#include "analysis.h"
#include "analysis_run.h"
#include "board.h"
#include "game.h"
#include "history.h"
#include "options.h"
#include "puzzle.h"
#include "solver.h"

#endif
