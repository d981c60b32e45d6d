// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle_picture.h"

#include <QFontMetrics>
#include <algorithm>

#include "board_geometry.h"
#include "drawing.h"
#include "painting.h"
#include "rating.h"

namespace vakkoor {

namespace {

// In the board's own pixels: the edge around the board, outside it, and the texts above and
// beneath it with the space between.
constexpr int frameWidth = 3;
constexpr int framedSide = boardSide + 2 * frameWidth;
constexpr int captionHeight = 36;
// The line beneath goes one band of three rows to a line: 27 characters fit across the board,
// and at six a page they stand at more than 8 pt.
constexpr int lineHeight = 30;
constexpr int bandLength = 27;
constexpr int bandLines = 3;
constexpr int gap = 12;

int pictureHeight(bool withLine) {
    return captionHeight + gap + framedSide + (withLine ? gap + bandLines * lineHeight : 0);
}

// text centred over the framed board's width, its character cell from top down.
void drawCentred(QPainter& painter, int top, const QString& text, const QFont& font) {
    const int width = QFontMetrics(font).horizontalAdvance(text);
    drawTextAt(painter, {(framedSide - width) / 2, top}, text, font, clBlack);
}

}  // namespace

QRectF puzzleBoardArea(const QRectF& area, bool withLine) {
    const qreal scale =
        std::min(area.width() / framedSide, area.height() / pictureHeight(withLine));
    const QPointF topLeft =
        area.center() - QPointF(framedSide, pictureHeight(withLine)) * scale / 2;
    return {topLeft + QPointF(frameWidth, captionHeight + gap + frameWidth) * scale,
            QSizeF(boardSide, boardSide) * scale};
}

void drawPuzzle(QPainter& painter, const QRectF& area, const Board& board, const QString& caption,
                const QString& line) {
    const bool withLine = !line.isEmpty();
    const QRectF boardArea = puzzleBoardArea(area, withLine);
    painter.save();
    painter.translate(boardArea.topLeft());
    painter.scale(boardArea.width() / boardSide, boardArea.height() / boardSide);
    // From here on in the board's own pixels, with the board's top-left corner at 0, 0.
    const QFont captionFont = arialFont(captionHeight);
    const QString shownCaption =
        QFontMetrics(captionFont).elidedText(caption, Qt::ElideMiddle, framedSide);
    painter.save();
    painter.translate(-frameWidth, -frameWidth);
    drawCentred(painter, -(captionHeight + gap), shownCaption, captionFont);
    for (int band = 0; withLine && band < bandLines; ++band) {
        drawCentred(painter, framedSide + gap + band * lineHeight,
                    line.mid(band * bandLength, bandLength), arialFont(lineHeight));
    }
    painter.restore();
    drawGrid(painter);
    for (int i = 0; i < frameWidth; ++i) {
        drawOutline(painter, -frameWidth + i, -frameWidth + i, boardSide + frameWidth - i,
                    boardSide + frameWidth - i, clBlack);
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (board.at(nr).digit != 0) {
            drawDigit(painter, nr, board.at(nr));
        }
    }
    painter.restore();
}

QString fittedCaption(const QString& name, const QString& suffix) {
    const QFontMetrics metrics(arialFont(captionHeight));
    const int room = framedSide - metrics.horizontalAdvance(suffix);
    return metrics.elidedText(name, Qt::ElideMiddle, std::max(room, 0)) + suffix;
}

QString levelCaption(int level) {
    return QStringLiteral("niveau %1 (%2)")
        .arg(level)
        .arg(QString::fromStdString(levelName(level)));
}

}  // namespace vakkoor
