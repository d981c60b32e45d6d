// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

namespace vakkoor {

void Board::clear() {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        at(nr) = TCell{CellKind::ckFree, 0, allOptions};
    }
}

bool Board::full() const {
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (at(nr).digit == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace vakkoor
