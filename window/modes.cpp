// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes.h"

#include "board_geometry.h"
#include "drawing.h"
#include "form.h"
#include "paint_box.h"
#include "painting.h"

namespace vakkoor {

namespace {

struct ModeLook {
    const char* caption;
    QColor colour;
};

// By mode; entry 0 is unused.
const ModeLook modeLooks[4] = {
    {"", clBlack},
    {"nieuw spel", clMaroon},
    {"play", clBlack},
    {"analyse", clFuchsia},
};

const ModeLook& lookOf(Mode m) {
    return modeLooks[static_cast<int>(m)];
}

void drawModeMarker(QPainter& painter, Mode m) {
    QPen pen(clGrey);
    pen.setWidth(3);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRoundedRect(modeMarker(m), 5, 5);
}

}  // namespace

void setMode(TForm1& form, Mode m) {
    // A mode chosen through a screen reader comes without a key or a click: the tip goes here.
    form.hideTip();
    const Mode old = form.mode;
    if (handEdited(old)) {
        selectCell(form, 0);
    }
    form.mode = m;
    form.selectbox->update();
    form.modeSwitched(old);
    switch (m) {
        case Mode::modeNew:
            selectCell(form, 1);
            form.setMessage(QStringLiteral("nieuw spel invoeren"));
            break;
        case Mode::modePlay:
            selectCell(form, 1);
            form.setMessage(QStringLiteral("nieuwe zet..."));
            break;
        case Mode::modeAnalyse:
            selectCell(form, 0);
            form.game.beginAnalysis();
            form.analysisRun->start();
            return;
    }
    // Leaving analyse mode while a step waits: the step is finished and the end announced after
    // the new mode's message.
    form.analysisRun->stop();
}

QString modeCaption(Mode m) {
    return QString::fromLatin1(lookOf(m).caption);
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
    for (const Mode m : allModes) {
        drawTextAt(painter, modeCaptionAt(m), modeCaption(m), arialFont(20, true),
                   lookOf(m).colour);
    }
    drawModeMarker(painter, mode);
}

void TForm1::selectboxMouseDown(Qt::MouseButton, int, int Y) {
    setMode(*this, modeAt(Y));
}

}  // namespace vakkoor
