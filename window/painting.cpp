// SPDX-License-Identifier: GPL-3.0-or-later
// The board, drawn onto PaintBox1's canvas the moment the state changes.
#include "Unit1.h"
#include "accessibility.h"
#include "game_unit.h"

namespace vakkoor {

const std::uint8_t optionDX[10] = {0, 8, 24, 40, 8, 24, 40, 8, 24, 40};
const std::uint8_t optionDY[10] = {0, 5, 5, 5, 22, 22, 22, 40, 40, 40};

namespace {

// One painter on the canvas for a drawing operation and the operations it calls; the outermost
// scope ends painting and asks the window to show the canvas.
class CanvasScope {
  public:
    CanvasScope() {
        if (depth++ == 0) {
            painter = new QPainter(&Form1->PaintBox1->canvas);
            painter->setRenderHint(QPainter::Antialiasing, false);
        }
    }
    ~CanvasScope() {
        if (--depth == 0) {
            delete painter;
            painter = nullptr;
            Form1->PaintBox1->update();
        }
    }
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;

    QPainter& operator*() const { return *painter; }

  private:
    static inline int depth = 0;
    static inline QPainter* painter = nullptr;
};

QColor digitColour(std::uint8_t kind) {
    switch (kind) {
        case ckGiven:
            return clMaroon;
        case ckPlayer:
            return clBlack;
        default:
            return clFuchsia;
    }
}

QPoint optionPoint(std::uint8_t nr, std::uint8_t d) {
    const QRect r = cellRect(nr);
    return {r.left() + optionDX[d], r.top() + optionDY[d]};
}

}  // namespace

QRect cellRect(std::uint8_t nr) {
    const CellXY c = cellXY(nr);
    const int left = 65 * (c.x - 1) + 2;
    const int top = 65 * (c.y - 1) + 2;
    return {left, top, 61, 61};
}

void fillCell(std::uint8_t nr, const QColor& c) {
    CanvasScope canvas;
    (*canvas).fillRect(cellRect(nr), c);
}

void drawCellContent(std::uint8_t nr) {
    CanvasScope canvas;
    const QRect r = cellRect(nr);
    const TCell& cell = cellAtNr(nr);
    if (cell.digit != 0) {
        drawTextAt(*canvas, r.topLeft() + QPoint(20, 10), QString::number(cell.digit),
                   arialFont(48), digitColour(cell.kind));
    } else if (Form1->optionbox->isChecked()) {
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if (cell.options & digitMask(d)) {
                drawTextAt(*canvas, optionPoint(nr, d), QString::number(d), arialFont(18), clGrey);
            }
        }
    }
    if ((mode == modeNew || mode == modePlay) && nr == selCell) {
        frameCell(nr, clOrange);
    }
}

void paintCell(std::uint8_t nr) {
    CanvasScope canvas;
    fillCell(nr, clWhite);
    drawCellContent(nr);
    cellPainted(nr);
}

void paintBoard() {
    CanvasScope canvas;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        paintCell(nr);
    }
}

void paintGrid() {
    CanvasScope canvas;
    const int w = Form1->PaintBox1->width();
    const int h = Form1->PaintBox1->height();
    (*canvas).fillRect(0, 0, w, h, clWhite);
    for (int v = 65; v < w; v += 65) {
        drawLine(*canvas, {v, 0}, {v, h}, clBlack);
        drawLine(*canvas, {0, v}, {w, v}, clBlack);
    }
    for (int v = 195; v < w; v += 195) {
        drawLine(*canvas, {v, 0}, {v, h}, clBlack, 3);
        drawLine(*canvas, {0, v}, {w, v}, clBlack, 3);
    }
}

void frameCell(std::uint8_t nr, const QColor& c) {
    CanvasScope canvas;
    const QRect r = cellRect(nr);
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    for (int i = 0; i < 3; ++i) {
        drawOutline(*canvas, r.left() + i, r.top() + i, right - i, bottom - i, c);
    }
}

void selectCell(std::uint8_t nr) {
    if (nr == selCell) {
        return;
    }
    if (selCell != 0) {
        frameCell(selCell, clWhite);
    }
    selCell = nr;
    if (nr != 0) {
        frameCell(nr, clOrange);
    }
    selectionMoved();
}

void frameOption(std::uint8_t nr, std::uint8_t d, const QColor& c) {
    CanvasScope canvas;
    const QPoint at = optionPoint(nr, d) - QPoint(2, 0);
    drawOutline(*canvas, at.x(), at.y(), at.x() + 12, at.y() + 16, c);
}

void crossOption(std::uint8_t nr, std::uint8_t d) {
    CanvasScope canvas;
    const QPoint o = optionPoint(nr, d);
    drawLine(*canvas, o + QPoint(-2, 0), o + QPoint(10, 16), clLightRed);
    drawLine(*canvas, o + QPoint(-2, 15), o + QPoint(10, -1), clLightRed);
    frameOption(nr, d, clRed);
}

void redDigit(std::uint8_t nr, std::uint8_t d) {
    CanvasScope canvas;
    drawTextAt(*canvas, cellRect(nr).topLeft(), QString::number(d), arialFont(48), clRed);
}

void TForm1::FormPaint(QPainter& painter) {
    const QRect box = PaintBox1->geometry();
    const int x1 = box.left() - 2;
    const int y1 = box.top() - 2;
    const int x2 = box.left() + box.width() + 1;
    const int y2 = box.top() + box.height() + 1;
    for (int i = 0; i < 2; ++i) {
        drawLine(painter, {x2 - i, y1 + i}, {x1 + i, y1 + i}, clBlack);
        drawLine(painter, {x1 + i, y1 + i}, {x1 + i, y2 - i}, clBlack);
        drawLine(painter, {x1 + i, y2 - i}, {x2 - i, y2 - i}, clGrey);
        drawLine(painter, {x2 - i, y2 - i}, {x2 - i, y1 + i}, clGrey);
    }
    for (int n = 1; n <= 9; ++n) {
        drawTextAt(painter, {10, 65 * n + 35}, QString::number(n), arialFont(16), clBlack);
        drawTextAt(painter, {65 * n - 5, 50}, QString::number(n), arialFont(16), clBlack);
    }
}

void TForm1::PaintBox1Paint() {
    paintGrid();
    paintBoard();
}

}  // namespace vakkoor
