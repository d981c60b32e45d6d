// SPDX-License-Identifier: GPL-3.0-or-later
// Where things stand on the board and on the mode selector, each in its own pixels: the cells,
// the options inside them, the selector's bands and marks, and what a point falls on. Painting,
// the pointer, the accessibility interface and the modes all measure with these.
#ifndef VAKKOOR_WINDOW_BOARD_GEOMETRY_H
#define VAKKOOR_WINDOW_BOARD_GEOMETRY_H

#include <QPoint>
#include <QRect>
#include <cstdint>

#include "board.h"
#include "game.h"

namespace vakkoor {

constexpr int cellPitch = 65;              // from a cell's left edge to the next one's
constexpr int groupPitch = 3 * cellPitch;  // the thick lines
constexpr int boardSide = 9 * cellPitch;
constexpr int cellSide = 61;  // inside the lines, two white pixels on either side

// The top-left corner of option d (1..9) in its cell, three rows of three; entry 0 is unused.
constexpr std::uint8_t optionDX[10] = {0, 8, 24, 40, 8, 24, 40, 8, 24, 40};
constexpr std::uint8_t optionDY[10] = {0, 5, 5, 5, 22, 22, 22, 40, 40, 40};

// Cell nr (1..81); right and bottom exclusive.
constexpr QRect cellRect(std::uint8_t nr) {
    const CellXY c = cellXY(nr);
    return {cellPitch * (c.x - 1) + 2, cellPitch * (c.y - 1) + 2, cellSide, cellSide};
}

// Where option d of cell nr is written: the top-left corner of its character cell.
constexpr QPoint optionPoint(std::uint8_t nr, std::uint8_t d) {
    const QRect r = cellRect(nr);
    return {r.left() + optionDX[d], r.top() + optionDY[d]};
}

// The 12 x 16 frame that marks option d of cell nr.
constexpr QRect optionFrame(std::uint8_t nr, std::uint8_t d) {
    return {optionPoint(nr, d) - QPoint(2, 0), QSize(12, 16)};
}

// The cell under the pointer at x, y; 0 on a line and within four pixels of one, where a click
// would be ambiguous.
constexpr std::uint8_t cellAt(int x, int y) {
    if (x < 0 || y < 0 || x >= boardSide || y >= boardSide) {
        return 0;
    }
    const int rx = x % cellPitch;
    const int ry = y % cellPitch;
    if (rx <= 4 || rx >= 61 || ry <= 4 || ry >= 61) {
        return 0;
    }
    return cellNr(static_cast<std::uint8_t>(x / cellPitch + 1),
                  static_cast<std::uint8_t>(y / cellPitch + 1));
}

// The option of cell nr under the pointer at x, y, 0 for none: the inside of its character cell.
constexpr std::uint8_t optionAt(std::uint8_t nr, int x, int y) {
    for (std::uint8_t d = 1; d <= 9; ++d) {
        const QPoint at = optionPoint(nr, d);
        if (at.x() < x && x < at.x() + 10 && at.y() < y && y < at.y() + 16) {
            return d;
        }
    }
    return 0;
}

// The cell whose rectangle holds the point, 0 for a point on the lines or off the board.
constexpr std::uint8_t cellContaining(QPoint at) {
    if (at.x() < 0 || at.y() < 0 || at.x() >= boardSide || at.y() >= boardSide) {
        return 0;
    }
    const std::uint8_t nr = cellNr(static_cast<std::uint8_t>(at.x() / cellPitch + 1),
                                   static_cast<std::uint8_t>(at.y() / cellPitch + 1));
    const QRect r = cellRect(nr);
    const bool inside = r.left() <= at.x() && at.x() < r.left() + r.width() && r.top() <= at.y() &&
                        at.y() < r.top() + r.height();
    return inside ? nr : 0;
}

// The mode selector: a band of 30 pixels for each mode, from the top.
constexpr int modeBandHeight = 30;

constexpr int modeBandTop(Mode m) {
    return (static_cast<int>(m) - 1) * modeBandHeight;
}

// The mode whose band holds y; above the first band the first, below the last the last.
constexpr Mode modeAt(int y) {
    if (y < modeBandHeight) {
        return Mode::modeNew;
    }
    return y < 2 * modeBandHeight ? Mode::modePlay : Mode::modeAnalyse;
}

// Where mode m's caption stands on the selector: the top-left corner of its character cell.
constexpr QPoint modeCaptionAt(Mode m) {
    switch (m) {
        case Mode::modeNew:
            return {10, 10};
        case Mode::modePlay:
            return {35, 35};
        case Mode::modeAnalyse:
            break;
    }
    return {25, 60};
}

// The rounded frame around the caption of the mode chosen.
constexpr QRect modeMarker(Mode m) {
    return {5, 5 + 25 * (static_cast<int>(m) - 1), 94, 29};
}

}  // namespace vakkoor

#endif
