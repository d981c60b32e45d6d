// SPDX-License-Identifier: GPL-3.0-or-later
#include "tip_text.h"

#include <algorithm>

#include "analysis.h"

namespace vakkoor {

namespace {

std::string unitPhrase(std::uint8_t u) {
    if (u <= 9) {
        return "rij " + std::to_string(u);
    }
    if (u <= 18) {
        return "kolom " + std::to_string(u - 9);
    }
    return "groep " + std::to_string(u - 18);
}

std::string cellPhrase(std::uint8_t nr) {
    const CellXY at = cellXY(nr);
    return "rij " + std::to_string(at.y) + ", kolom " + std::to_string(at.x);
}

// As the probe's analysis message names a cell: column first.
std::string columnRowPhrase(std::uint8_t nr) {
    const CellXY at = cellXY(nr);
    return "kolom " + std::to_string(at.x) + " rij " + std::to_string(at.y);
}

// "7", "3 en 8", "2, 5 en 9".
std::string digitList(Mask digits) {
    std::string text;
    int left = optionCount(digits);
    for (unsigned d = 1; d <= 9; ++d) {
        if ((digits & digitMask(d)) == 0) {
            continue;
        }
        text += std::to_string(d);
        --left;
        text += left > 1 ? ", " : left == 1 ? " en " : "";
    }
    return text;
}

std::string countWord(std::uint8_t n) {
    static constexpr const char* words[] = {"nul",  "een", "twee",  "drie", "vier",
                                            "vijf", "zes", "zeven", "acht", "negen"};
    return words[std::min<std::uint8_t>(n, 9)];
}

// Where in its unit a single cell lies: its column in a row, its row in a column, both in a
// group.
std::string placeInUnit(std::uint8_t u, std::uint8_t nr) {
    const CellXY at = cellXY(nr);
    if (u <= 9) {
        return "kolom " + std::to_string(at.x);
    }
    if (u <= 18) {
        return "rij " + std::to_string(at.y);
    }
    return cellPhrase(nr);
}

std::string subsetWhat(const AnalysisStep& step) {
    const std::string unit = unitPhrase(step.unit);
    const std::vector<std::uint8_t> cells = tipCells(step);
    if (step.kind == skNaked && step.size == 1) {
        return "tip: in dit veld kan alleen nog de " + digitList(step.digits);
    }
    if (step.kind == skHidden && step.size == 1) {
        return "tip: in " + unit + " kan de " + digitList(step.digits) + " alleen nog in " +
               placeInUnit(step.unit, cells.front());
    }
    const std::string count = countWord(step.size);
    if (step.kind == skNaked) {
        return "tip: in " + unit + " hebben " + count + " velden samen alleen de opties " +
               digitList(step.digits) + ", dus die kunnen elders in " + unit + " niet";
    }
    return "tip: in " + unit + " kunnen de " + digitList(step.digits) + " alleen nog in " + count +
           " velden, dus houden die velden alleen de opties " + digitList(step.digits);
}

// "in rij 4 staat de 6 alleen in groep 5, dus kan de 6 elders in groep 5 niet".
std::string confinedClause(std::uint8_t within, std::uint8_t to, Mask digits) {
    const bool one = optionCount(digits) == 1;
    const std::string named = "de " + digitList(digits);
    return "in " + unitPhrase(within) + (one ? " staat " : " staan ") + named + " alleen in " +
           unitPhrase(to) + ", dus " + (one ? "kan " : "kunnen ") + named + " elders in " +
           unitPhrase(to) + " niet";
}

std::string tripleWhat(const AnalysisStep& step) {
    // The digits crossed out in the group's rest are held to the group by the line, those crossed
    // out along the rest of the line are held to the line by the group.
    Mask heldByLine = 0;
    Mask heldByGroup = 0;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        if (groupOf(nr) == step.group - 18) {
            heldByLine |= step.removes[nr];
        } else {
            heldByGroup |= step.removes[nr];
        }
    }
    std::string text = "tip: ";
    if (heldByLine != 0) {
        text += confinedClause(step.unit, step.group, heldByLine);
    }
    if (heldByGroup != 0) {
        text +=
            (heldByLine != 0 ? "; en " : "") + confinedClause(step.group, step.unit, heldByGroup);
    }
    return text;
}

}  // namespace

TipFocus tipFocus(const AnalysisStep& step) {
    if (step.rule == StepRule::probe) {
        return {0, step.cell};
    }
    if (step.rule == StepRule::subset && step.kind == skNaked && step.size == 1) {
        return {0, tipCells(step).front()};
    }
    return {step.unit, 0};
}

std::string tipFocusName(const TipFocus& focus) {
    return focus.unit != 0 ? unitPhrase(focus.unit) : cellPhrase(focus.cell);
}

std::string tipWhere(const AnalysisStep& step) {
    return "tip: kijk naar " + tipFocusName(tipFocus(step));
}

std::string tipWhat(const AnalysisStep& step) {
    switch (step.rule) {
        case StepRule::missingOptions:
            return "tip: in " + unitPhrase(step.unit) +
                   " krijgen niet alle cijfers nog een plaats: er ontbreken opties";
        case StepRule::subset:
            return subsetWhat(step);
        case StepRule::rowTriple:
        case StepRule::colTriple:
            return tripleWhat(step);
        case StepRule::probe:
            return "tip: als in " + columnRowPhrase(step.cell) + " een " +
                   std::to_string(step.digit) + " staat, houdt " + columnRowPhrase(step.emptyCell) +
                   " geen optie over; dus staat daar geen " + std::to_string(step.digit);
    }
    return {};
}

std::vector<std::uint8_t> tipCells(const AnalysisStep& step) {
    std::vector<std::uint8_t> cells;
    switch (step.rule) {
        case StepRule::missingOptions:
        case StepRule::subset:
            for (std::uint8_t k = 1; k <= 9; ++k) {
                if (step.positions & digitMask(k)) {
                    cells.push_back(memberCell(step.unit, k));
                }
            }
            break;
        case StepRule::rowTriple:
        case StepRule::colTriple:
            for (std::uint8_t k = 1; k <= 9; ++k) {
                const std::uint8_t nr = memberCell(step.unit, k);
                if (groupOf(nr) == step.group - 18) {
                    cells.push_back(nr);
                }
            }
            break;
        case StepRule::probe:
            cells = {step.cell, step.emptyCell};
            break;
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace vakkoor
