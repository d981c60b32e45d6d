// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse and the keyboard on the board.
#include "Unit1.h"
#include "analysis.h"
#include "game_unit.h"

namespace vakkoor {

std::uint8_t cellAt(std::int16_t X, std::int16_t Y) {
    if (X < 0 || Y < 0 || X >= 585 || Y >= 585) {
        return 0;
    }
    const int rx = X % 65;
    const int ry = Y % 65;
    if (rx <= 4 || rx >= 61 || ry <= 4 || ry >= 61) {
        return 0;
    }
    return cellNr(static_cast<std::uint8_t>(X / 65 + 1), static_cast<std::uint8_t>(Y / 65 + 1));
}

void trackMouse(std::int16_t X, std::int16_t Y) {
    const std::uint8_t c = cellAt(X, Y);
    if (!Form1->optionbox->isChecked()) {
        hoverCell = c;
        hoverOption = 0;
        return;
    }
    std::uint8_t o = 0;
    bool hit = false;
    if (c != 0) {
        const QRect r = cellRect(c);
        std::uint8_t d = 1;
        for (; d <= 9; ++d) {
            const int left = r.left() + optionDX[d];
            const int top = r.top() + optionDY[d];
            if (left < X && X < left + 10 && top < Y && Y < top + 16) {
                hit = true;
                break;
            }
        }
        if (hit) {
            const TCell& cell = cellAtNr(c);
            hit = cell.kind == ckFree && (cell.options & digitMask(d)) != 0;
            if (hit) {
                o = d;
            }
        }
    }
    if ((c != hoverCell || o != hoverOption) && hoverOption != 0) {
        frameOption(hoverCell, hoverOption, clWhite);
    }
    if (hit) {
        frameOption(c, o, clRed);
    }
    hoverOption = o;
    hoverCell = c;
}

void nextCell() {
    if (selCell != 0) {
        selectCell(selCell == 81 ? 1 : static_cast<std::uint8_t>(selCell + 1));
    }
}

void eraseDigit() {
    if (selCell != 0) {
        if (recordStep([&] { return removeDigit(selCell, mode); })) {
            paintBoard();
        }
    }
    if (mode == modePlay) {
        Form1->setMessage(QStringLiteral("volgende zet..."));
    }
}

bool enterDigit(std::uint8_t nr, std::uint8_t d) {
    if (!recordStep([&] { return placeDigit(nr, d, mode); })) {
        return false;
    }
    paintBoard();
    if (mode == modePlay) {
        Form1->setMessage(boardFull() ? QStringLiteral("spel opgelost")
                                      : QStringLiteral("volgende zet..."));
    }
    return true;
}

void addOption(std::uint8_t nr, std::uint8_t d) {
    if (recordStep([&] { return restoreOption(nr, d, mode, Form1->optionbox->isChecked()); })) {
        paintCell(nr);
    }
}

void removeOption(std::uint8_t nr, std::uint8_t d) {
    if (recordStep([&] { return dropOption(nr, d, mode); })) {
        paintCell(nr);
    }
}

void TForm1::PaintBox1MouseMove(int X, int Y) {
    if (mode == modeNew || mode == modePlay) {
        trackMouse(static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y));
    }
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, int X, int Y) {
    if (deferWhileUnwinding([this, button, X, Y] { PaintBox1MouseDown(button, X, Y); })) {
        return;
    }
    if (hoverCell == 0 || mode == modeAnalyse) {
        return;
    }
    if (hoverOption != 0 && mode == modePlay && button == Qt::RightButton) {
        removeOption(hoverCell, hoverOption);
        selectCell(hoverCell);
        return;
    }
    // The hover was recorded at the last pointer move; a key may have filled the cell since.
    if (hoverOption != 0 && enterDigit(hoverCell, hoverOption)) {
        selectCell(hoverCell);
        nextCell();
        return;
    }
    selectCell(hoverCell);
    frameCell(hoverCell, clOrange);
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, int, int) {}

void TForm1::FormKeyDown(std::uint16_t key) {
    if (mode == modeAnalyse) {
        if (key == vkEscape) {
            stopAnalysis();
            setMode(modePlay);
        } else if (key == vkSpace) {
            continueStep();
        }
    }
    if (deferWhileUnwinding([this, key] { FormKeyDown(key); })) {
        return;
    }
    if (mode != modeNew && mode != modePlay) {
        return;
    }
    int b = selCell;
    switch (key) {
        case vkLeft:
        case vkBack:
            b = b > 1 ? b - 1 : 81;
            break;
        case vkRight:
        case vkSpace:
            b = b + 1 > 81 ? 1 : b + 1;
            break;
        case vkUp:
            b = b >= 10 ? b - 9 : b + 72;
            break;
        case vkDown:
            b = b + 9 > 81 ? b + 9 - 81 : b + 9;
            break;
        case vkDelete:
            eraseDigit();
            break;
        default:
            break;
    }
    selectCell(static_cast<std::uint8_t>(b));
}

void TForm1::FormKeyPress(char key) {
    if (deferWhileUnwinding([this, key] { FormKeyPress(key); })) {
        return;
    }
    if (selCell == 0 || key < '1' || key > '9') {
        return;
    }
    const auto d = static_cast<std::uint8_t>(key - '0');
    if (enterDigit(selCell, d)) {
        nextCell();
    } else {
        addOption(selCell, d);
    }
}

}  // namespace vakkoor
