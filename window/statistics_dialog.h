// SPDX-License-Identifier: GPL-3.0-or-later
// "statistiek": a dialog with, per level, the games solved, those without help, the best and the
// median time, and the last ten games. Tab moves between its tables and its button; Escape
// closes it.
#ifndef VAKKOOR_WINDOW_STATISTICS_DIALOG_H
#define VAKKOOR_WINDOW_STATISTICS_DIALOG_H

namespace vakkoor {

class TForm1;

// Opens the dialog over the form, without waiting for it to close; while it is open the form
// takes no command.
void showStatistics(TForm1& form);

}  // namespace vakkoor

#endif
