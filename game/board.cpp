// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

#include "options.h"
#include "solver.h"

namespace vakkoor {

CellGrid board;
std::uint8_t selCell = 0;
std::uint8_t hoverCell = 0;
std::uint8_t hoverOption = 0;

const GroupRecord groupTable[10] = {
    {0, 0}, {1, 0}, {4, 1}, {7, 2}, {28, 9}, {31, 10}, {34, 11}, {55, 18}, {58, 19}, {61, 20},
};

std::uint8_t groupCell(std::uint8_t g, std::uint8_t k) {
    return static_cast<std::uint8_t>(groupTable[g].firstCell + groupTable[k].offset);
}

void clearBoard() {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        cellAtNr(nr) = TCell{ckFree, 0, allOptions};
    }
    selCell = 0;
    hoverOption = 0;
    hoverCell = 0;
    solveState = 0;
}

bool boardFull() {
    int filled = 0;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (cellAtNr(nr).digit != 0) {
            ++filled;
        }
    }
    return filled == 81;
}

}  // namespace vakkoor
