// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle as it goes on paper: a caption above the board, the board with its digits in the
// colours of their kinds and without options, and beneath it, if given, its 81-character line in
// small type, one band of 27 characters to a line. A
// printed page and every puzzle of a booklet are drawn by the same function, on any painter.
#ifndef VAKKOOR_WINDOW_PUZZLE_PICTURE_H
#define VAKKOOR_WINDOW_PUZZLE_PICTURE_H

#include <QPainter>
#include <QRectF>
#include <QString>

#include "board.h"

namespace vakkoor {

// Where drawPuzzle puts the board's own pixels (boardSide square, without its frame) in area:
// the caption, the board and the line as large as area holds them, centred in it.
QRectF puzzleBoardArea(const QRectF& area, bool withLine);

void drawPuzzle(QPainter& painter, const QRectF& area, const Board& board, const QString& caption,
                const QString& line = QString());

// name followed by suffix, name shortened in its middle so that both fit above the board;
// suffix (such as the level) is never cut.
QString fittedCaption(const QString& name, const QString& suffix);

// "niveau 3 (moeilijk)".
QString levelCaption(int level);

}  // namespace vakkoor

#endif
