// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace vakkoor {

QFont arialFont(int height, bool bold) {
    static std::map<std::pair<int, bool>, QFont> found;
    const auto known = found.find({height, bold});
    if (known != found.end()) {
        return known->second;
    }
    QFont font(QStringLiteral("arial"));
    font.setBold(bold);
    for (int pixels = height; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= height) {
            break;
        }
    }
    found.emplace(std::make_pair(height, bold), font);
    return font;
}

void drawLine(QPainter& painter, QPoint a, QPoint b, const QColor& colour, int width) {
    const int half = width / 2;
    if (a.x() == b.x() || a.y() == b.y()) {
        // The covered span runs from a towards b and stops one pixel short of b.
        const int fromX = b.x() < a.x() ? b.x() + 1 : a.x();
        const int fromY = b.y() < a.y() ? b.y() + 1 : a.y();
        const int spanX = std::max(std::abs(b.x() - a.x()), 1);
        const int spanY = std::max(std::abs(b.y() - a.y()), 1);
        painter.fillRect(QRect(fromX, fromY, spanX, spanY).adjusted(-half, -half, half, half),
                         colour);
        return;
    }
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int stepX = a.x() < b.x() ? 1 : -1;
    const int stepY = a.y() < b.y() ? 1 : -1;
    int error = dx + dy;
    for (QPoint p = a; p != b;) {
        painter.fillRect(p.x() - half, p.y() - half, width, width, colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += stepY;
        }
    }
}

void drawOutline(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour) {
    painter.fillRect(x1, y1, x2 - x1, 1, colour);
    painter.fillRect(x1, y2 - 1, x2 - x1, 1, colour);
    painter.fillRect(x1, y1, 1, y2 - y1, colour);
    painter.fillRect(x2 - 1, y1, 1, y2 - y1, colour);
}

void drawTextAt(QPainter& painter, QPoint topLeft, const QString& text, const QFont& font,
                const QColor& colour) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(topLeft.x(), topLeft.y() + QFontMetrics(font).ascent(), text);
}

}  // namespace vakkoor
