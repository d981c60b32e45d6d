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
        TCell& cell = cellAtNr(selCell);
        const bool erasable = mode == modeNew || (mode == modePlay && cell.kind == ckPlayer);
        if (erasable && cell.digit != 0) {
            cell.digit = 0;
            cell.kind = ckFree;
            makeOptions();
            paintBoard();
        }
    }
    if (mode == modePlay) {
        Form1->setMessage(QStringLiteral("volgende zet..."));
    }
}

void enterDigit(std::uint8_t nr, std::uint8_t d) {
    TCell& cell = cellAtNr(nr);
    cell.digit = d;
    if (mode == modeNew) {
        cell.kind = ckGiven;
    } else if (mode == modePlay) {
        cell.kind = ckPlayer;
    }
    eliminate(nr, digitMask(d));
    cell.options = digitMask(d);
    paintBoard();
    if (mode == modePlay) {
        Form1->setMessage(boardFull() ? QStringLiteral("spel opgelost")
                                      : QStringLiteral("volgende zet..."));
    }
}

void addOption(std::uint8_t nr, std::uint8_t d) {
    TCell& cell = cellAtNr(nr);
    cell.options |= digitMask(d);
    paintCell(nr);
}

void removeOption(std::uint8_t nr, std::uint8_t d) {
    TCell& cell = cellAtNr(nr);
    if (optionCount(cell.options) >= 2) {
        cell.options &= allOptions ^ digitMask(d);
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
    if (hoverOption == 0) {
        selectCell(hoverCell);
        frameCell(hoverCell, clOrange);
        return;
    }
    if (mode == modePlay && button == Qt::RightButton) {
        if (optionCount(cellAtNr(hoverCell).options) > 1) {
            removeOption(hoverCell, hoverOption);
        }
        selectCell(hoverCell);
        return;
    }
    enterDigit(hoverCell, hoverOption);
    selectCell(hoverCell);
    nextCell();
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
    const TCell& cell = cellAtNr(selCell);
    if (cell.kind != ckFree) {
        return;
    }
    if (cell.options & digitMask(d)) {
        if (mode == modeNew || mode == modePlay) {
            enterDigit(selCell, d);
            nextCell();
        }
    } else if (mode == modePlay && optionbox->isChecked()) {
        addOption(selCell, d);
    }
}

}  // namespace vakkoor
