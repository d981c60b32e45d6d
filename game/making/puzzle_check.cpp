// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle_check.h"

#include "board.h"
#include "puzzle.h"
#include "solution_count.h"

namespace vakkoor {

std::optional<Filling> uniqueSolution(const Board& board) {
    const SolutionCount counted = countSolutions(givensOnBoard(board));
    if (counted.count != 1) {
        return std::nullopt;
    }
    return counted.solution;
}

bool wrongPlayerDigit(const Board& board, std::uint8_t nr, const Filling& solution) {
    const TCell& cell = board.at(nr);
    return cell.kind == CellKind::ckPlayer && cell.digit != solution[nr - 1];
}

std::uint8_t solutionOptionTakenOut(const Board& board, std::uint8_t nr, const Filling& solution) {
    const TCell& cell = board.at(nr);
    const std::uint8_t digit = solution[nr - 1];
    if (cell.kind != CellKind::ckFree || (cell.options & digitMask(digit)) != 0) {
        return 0;
    }
    // Gone because a wrong digit stands in one of the cell's units: that digit is the mistake.
    const CellXY at = cellXY(nr);
    for (std::uint8_t other = 1; other <= 81; ++other) {
        const CellXY o = cellXY(other);
        const bool peer = o.x == at.x || o.y == at.y || groupOf(other) == groupOf(nr);
        if (peer && board.at(other).digit == digit) {
            return 0;
        }
    }
    return digit;
}

PuzzleCheck checkBoard(const Board& board) {
    const Filling givens = givensOnBoard(board);
    PuzzleCheck check{ratePuzzle(givens), 0, 0, firstRepeatedGiven(givens)};
    if (check.rating.solutions != 1) {
        return check;
    }
    const Filling& solution = check.rating.solution;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (wrongPlayerDigit(board, nr, solution)) {
            ++check.wrongDigits;
            if (check.firstWrongCell == 0) {
                check.firstWrongCell = nr;
            }
        }
    }
    return check;
}

std::string checkMessage(const PuzzleCheck& check) {
    if (check.rating.solutions == 0) {
        return check.repeated ? "geen oplossing: " + repeatedGivenText(*check.repeated)
                              : std::string("geen oplossing");
    }
    if (check.rating.solutions > 1) {
        return "meer dan één oplossing";
    }
    std::string message = "één oplossing, niveau " + std::to_string(check.rating.level) + " (" +
                          levelName(check.rating.level) + ")";
    if (check.wrongDigits == 1) {
        message += "; 1 cijfer klopt niet";
    } else if (check.wrongDigits > 1) {
        message += "; " + std::to_string(check.wrongDigits) + " cijfers kloppen niet";
    }
    return message;
}

}  // namespace vakkoor
