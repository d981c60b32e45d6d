// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis.h"
#include "options.h"

namespace vakkoor {

void TripleRule::mark(StepMark::Kind kind, const CellXY& c, Mask mask) {
    const Rgb colour = kind == StepMark::Kind::framedOption ? rgbStepFrame : 0;
    for (std::uint8_t d = 1; d <= 9; ++d) {
        if (mask & digitMask(d)) {
            context_.step.marks.push_back({kind, cellNr(c.x, c.y), d, colour});
        }
    }
}

// Where a line crosses a group: the line's nine cells in order, which of them form the
// triple, and the six other cells of the group in order.
struct TripleRule::TripleCells {
    CellXY line[9];
    bool inTriple[9];
    CellXY groupRest[6];
    StepRule rule;
    std::uint8_t lineUnit;  // the line's unit
    std::uint8_t group;     // the group's unit
    std::uint8_t triple;
};

namespace {

TripleRule::TripleCells rowTripleCells(std::uint8_t t, std::uint8_t r) {
    TripleRule::TripleCells cells{};
    cells.rule = StepRule::rowTriple;
    cells.lineUnit = r;
    cells.group = static_cast<std::uint8_t>(18 + groupAt(static_cast<std::uint8_t>(3 * t), r));
    cells.triple = t;
    for (std::uint8_t x = 1; x <= 9; ++x) {
        cells.line[x - 1] = {x, r};
        cells.inTriple[x - 1] = (x - 1) / 3 + 1 == t;
    }
    const std::uint8_t bandTop = static_cast<std::uint8_t>(3 * ((r - 1) / 3) + 1);
    int i = 0;
    for (std::uint8_t y = bandTop; y < bandTop + 3; ++y) {
        if (y == r) {
            continue;
        }
        for (std::uint8_t x = static_cast<std::uint8_t>(3 * t - 2); x <= 3 * t; ++x) {
            cells.groupRest[i++] = {x, y};
        }
    }
    return cells;
}

TripleRule::TripleCells colTripleCells(std::uint8_t c, std::uint8_t t) {
    TripleRule::TripleCells cells{};
    cells.rule = StepRule::colTriple;
    cells.lineUnit = static_cast<std::uint8_t>(9 + c);
    cells.group = static_cast<std::uint8_t>(18 + groupAt(c, static_cast<std::uint8_t>(3 * t)));
    cells.triple = t;
    for (std::uint8_t y = 1; y <= 9; ++y) {
        cells.line[y - 1] = {c, y};
        cells.inTriple[y - 1] = (y - 1) / 3 + 1 == t;
    }
    const std::uint8_t stackLeft = static_cast<std::uint8_t>(3 * ((c - 1) / 3) + 1);
    int i = 0;
    for (std::uint8_t x = stackLeft; x < stackLeft + 3; ++x) {
        if (x == c) {
            continue;
        }
        for (std::uint8_t y = static_cast<std::uint8_t>(3 * t - 2); y <= 3 * t; ++y) {
            cells.groupRest[i++] = {x, y};
        }
    }
    return cells;
}

}  // namespace

// Describes one triple step; false, with nothing found, when both rests allow the same digits.
bool TripleRule::tripleStep(const TripleCells& cells) {
    const auto cellAt = [this](const CellXY& c) -> TCell& { return context_.grid[c.x][c.y]; };
    Mask lineRest = 0;
    for (int i = 0; i < 9; ++i) {
        if (!cells.inTriple[i]) {
            lineRest |= cellAt(cells.line[i]).options;
        }
    }
    Mask groupRest = 0;
    for (const CellXY& c : cells.groupRest) {
        groupRest |= cellAt(c).options;
    }
    if (lineRest == groupRest) {
        return false;
    }
    const Mask keep = lineRest & groupRest;
    const Mask removed = allOptions ^ keep;

    AnalysisStep& step = context_.step;
    step.clear();
    step.rule = cells.rule;
    step.unit = cells.lineUnit;
    step.group = cells.group;
    step.triple = cells.triple;
    step.digits = keep;
    for (int i = 0; i < 9; ++i) {
        const CellXY c = cells.line[i];
        const Mask m = cellAt(c).options & removed;
        if (m == 0) {
            continue;
        }
        if (!cells.inTriple[i]) {
            mark(StepMark::Kind::crossedOption, c, m);
            step.removes[cellNr(c.x, c.y)] = m;
        } else if (cellAt(c).kind == CellKind::ckFree) {
            mark(StepMark::Kind::framedOption, c, m);
        }
    }
    for (const CellXY& c : cells.groupRest) {
        const Mask m = cellAt(c).options & removed;
        if (m != 0) {
            mark(StepMark::Kind::crossedOption, c, m);
            step.removes[cellNr(c.x, c.y)] = m;
        }
    }
    return true;
}

bool TripleRule::rowTriple(std::uint8_t t, std::uint8_t r) {
    return tripleStep(rowTripleCells(t, r));
}

bool TripleRule::colTriple(std::uint8_t c, std::uint8_t t) {
    return tripleStep(colTripleCells(c, t));
}

}  // namespace vakkoor
