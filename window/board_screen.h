// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis draws on the window's board and writes its message line through this screen.
#ifndef VAKKOOR_WINDOW_BOARD_SCREEN_H
#define VAKKOOR_WINDOW_BOARD_SCREEN_H

#include "analysis_screen.h"

namespace vakkoor {

AnalysisScreen& windowScreen();

}  // namespace vakkoor

#endif
