// SPDX-License-Identifier: GPL-3.0-or-later
// The board, drawn onto the form's canvas the moment the state changes: the grid, the cells from
// the game's board, the selection, and the marks that the pointer and the analysis put on it.
#ifndef VAKKOOR_WINDOW_PAINTING_H
#define VAKKOOR_WINDOW_PAINTING_H

#include <QColor>
#include <QPainter>
#include <cstdint>

#include "board.h"

namespace vakkoor {

class TForm1;
struct StepMark;

// The empty grid, and the digit of cell nr in the colour of its kind, in the board's own pixels
// on any painter: the window's board and a printed page are drawn alike.
void drawGrid(QPainter& painter);
void drawDigit(QPainter& painter, std::uint8_t nr, const TCell& cell);

void paintGrid(TForm1& form);
// The cell as the board and the form's state have it, without the marks drawn over it; a screen
// reader hears of a new name or description.
void paintCell(TForm1& form, std::uint8_t nr);
void paintBoard(TForm1& form);

// Moves the selection frame to cell nr, 0 for none.
void selectCell(TForm1& form, std::uint8_t nr);

// Marks drawn over a cell until it is painted again.
void frameCell(TForm1& form, std::uint8_t nr, const QColor& c);
void frameOption(TForm1& form, std::uint8_t nr, std::uint8_t d, const QColor& c);
void crossOption(TForm1& form, std::uint8_t nr, std::uint8_t d);
void redDigit(TForm1& form, std::uint8_t nr, std::uint8_t d);
// A frame just outside the block of cells from first to last: a row, a column, a group or a
// single cell.
void outlineCells(TForm1& form, std::uint8_t first, std::uint8_t last, const QColor& c);

// A mark of an analysis step or a tip: drawn over its cell and kept with it until the cell is
// painted again.
void drawStepMark(TForm1& form, const StepMark& mark);
// The marks kept with cell nr, drawn once more over whatever covered them.
void redrawStepMarks(TForm1& form, std::uint8_t nr);

}  // namespace vakkoor

#endif
