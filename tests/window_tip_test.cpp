// SPDX-License-Identifier: GPL-3.0-or-later
// The tip in stages: where to look, what the rule says, the step as the analysis draws it, and
// at the fourth ask the step applied as one undoable step; "tonen" as the player left it, the
// options the player took out checked, and the options edited with Alt and a digit.
#include <QTest>

#include "accessibility.h"
#include "board_geometry.h"
#include "game_unit.h"
#include "hint.h"
#include "play_help.h"
#include "puzzles.h"
#include "tip_text.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

const QColor tipBlue(0, 90, 220);
const QColor stepGreen(0, 208, 0);

std::string easyPuzzle() {
    return readCollection("norvig_easy50.txt").front();
}

void askTip(WindowTest& w) {
    QTest::keyClick(w.form.get(), Qt::Key_H, Qt::ControlModifier);
}

void altDigit(WindowTest& w, std::uint8_t d) {
    QTest::keyClick(w.form.get(), static_cast<Qt::Key>(Qt::Key_0 + d), Qt::AltModifier);
}

// The two-pixel frame just outside the block of cells from first to last.
bool outlinedBlock(const WindowTest& w, std::uint8_t first, std::uint8_t last) {
    const QRect r = cellRect(first).united(cellRect(last));
    return w.outlined(r.left() - 2, r.top() - 2, r.right() + 3, r.bottom() + 3, tipBlue) &&
           w.outlined(r.left() - 1, r.top() - 1, r.right() + 2, r.bottom() + 2, tipBlue);
}

bool outlinedFocus(const WindowTest& w, const TipFocus& focus) {
    return focus.unit != 0 ? outlinedBlock(w, memberCell(focus.unit, 1), memberCell(focus.unit, 9))
                           : outlinedBlock(w, focus.cell, focus.cell);
}

// The cells framed in colour, as a frameCell draws its outermost ring.
std::vector<std::uint8_t> framedCells(const WindowTest& w, const QColor& colour) {
    std::vector<std::uint8_t> framed;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const QRect r = cellRect(nr);
        if (w.outlined(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), colour)) {
            framed.push_back(nr);
        }
    }
    return framed;
}

// Where option d of cell nr is written.
QRect optionArea(std::uint8_t nr, std::uint8_t d) {
    return {optionPoint(nr, d), QSize(10, 16)};
}

using StepKind = bool (*)(const AnalysisStep& step);

// Takes the tips' steps straight on the game, from the puzzle's givens, until the next step is
// of the kind asked for; false where the puzzle never gets there.
bool reachStep(WindowTest& w, StepKind wanted) {
    for (int steps = 0; steps < 200; ++steps) {
        const Hint hint = findHint(w.form->game.board());
        if (hint.outcome != HintOutcome::step) {
            return false;
        }
        if (wanted(hint.step)) {
            w.form->boardChanged();
            return true;
        }
        w.form->game.applyStep(hint.step);
    }
    return false;
}

bool subsetOf(const AnalysisStep& s, std::uint8_t kind, std::uint8_t size) {
    return s.rule == StepRule::subset && s.kind == kind && s.size == size;
}

struct StageCase {
    const char* name;
    const char* collection;
    std::size_t line;
    StepKind kind;
    bool optionsShown;  // "tonen" as the player has it before the tip
};

const StageCase stageCases[] = {
    {"a single option", "norvig_easy50.txt", 0,
     [](const AnalysisStep& s) { return subsetOf(s, skNaked, 1); }, false},
    {"the only place for a digit", "norvig_easy50.txt", 0,
     [](const AnalysisStep& s) { return subsetOf(s, skHidden, 1); }, true},
    {"a naked pair", "norvig_easy50.txt", 5,
     [](const AnalysisStep& s) { return subsetOf(s, skNaked, 2); }, false},
    {"a hidden triple", "norvig_easy50.txt", 41,
     [](const AnalysisStep& s) { return subsetOf(s, skHidden, 3); }, true},
    {"a row triple", "norvig_easy50.txt", 6,
     [](const AnalysisStep& s) { return s.rule == StepRule::rowTriple; }, false},
    {"a column triple", "norvig_easy50.txt", 6,
     [](const AnalysisStep& s) { return s.rule == StepRule::colTriple; }, true},
    {"the probe", "norvig_easy50.txt", 6,
     [](const AnalysisStep& s) { return s.rule == StepRule::probe; }, false},
};

}  // namespace

class WindowTipTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void threeStagesThenTheStepApplied_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(stageCases)); ++row) {
            QTest::newRow(stageCases[row].name) << row;
        }
    }

    // Each ask goes one stage further; the fourth applies the step, which Ctrl+Z takes back.
    void threeStagesThenTheStepApplied() {
        QFETCH(int, row);
        const StageCase& c = stageCases[row];
        WindowTest w;
        w.load(readCollection(c.collection).at(c.line));
        w.chooseMode(modePlay);
        QVERIFY(reachStep(w, c.kind));
        w.showOptions(c.optionsShown);
        // The selection's frame stays out of the way on a given.
        while (w.cell(w.form->selCell).kind != ckGiven) {
            w.press(Qt::Key_Right);
        }
        const Hint hint = findHint(w.form->game.board());
        const AnalysisStep& step = hint.step;
        const TipFocus focus = tipFocus(step);
        const GameState before = w.form->game.state();

        // Where: the unit or cell outlined, the options as the player has them, nothing more.
        askTip(w);
        QCOMPARE(w.message(), QString::fromStdString(tipWhere(step)));
        QVERIFY(outlinedFocus(w, focus));
        QCOMPARE(w.form->optionbox->isChecked(), c.optionsShown);
        QVERIFY(!w.shows(QRect(0, 0, boardSide, boardSide), stepGreen));
        QVERIFY(w.form->game.state() == before);

        // What: the plain sentence, the options shown, the cells it rests on framed green.
        askTip(w);
        const QString sentence = QString::fromStdString(tipWhat(step));
        QCOMPARE(w.message(), sentence);
        QVERIFY(w.form->optionbox->isChecked());
        QVERIFY(outlinedFocus(w, focus));
        QCOMPARE(framedCells(w, stepGreen), tipCells(step));
        QVERIFY(w.form->game.state() == before);

        // Show: the analysis' own marks, the sentence kept, the outline gone.
        askTip(w);
        QCOMPARE(w.message(), sentence);
        QVERIFY(!outlinedFocus(w, focus));
        std::set<Option> framed;
        for (const StepMark& mark : step.marks) {
            if (mark.kind == StepMark::Kind::framedOption) {
                framed.insert({mark.nr, mark.digit});
            }
        }
        QCOMPARE(framedOptions(w, stepGreen), framed);
        QCOMPARE(framedCells(w, QColor(255, 0, 0)).size(), step.rule == StepRule::probe ? 1u : 0u);
        QVERIFY(w.form->game.state() == before);

        // Applied: one step of the game, "tonen" back as it was.
        askTip(w);
        QCOMPARE(w.message(), QStringLiteral("tip toegepast"));
        QVERIFY(!w.form->playHelp->tipShown());
        QCOMPARE(w.form->optionbox->isChecked(), c.optionsShown);
        Board applied = before.board;
        applyStep(applied, step);
        QCOMPARE(describeBoard(w.form->game.board()), describeBoard(applied));
        QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.form->game.state() == before);
    }

    // Any other key ends the tip: its drawing and its message go together and "tonen" is as the
    // player left it; the key then does what it always does.
    void anotherKeyEndsTheTipWithItsMessage() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        const QImage board = w.form->PaintBox1->canvas.copy();
        askTip(w);
        askTip(w);
        QVERIFY(w.form->optionbox->isChecked());
        QCOMPARE(w.message(), QStringLiteral("tip: in rij 1 kan de 1 alleen nog in kolom 6"));
        w.press(Qt::Key_Left);
        QVERIFY(!w.form->playHelp->tipShown());
        QVERIFY(!w.form->optionbox->isChecked());
        QCOMPARE(w.message(), QString());
        QCOMPARE(w.form->selCell, 81);
        w.press(Qt::Key_Right);
        QCOMPARE(w.form->PaintBox1->canvas, board);
    }

    // Hiding the options that the tip showed, by the box or by its key, hides them: the switch
    // turns from what the player sees.
    void toggledOptionsEndTheTipAsShown() {
        for (const bool byKey : {false, true}) {
            WindowTest w;
            w.load(easyPuzzle());
            w.chooseMode(modePlay);
            askTip(w);
            askTip(w);
            QVERIFY(w.form->optionbox->isChecked());
            if (byKey) {
                QTest::keyClick(w.form.get(), Qt::Key_T, Qt::ControlModifier);
            } else {
                w.click(w.form->optionbox);
            }
            QVERIFY(!w.form->playHelp->tipShown());
            QVERIFY(!w.form->optionbox->isChecked());
        }
    }

    // A screen reader hears each stage's sentence, and the outlined unit in the cells'
    // descriptions of the first two stages.
    void theStagesAreTold() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        askTip(w);
        QCOMPARE(w.form->playHelp->tipPart(5), QStringLiteral("omlijnd door de tip: rij 1"));
        QCOMPARE(w.form->playHelp->tipPart(10), QString());
        askTip(w);
        QCOMPARE(w.form->playHelp->tipPart(5), QStringLiteral("omlijnd door de tip: rij 1"));
        askTip(w);
        QCOMPARE(w.form->playHelp->tipPart(5), QString());
    }

    // The tip would strike out the solution's 4 of row 1, column 1 once the player took the 1
    // out of row 1, column 6: it names that cell instead, and "fouten tonen" draws the missing
    // option red and says so to a screen reader.
    void anOptionTheSolutionNeedsIsAMistake() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        w.showOptions(true);
        const std::uint8_t nr = cellNr(6, 1);
        w.clickCell(nr, 1, Qt::RightButton);
        QCOMPARE(w.cell(nr).options & digitMask(1), 0);
        const QImage board = w.form->PaintBox1->canvas.copy();
        askTip(w);
        QCOMPARE(
            w.message(),
            QStringLiteral("geen tip: in rij 1, kolom 6 is optie 1 weggehaald, maar die hoort er"));
        QVERIFY(!w.form->playHelp->tipShown());
        QCOMPARE(w.form->PaintBox1->canvas, board);

        QVERIFY(!w.shows(optionArea(nr, 1), clRed));
        QTest::keyClick(w.form.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(w.shows(optionArea(nr, 1), clRed));
        QVERIFY(cellSpokenName(*w.form, nr).endsWith(QStringLiteral(", optie 1 weggehaald, fout")));
        // Only that cell: every other option of the board is grey.
        for (std::uint8_t other = 1; other <= 81; ++other) {
            if (other != nr) {
                QVERIFY(!w.shows(cellRect(other), clRed));
            }
        }
        w.clickCell(nr);
        altDigit(w, 1);
        QVERIFY(!w.shows(optionArea(nr, 1), clRed));
    }

    // Alt and a digit take the selected cell's option out and put it back, each one step of the
    // game as the mouse's, and never its last option.
    void altDigitTogglesAnOption() {
        WindowTest w;
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        w.clickCell(1);
        // Cell 1 has the options 4 and 5.
        QCOMPARE(w.cell(1).options, digitMask(4) | digitMask(5));
        const GameState fresh = w.form->game.state();
        altDigit(w, 5);
        QVERIFY2(w.form->game.state() == fresh, "the options are hidden");

        w.showOptions(true);
        const QString message = w.message();
        altDigit(w, 5);
        QCOMPARE(w.cell(1).options, digitMask(4));
        QCOMPARE(w.cell(1).digit, 0);
        const GameState fiveOut = w.form->game.state();
        altDigit(w, 4);
        QVERIFY2(w.form->game.state() == fiveOut, "the last option stays");
        QCOMPARE(w.message(), message);
        altDigit(w, 5);
        QCOMPARE(w.cell(1).options, digitMask(4) | digitMask(5));
        QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.form->game.state() == fiveOut);
        QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.cell(1).options, digitMask(4) | digitMask(5));

        // The same as the right click on the option.
        w.clickCell(1, 5, Qt::RightButton);
        QVERIFY(w.form->game.state() == fiveOut);
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowTipTest)
#include "window_tip_test.moc"
