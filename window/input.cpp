// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse and the keyboard on the board: each key and click becomes an operation on the game.
#include "accessibility.h"
#include "board_geometry.h"
#include "drawing.h"
#include "form.h"
#include "modes.h"
#include "painting.h"
#include "play_help.h"

namespace vakkoor {

namespace {

// Follows the pointer: the cell under it and, while the options are shown, the option of a free
// cell under it, framed red.
void trackMouse(TForm1& form, int x, int y) {
    const std::uint8_t c = cellAt(x, y);
    if (!form.optionbox->isChecked()) {
        form.hoverCell = c;
        form.hoverOption = 0;
        return;
    }
    std::uint8_t o = 0;
    if (c != 0) {
        const std::uint8_t d = optionAt(c, x, y);
        const TCell& cell = form.game.board().at(c);
        if (d != 0 && cell.kind == CellKind::ckFree && (cell.options & digitMask(d)) != 0) {
            o = d;
        }
    }
    if ((c != form.hoverCell || o != form.hoverOption) && form.hoverOption != 0) {
        frameOption(form, form.hoverCell, form.hoverOption,
                    form.playHelp->background(form.hoverCell));
        redrawStepMarks(form, form.hoverCell);
    }
    if (o != 0) {
        frameOption(form, c, o, clRed);
    }
    form.hoverOption = o;
    form.hoverCell = c;
}

void nextCell(TForm1& form) {
    if (form.selCell != 0) {
        selectCell(form, form.selCell == 81 ? 1 : static_cast<std::uint8_t>(form.selCell + 1));
    }
}

void eraseDigit(TForm1& form) {
    if (form.selCell != 0 && form.game.eraseDigit(form.selCell, form.mode)) {
        form.boardChanged();
    }
    if (form.mode == Mode::modePlay) {
        form.setMessage(QStringLiteral("volgende zet..."));
    }
}

// False when the rules refuse d in nr; then nothing changes.
bool enterDigit(TForm1& form, std::uint8_t nr, std::uint8_t d) {
    if (!form.game.enterDigit(nr, d, form.mode)) {
        return false;
    }
    form.boardChanged();
    if (form.mode == Mode::modePlay) {
        form.setMessage(form.game.board().full() ? QStringLiteral("spel opgelost")
                                                 : QStringLiteral("volgende zet..."));
    }
    return true;
}

// False when the rules refuse d as an option of nr; then nothing changes.
bool addOption(TForm1& form, std::uint8_t nr, std::uint8_t d) {
    if (!form.game.addOption(nr, d, form.mode, form.optionbox->isChecked())) {
        return false;
    }
    form.boardChanged();
    return true;
}

// Why the rules refuse d in cell nr: the digit that stands there, the row, column or group that
// holds d already, or else that d is no longer one of the cell's options.
QString refusal(const Board& board, std::uint8_t nr, std::uint8_t d) {
    const QString refused = QStringLiteral("%1 kan hier niet: ").arg(d);
    const TCell& cell = board.at(nr);
    if (cell.kind != CellKind::ckFree) {
        return refused + QStringLiteral("hier staat al een %1").arg(cell.digit);
    }
    const CellXY at = cellXY(nr);
    const std::uint8_t group = groupOf(nr);
    // The units as memberCell numbers them: the rows, then the columns, then the groups.
    const struct {
        const char* name;
        std::uint8_t number;
        std::uint8_t unit;
    } units[] = {
        {"rij", at.y, at.y},
        {"kolom", at.x, static_cast<std::uint8_t>(9 + at.x)},
        {"groep", group, static_cast<std::uint8_t>(18 + group)},
    };
    for (const auto& unit : units) {
        for (std::uint8_t k = 1; k <= 9; ++k) {
            const std::uint8_t other = memberCell(unit.unit, k);
            if (other != nr && board.at(other).digit == d) {
                return refused +
                       QStringLiteral("al in %1 %2").arg(QLatin1String(unit.name)).arg(unit.number);
            }
        }
    }
    return refused + QStringLiteral("geen optie van dit veld");
}

// False when the rules refuse to take d out of nr; then nothing changes.
bool removeOption(TForm1& form, std::uint8_t nr, std::uint8_t d) {
    if (!form.game.removeOption(nr, d, form.mode)) {
        return false;
    }
    form.boardChanged();
    return true;
}

// The selection after key moves it from cell from, round the board's edges; from itself for a
// key that moves nothing.
std::uint8_t movedSelection(int from, Qt::Key key) {
    int to = from;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Backspace:
            to = from > 1 ? from - 1 : 81;
            break;
        case Qt::Key_Right:
        case Qt::Key_Space:
            to = from + 1 > 81 ? 1 : from + 1;
            break;
        case Qt::Key_Up:
            to = from >= 10 ? from - 9 : from + 72;
            break;
        case Qt::Key_Down:
            to = from + 9 > 81 ? from + 9 - 81 : from + 9;
            break;
        default:
            break;
    }
    return static_cast<std::uint8_t>(to);
}

}  // namespace

void TForm1::PaintBox1MouseMove(int X, int Y) {
    if (handEdited(mode)) {
        trackMouse(*this, X, Y);
    }
}

// Where the click landed is the hover that the last pointer move recorded.
void TForm1::PaintBox1MouseDown(Qt::MouseButton button, int /*X*/, int /*Y*/) {
    if (hoverCell == 0 || mode == Mode::modeAnalyse) {
        return;
    }
    if (hoverOption != 0 && mode == Mode::modePlay && button == Qt::RightButton) {
        removeOption(*this, hoverCell, hoverOption);
        selectCell(*this, hoverCell);
        return;
    }
    // The hover was recorded at the last pointer move; a key may have filled the cell since.
    if (hoverOption != 0 && enterDigit(*this, hoverCell, hoverOption)) {
        selectCell(*this, hoverCell);
        nextCell(*this);
        return;
    }
    selectCell(*this, hoverCell);
    frameCell(*this, hoverCell, clOrange);
}

void TForm1::FormKeyDown(Qt::Key key) {
    if (mode == Mode::modeAnalyse) {
        if (key == Qt::Key_Escape) {
            setMode(*this, Mode::modePlay);
        } else if (key == Qt::Key_Space) {
            analysisRun->goOn();
        }
    }
    if (!handEdited(mode)) {
        return;
    }
    if (key == Qt::Key_Delete) {
        eraseDigit(*this);
    }
    selectCell(*this, movedSelection(selCell, key));
}

void TForm1::FormKeyPress(char key) {
    if (selCell == 0 || key < '1' || key > '9') {
        return;
    }
    const auto d = static_cast<std::uint8_t>(key - '0');
    if (enterDigit(*this, selCell, d)) {
        nextCell(*this);
    } else if (!addOption(*this, selCell, d)) {
        // The window shows nothing; only a screen reader is told, so that its user knows the key
        // arrived.
        digitRefused(*this, selCell, refusal(game.board(), selCell, d));
    }
}

void TForm1::toggleOption(std::uint8_t d) {
    if (mode != Mode::modePlay || !optionbox->isChecked() || selCell == 0) {
        return;
    }
    const TCell& cell = game.board().at(selCell);
    const bool done = (cell.options & digitMask(d)) == 0 ? addOption(*this, selCell, d)
                                                         : removeOption(*this, selCell, d);
    if (done) {
        return;
    }
    // The mouse is refused without a word; a screen reader hears why.
    digitRefused(*this, selCell,
                 cell.kind == CellKind::ckFree
                     ? QStringLiteral("%1 blijft: de laatste optie van dit veld").arg(d)
                     : refusal(game.board(), selCell, d));
}

}  // namespace vakkoor
