// SPDX-License-Identifier: GPL-3.0-or-later
// The three modes and the selector that switches between them.
#include "Unit1.h"
#include "accessibility.h"
#include "analysis.h"

namespace vakkoor {

std::uint8_t mode = modeNew;

namespace {

struct ModeCaption {
    const char* text;
    QColor colour;
    QPoint at;
    int markerTop;
};

const ModeCaption modeCaptions[4] = {
    {"", clBlack, {}, 0},
    {"nieuw spel", clMaroon, {10, 10}, 5},
    {"play", clBlack, {35, 35}, 30},
    {"analyse", clFuchsia, {25, 60}, 55},
};

}  // namespace

void setMode(std::uint8_t m) {
    const std::uint8_t old = mode;
    if (old == modeNew || old == modePlay) {
        selectCell(0);
    } else if (old == modeAnalyse) {
        stopAnalysis();
    }
    mode = m;
    Form1->selectbox->update();
    modeChanged(old);
    if (m == modeNew) {
        selectCell(1);
        Form1->setMessage(QStringLiteral("nieuw spel invoeren"));
    } else if (m == modePlay) {
        selectCell(1);
        Form1->setMessage(QStringLiteral("nieuwe zet..."));
    } else {
        selectCell(0);
        // The whole analysis is one step: undo brings back the options from before it.
        recordStep(startAnalysis);
    }
}

QString modeCaption(std::uint8_t m) {
    return QString::fromLatin1(modeCaptions[m].text);
}

void TForm1::selectboxPaint(QPainter& painter) {
    const int w = selectbox->width();
    const int h = selectbox->height();
    painter.fillRect(0, 0, w, h, clWhite);
    for (int i = 0; i < 2; ++i) {
        drawLine(painter, {w - i - 1, i}, {i, i}, clBlack);
        drawLine(painter, {i, i}, {i, h - i - 1}, clBlack);
        drawLine(painter, {i, h - i - 1}, {w - i - 1, h - i - 1}, clGrey);
        drawLine(painter, {w - i - 1, h - i - 1}, {w - i - 1, i}, clGrey);
    }
    for (std::uint8_t m = modeNew; m <= modeAnalyse; ++m) {
        const ModeCaption& caption = modeCaptions[m];
        drawTextAt(painter, caption.at, modeCaption(m), arialFont(20, true), caption.colour);
    }
    drawModeMarker(painter, modeCaptions[mode].markerTop);
}

void drawModeMarker(QPainter& painter, int y) {
    QPen pen(clGrey);
    pen.setWidth(3);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRoundedRect(QRect(5, y, 94, 29), 5, 5);
}

void TForm1::selectboxMouseDown(Qt::MouseButton, int, int Y) {
    if (Y < 30) {
        setMode(modeNew);
    } else if (Y < 60) {
        setMode(modePlay);
    } else {
        setMode(modeAnalyse);
    }
}

}  // namespace vakkoor
