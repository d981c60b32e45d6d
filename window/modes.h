// SPDX-License-Identifier: GPL-3.0-or-later
// The three modes and the selector that switches between them.
#ifndef VAKKOOR_WINDOW_MODES_H
#define VAKKOOR_WINDOW_MODES_H

#include <QString>

#include "game.h"

namespace vakkoor {

class TForm1;

constexpr Mode allModes[] = {Mode::modeNew, Mode::modePlay, Mode::modeAnalyse};

// Leaves the form's mode for m: new game and play select cell 1 and say so; analyse runs the
// whole analysis as one operation on the game and returns once it has ended.
void setMode(TForm1& form, Mode m);

// As the selector shows it.
QString modeCaption(Mode m);

}  // namespace vakkoor

#endif
