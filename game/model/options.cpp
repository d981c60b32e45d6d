// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

namespace vakkoor {

void eliminate(Board& board, std::uint8_t nr, Mask mask) {
    const CellXY c = cellXY(nr);
    const Mask keep = mask ^ allOptions;
    for (std::uint8_t i = 1; i <= 9; ++i) {
        board[i][c.y].options &= keep;
        board[c.x][i].options &= keep;
    }
    const std::uint8_t g = groupOf(nr);
    for (std::uint8_t k = 1; k <= 9; ++k) {
        board[groupCellX(g, k)][groupCellY(g, k)].options &= keep;
    }
}

void makeOptions(Board& cells) {
    // Walked by column and row rather than by cell number: every puzzle loaded passes here.
    Mask colMask[10], rowMask[10], groupMask[10];
    for (int i = 1; i <= 9; ++i) {
        colMask[i] = rowMask[i] = groupMask[i] = allOptions;
    }
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            // An empty cell's bit 0 lies outside the options and takes none away.
            const Mask keep = digitMask(cells[x][y].digit) ^ allOptions;
            colMask[x] &= keep;
            rowMask[y] &= keep;
            groupMask[groupAt(x, y)] &= keep;
        }
    }
    for (std::uint8_t x = 1; x <= 9; ++x) {
        for (std::uint8_t y = 1; y <= 9; ++y) {
            TCell& cell = cells[x][y];
            cell.options = cell.digit == 0 ? colMask[x] & rowMask[y] & groupMask[groupAt(x, y)]
                                           : digitMask(cell.digit);
        }
    }
}

bool digitFree(const Board& board, std::uint8_t nr, std::uint8_t d) {
    const CellXY c = cellXY(nr);
    for (std::uint8_t i = 1; i <= 9; ++i) {
        if (board[c.x][i].digit == d) {
            return false;
        }
    }
    for (std::uint8_t i = 1; i <= 9; ++i) {
        if (board[i][c.y].digit == d) {
            return false;
        }
    }
    const std::uint8_t g = groupOf(nr);
    for (std::uint8_t k = 1; k <= 9; ++k) {
        if (board[groupCellX(g, k)][groupCellY(g, k)].digit == d) {
            return false;
        }
    }
    return true;
}

namespace {

// True when every cell gives one digit, as cellDigit has it (an empty mask for none), and every
// row, column and group holds each digit once.
template <typename CellDigit>
bool everyUnitWhole(const Board& cells, CellDigit cellDigit) {
    Mask inRow[10] = {};
    Mask inColumn[10] = {};
    Mask inGroup[10] = {};
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const CellXY c = cellXY(nr);
        const Mask digit = cellDigit(cells[c.x][c.y]);
        if (digit == 0) {
            return false;
        }
        inRow[c.y] |= digit;
        inColumn[c.x] |= digit;
        inGroup[groupOf(nr)] |= digit;
    }
    for (int i = 1; i <= 9; ++i) {
        if (inRow[i] != allOptions || inColumn[i] != allOptions || inGroup[i] != allOptions) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool optionsSolved(const Board& cells) {
    return everyUnitWhole(cells, [](const TCell& cell) {
        const Mask options = cell.options & allOptions;
        return optionCount(options) == 1 ? options : Mask{0};
    });
}

bool digitsSolved(const Board& cells) {
    return everyUnitWhole(cells, [](const TCell& cell) {
        return cell.digit >= 1 && cell.digit <= 9 ? digitMask(cell.digit) : Mask{0};
    });
}

}  // namespace vakkoor
