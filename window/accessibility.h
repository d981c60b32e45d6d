// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the desktop's accessibility interface shows it to a screen reader: the board as a
// table of 81 named cells with the selected cell as the focus, the modes as radio buttons, the
// message line as a status bar and the logo as a link. Each object finds its form through its
// widget.
#ifndef VAKKOOR_WINDOW_ACCESSIBILITY_H
#define VAKKOOR_WINDOW_ACCESSIBILITY_H

#include <QString>
#include <cstdint>

#include "game.h"

class QLabel;

namespace vakkoor {

class TForm1;

// Registers the window's own interfaces, once per process, and hands the focus back to the
// selected cell whenever the form gets the keyboard; call before the form's controls exist.
void installAccessibility(TForm1& form);

// What a screen reader says of cell nr: where it stands and what it holds, as it is drawn.
QString cellSpokenName(const TForm1& form, std::uint8_t nr);

// The notifications, each called where the window changes what it describes.
void cellPainted(TForm1& form, std::uint8_t nr);
void selectionMoved(TForm1& form);
void modeChanged(TForm1& form, Mode oldMode);
void messageShown(QLabel& line, const QString& before);
// A digit that the rules refused in cell nr: the cell's description says why until the cell
// changes or the selection leaves it.
void digitRefused(TForm1& form, std::uint8_t nr, const QString& reason);

}  // namespace vakkoor

#endif
