// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting.h"

#include "board_geometry.h"
#include "drawing.h"
#include "form.h"
#include "paint_box.h"

namespace vakkoor {

namespace {

QColor kindColour(CellKind kind) {
    switch (kind) {
        case CellKind::ckGiven:
            return clMaroon;
        case CellKind::ckPlayer:
            return clBlack;
        case CellKind::ckFree:
            break;
    }
    return clFuchsia;
}

// The colour of a digit on the window: its kind's, or red where mistakes are shown.
QColor digitColour(const TForm1& form, std::uint8_t nr) {
    return form.shownWrong(nr) ? clRed : kindColour(form.game.board().at(nr).kind);
}

void drawDigitIn(QPainter& painter, std::uint8_t nr, std::uint8_t digit, const QColor& colour) {
    drawTextAt(painter, cellRect(nr).topLeft() + QPoint(20, 10), QString::number(digit),
               arialFont(48), colour);
}

void fillCell(TForm1& form, std::uint8_t nr, const QColor& c) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    drawing.painter().fillRect(cellRect(nr), c);
}

void drawCellContent(TForm1& form, std::uint8_t nr) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    const TCell& cell = form.game.board().at(nr);
    if (cell.digit != 0) {
        drawDigitIn(drawing.painter(), nr, cell.digit,
                    form.cellTextColour(nr, digitColour(form, nr)));
    } else if (form.optionbox->isChecked()) {
        const QColor optionColour = form.cellTextColour(nr, clGrey);
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if (cell.options & digitMask(d)) {
                drawTextAt(drawing.painter(), optionPoint(nr, d), QString::number(d), arialFont(18),
                           optionColour);
            }
        }
        if (const std::uint8_t missing = form.shownTakenOut(nr)) {
            drawTextAt(drawing.painter(), optionPoint(nr, missing), QString::number(missing),
                       arialFont(18), clRed);
        }
    }
    if (handEdited(form.mode) && nr == form.selCell) {
        frameCell(form, nr, clOrange);
    }
}

void drawMark(TForm1& form, const StepMark& mark) {
    switch (mark.kind) {
        case StepMark::Kind::crossedOption:
            crossOption(form, mark.nr, mark.digit);
            break;
        case StepMark::Kind::framedOption:
            frameOption(form, mark.nr, mark.digit, QColor(QRgb(mark.colour)));
            break;
        case StepMark::Kind::framedCell:
            frameCell(form, mark.nr, QColor(QRgb(mark.colour)));
            break;
        case StepMark::Kind::redDigit:
            redDigit(form, mark.nr, mark.digit);
            break;
    }
}

}  // namespace

void drawGrid(QPainter& painter) {
    painter.fillRect(0, 0, boardSide, boardSide, clWhite);
    for (int v = cellPitch; v < boardSide; v += cellPitch) {
        drawLine(painter, {v, 0}, {v, boardSide}, clBlack);
        drawLine(painter, {0, v}, {boardSide, v}, clBlack);
    }
    for (int v = groupPitch; v < boardSide; v += groupPitch) {
        drawLine(painter, {v, 0}, {v, boardSide}, clBlack, 3);
        drawLine(painter, {0, v}, {boardSide, v}, clBlack, 3);
    }
}

void drawDigit(QPainter& painter, std::uint8_t nr, const TCell& cell) {
    drawDigitIn(painter, nr, cell.digit, kindColour(cell.kind));
}

void paintGrid(TForm1& form) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    drawGrid(drawing.painter());
}

void paintCell(TForm1& form, std::uint8_t nr) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    form.stepMarks.clear(nr);
    fillCell(form, nr, form.cellBackground(nr));
    drawCellContent(form, nr);
    form.cellRepainted(nr);
}

void paintBoard(TForm1& form) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        paintCell(form, nr);
    }
}

void selectCell(TForm1& form, std::uint8_t nr) {
    if (nr == form.selCell) {
        return;
    }
    if (form.tintsShown()) {
        // The tints move with the selection.
        form.selCell = nr;
        paintBoard(form);
    } else {
        if (form.selCell != 0) {
            frameCell(form, form.selCell, clWhite);
        }
        form.selCell = nr;
        if (nr != 0) {
            frameCell(form, nr, clOrange);
        }
    }
    form.selectionRepainted();
}

void frameCell(TForm1& form, std::uint8_t nr, const QColor& c) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    const QRect r = cellRect(nr);
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    for (int i = 0; i < 3; ++i) {
        drawOutline(drawing.painter(), r.left() + i, r.top() + i, right - i, bottom - i, c);
    }
}

void frameOption(TForm1& form, std::uint8_t nr, std::uint8_t d, const QColor& c) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    const QRect f = optionFrame(nr, d);
    drawOutline(drawing.painter(), f.left(), f.top(), f.left() + f.width(), f.top() + f.height(),
                c);
}

void crossOption(TForm1& form, std::uint8_t nr, std::uint8_t d) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    const QPoint o = optionPoint(nr, d);
    drawLine(drawing.painter(), o + QPoint(-2, 0), o + QPoint(10, 16), clLightRed);
    drawLine(drawing.painter(), o + QPoint(-2, 15), o + QPoint(10, -1), clLightRed);
    frameOption(form, nr, d, clRed);
}

void redDigit(TForm1& form, std::uint8_t nr, std::uint8_t d) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    drawTextAt(drawing.painter(), cellRect(nr).topLeft(), QString::number(d), arialFont(48), clRed);
}

void outlineCells(TForm1& form, std::uint8_t first, std::uint8_t last, const QColor& c) {
    const TPaintBox::Drawing drawing(*form.PaintBox1);
    const QRect r = cellRect(first).united(cellRect(last));
    // In the white margin and over the grid line, clear of the cells' own frames.
    for (int i = 1; i <= 2; ++i) {
        drawOutline(drawing.painter(), r.left() - i, r.top() - i, r.right() + 1 + i,
                    r.bottom() + 1 + i, c);
    }
}

void drawStepMark(TForm1& form, const StepMark& mark) {
    drawMark(form, mark);
    form.stepMarks.add(mark);
    form.cellRepainted(mark.nr);
}

void redrawStepMarks(TForm1& form, std::uint8_t nr) {
    for (const StepMark& mark : form.stepMarks.on(nr)) {
        drawMark(form, mark);
    }
}

// The sunken edge around the board, and the numbers of its columns and rows.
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
        drawTextAt(painter, {10, cellPitch * n + 35}, QString::number(n), arialFont(16), clBlack);
        drawTextAt(painter, {cellPitch * n - 5, 50}, QString::number(n), arialFont(16), clBlack);
    }
}

void TForm1::PaintBox1Paint() {
    paintGrid(*this);
    paintBoard(*this);
}

}  // namespace vakkoor
