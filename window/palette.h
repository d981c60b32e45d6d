// SPDX-License-Identifier: GPL-3.0-or-later
// The light colours the window is made for: its captions keep their contrast under any theme.
#ifndef VAKKOOR_WINDOW_PALETTE_H
#define VAKKOOR_WINDOW_PALETTE_H

#include <QColor>
#include <QPalette>

namespace vakkoor {

const QColor clBtnFace(240, 240, 240);

// Button face behind black window text, white fields; every role set, so nothing of a desktop
// theme shows through.
QPalette lightPalette();

}  // namespace vakkoor

#endif
