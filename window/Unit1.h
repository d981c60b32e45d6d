// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the form over one game and every part of it. The chief header of the window.
#ifndef VAKKOOR_WINDOW_UNIT1_H
#define VAKKOOR_WINDOW_UNIT1_H

#include "board_geometry.h"
#include "board_screen.h"
#include "buttons.h"
#include "command_guard.h"
#include "desktop.h"
#include "drawing.h"
#include "file_commands.h"
#include "form.h"
#include "game_clock.h"
#include "game_keeper.h"
#include "game_record.h"
#include "modes.h"
#include "new_puzzle.h"
#include "paint_box.h"
#include "painting.h"
#include "play_help.h"
#include "statistics_dialog.h"
#include "step_marks.h"

#endif
