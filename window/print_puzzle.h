// SPDX-License-Identifier: GPL-3.0-or-later
// "afdrukken": the board as shown, without options, on one page of the printer chosen in the
// print dialog, under the file's name (or "puzzel") and the level when the givens have one.
#ifndef VAKKOOR_WINDOW_PRINT_PUZZLE_H
#define VAKKOOR_WINDOW_PRINT_PUZZLE_H

namespace vakkoor {

class TForm1;

void printPuzzle(TForm1& form);

}  // namespace vakkoor

#endif
