// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-exact drawing: lines leave out their end point, rectangles their right and bottom edge,
// and text stands by the top-left corner of its character cell.
#ifndef VAKKOOR_WINDOW_DRAWING_H
#define VAKKOOR_WINDOW_DRAWING_H

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>

namespace vakkoor {

const QColor clWhite(255, 255, 255);
const QColor clBlack(0, 0, 0);
const QColor clGrey(128, 128, 128);
const QColor clMaroon(128, 0, 0);
const QColor clFuchsia(255, 0, 255);
const QColor clOrange(255, 160, 0);
const QColor clRed(255, 0, 0);
const QColor clLightRed(255, 64, 64);
const QColor clGreen(0, 128, 0);

// "arial" whose character cell (ascent plus descent) is height pixels high, or the largest one
// below that when no size meets it exactly.
QFont arialFont(int height, bool bold = false);

// A line from a up to, but without, b; a pen of width 3 adds one pixel on either side.
void drawLine(QPainter& painter, QPoint a, QPoint b, const QColor& colour, int width = 1);
// The one-pixel outline of the pixels x1..x2-1, y1..y2-1.
void drawOutline(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour);
// Only the glyphs, with the top-left corner of the character cell at topLeft.
void drawTextAt(QPainter& painter, QPoint topLeft, const QString& text, const QFont& font,
                const QColor& colour);

}  // namespace vakkoor

#endif
