// SPDX-License-Identifier: GPL-3.0-or-later
// Help while playing, through its keys and the menu: a tip drawn as the analysis draws its first
// step and gone with the next key or click, the player's mistakes in red, and the tints around
// the selection.
#include <QTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "analysis.h"
#include "commands.h"
#include "game_unit.h"
#include "puzzles.h"
#include "solution_count.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

const QString trailer = QString::fromLatin1(stepTrailer);
const QString noStepFound = QStringLiteral("geen tip: de analyse vindt hier niets");
const QString wrongOnBoard = QStringLiteral("geen tip: er staat een fout op het bord");
const QString noUniqueSolution = QStringLiteral("geen tip: de puzzel heeft geen unieke oplossing");
const QString solvedAlready = QStringLiteral("geen tip: de puzzel is opgelost");
const QString optionTakenOut =
    QStringLiteral("geen tip: in rij 1, kolom 6 is optie 1 weggehaald, maar die hoort er");

std::string easyPuzzle() {
    return readCollection("norvig_easy50.txt").front();
}

const char* const solvedGrid =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

void pressKey(WindowTest& w, QKeyCombination key) {
    QTest::keyClick(w.form.get(), key.key(), key.keyboardModifiers());
}

void askTip(WindowTest& w) {
    pressKey(w, Qt::CTRL | Qt::Key_H);
}

// The tip's three stages: where, what, and the step drawn as the analysis draws it.
void askWholeTip(WindowTest& w) {
    for (int stage = 1; stage <= 3; ++stage) {
        askTip(w);
    }
}

void toggleMistakes(WindowTest& w) {
    pressKey(w, Qt::CTRL | Qt::Key_F);
}

void toggleMarking(WindowTest& w) {
    pressKey(w, Qt::CTRL | Qt::Key_M);
}

void play(WindowTest& w, const std::string& puzzle) {
    w.load(puzzle);
    w.chooseMode(modePlay);
}

Filling solutionOf(const std::string& puzzle) {
    return countSolutions(fillingOfLine(puzzle)).solution;
}

// Plays d in nr from the keyboard, the cell selected by a click.
void playDigit(WindowTest& w, std::uint8_t nr, std::uint8_t d) {
    w.clickCell(nr);
    w.type(static_cast<char>('0' + d));
}

struct Move {
    std::uint8_t nr;
    std::uint8_t digit;
};

// The first free cell from nr `from` on with an option that the solution has there (right) or
// does not have there (wrong).
Move firstMove(const WindowTest& w, const Filling& solution, bool right, std::uint8_t from = 1) {
    for (std::uint8_t nr = from; nr <= 81; ++nr) {
        const TCell& cell = w.cell(nr);
        for (std::uint8_t d = 1; d <= 9 && cell.kind == ckFree && cell.digit == 0; ++d) {
            if ((cell.options & digitMask(d)) != 0 && (d == solution[nr - 1]) == right) {
                return {nr, d};
            }
        }
    }
    qFatal("no such move");
}

// Moves the selection on with the arrow key to the first cell that holds a given.
void selectAGiven(WindowTest& w) {
    while (w.cell(w.form->selCell).kind != ckGiven) {
        w.press(Qt::Key_Right);
    }
}

// The two canvases agree everywhere but inside cell leftOut.
bool sameBoardBeside(const QImage& a, const QImage& b, std::uint8_t leftOut) {
    const QRect out = cellRect(leftOut);
    for (int y = 0; y < boardSide; ++y) {
        for (int x = 0; x < boardSide; ++x) {
            if (!out.contains(x, y) && logicalPixel(a, x, y) != logicalPixel(b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

// A pixel of cell nr's background: inside the selection's frame, beside and below the options.
QColor backgroundOf(const WindowTest& w, std::uint8_t nr) {
    const QRect r = cellRect(nr);
    return w.pixel(r.left() + 4, r.top() + 57);
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor& c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of the text in cell nr: the pixel inside the selection's frame that stands out
// most from the background.
QColor inkOf(const WindowTest& w, std::uint8_t nr) {
    const QRect r = cellRect(nr).adjusted(3, 3, -3, -3);
    const QColor background = backgroundOf(w, nr);
    QColor ink = background;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (contrast(w.pixel(x, y), background) > contrast(ink, background)) {
                ink = w.pixel(x, y);
            }
        }
    }
    return ink;
}

bool sameUnit(std::uint8_t a, std::uint8_t b) {
    return cellXY(a).x == cellXY(b).x || cellXY(a).y == cellXY(b).y || groupOf(a) == groupOf(b);
}

// Checks every cell's background against the tints around the selection, sameDigit and
// sameUnit, or white where marking shows nothing; the first cell that differs, 0 for none.
std::uint8_t firstWrongBackground(const WindowTest& w, const QColor& sameDigit,
                                  const QColor& sameUnitTint, bool tinted) {
    const std::uint8_t selected = w.form->selCell;
    const std::uint8_t digit = tinted ? w.cell(selected).digit : 0;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        QColor expected = clWhite;
        if (digit != 0 && w.cell(nr).digit == digit) {
            expected = sameDigit;
        } else if (tinted && sameUnit(nr, selected)) {
            expected = sameUnitTint;
        }
        if (backgroundOf(w, nr) != expected) {
            return nr;
        }
    }
    return 0;
}

// The tints as the board shows them around a selected given: on the selection itself and on
// a free cell of its row.
struct Tints {
    QColor sameDigit;
    QColor sameUnit;
};

Tints tintsShown(const WindowTest& w) {
    const std::uint8_t selected = w.form->selCell;
    std::uint8_t inRow = rowCell(cellXY(selected).y, 1);
    while (w.cell(inRow).digit != 0) {
        ++inRow;
    }
    return {backgroundOf(w, selected), backgroundOf(w, inRow)};
}

// Opens the menu and tells of the entry: whether it is enabled and whether it is checked.
std::pair<bool, bool> menuState(WindowTest& w, const QString& text) {
    QTest::keyClick(w.form.get(), Qt::Key_F10, Qt::ShiftModifier);
    const QAction* action = menuEntry(w, text);
    const std::pair<bool, bool> state{action->isEnabled(), action->isChecked()};
    w.form->commandMenu->close();
    return state;
}

// A puzzle that is never made: it waits until it is dropped.
std::optional<Filling> neverMade(int, bool, PuzzleRandom&, const std::atomic<bool>& cancel) {
    while (!cancel.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

// The boards on which a tip has no step to show, each with the reason it gives.
struct NoTipCase {
    const char* name;
    void (*setUp)(WindowTest& w);
    const QString& message;
};

const NoTipCase noTipCases[] = {
    {"a wrong digit",
     [](WindowTest& w) {
         play(w, easyPuzzle());
         const Move wrong = firstMove(w, solutionOf(easyPuzzle()), false);
         playDigit(w, wrong.nr, wrong.digit);
     },
     wrongOnBoard},
    {"two solutions", [](WindowTest& w) { play(w, readCollection("multi_solution.txt").front()); },
     noUniqueSolution},
    {"no solution", [](WindowTest& w) { play(w, readCollection("no_solution.txt").front()); },
     noUniqueSolution},
    {"an empty board", [](WindowTest& w) { w.chooseMode(modePlay); }, noUniqueSolution},
    {"solved", [](WindowTest& w) { play(w, solvedGrid); }, solvedAlready},
    // The analysis would strike out the 4 of row 1, column 1, which the solution has there.
    {"an option the solution needs taken out",
     [](WindowTest& w) {
         play(w, easyPuzzle());
         w.showOptions(true);
         w.clickCell(cellNr(6, 1), 1, Qt::RightButton);
         QCOMPARE(w.cell(cellNr(6, 1)).options & digitMask(1), 0);
     },
     optionTakenOut},
    {"where the analysis got stuck",
     [](WindowTest& w) {
         w.load(readCollection("norvig_hardest.txt").at(1));
         const AnalysisScript script(
             w, std::vector<std::function<void()>>(400, [&w] { w.press(Qt::Key_Space); }));
         w.chooseMode(modeAnalyse);
         QCOMPARE(w.message(), QStringLiteral("einde analyse"));
         w.chooseMode(modePlay);
     },
     noStepFound},
};

}  // namespace

class WindowPlayHelpTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // From a board part-way through a puzzle, the tip's third stage draws on the board what
    // "analyse" draws first from the same board, in a plain sentence; the next key takes it away
    // and does what it always does, and the game never changes.
    void aTipIsTheFirstStepOfTheAnalysis_data() {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("kind");
        QTest::newRow("a subset") << QString::fromStdString(easyPuzzle())
                                  << QStringLiteral("Velden[");
        QTest::newRow("a triple") << QString::fromStdString(
                                         readCollection("norvig_top95.txt").at(4))
                                  << QStringLiteral("drietal");
        QTest::newRow("the probe")
            << QString::fromStdString(readCollection("norvig_top95.txt").at(3))
            << QStringLiteral("--> nul optie veld");
    }

    void aTipIsTheFirstStepOfTheAnalysis() {
        QFETCH(QString, puzzle);
        QFETCH(QString, kind);
        WindowTest w;
        w.load(puzzle.toStdString());
        // Where the analysis first shows a step of that kind; then the board just before it.
        int waitsBefore = -1;
        {
            int waits = 0;
            const AnalysisScript script(w, std::vector<std::function<void()>>(600, [&] {
                                            if (waitsBefore < 0 && w.message().contains(kind)) {
                                                waitsBefore = waits;
                                                w.press(Qt::Key_Escape);
                                            } else {
                                                w.press(Qt::Key_Space);
                                            }
                                            ++waits;
                                        }));
            w.chooseMode(modeAnalyse);
        }
        QVERIFY(waitsBefore >= 0);
        w.form->undoChange();
        if (waitsBefore > 0) {
            // Escape once the step before has been applied, at the wait that follows it.
            std::vector<std::function<void()>> actions(static_cast<std::size_t>(waitsBefore - 1),
                                                       [&w] { w.press(Qt::Key_Space); });
            actions.push_back([&w] { w.press(Qt::Key_Escape); });
            const AnalysisScript script(w, actions);
            w.chooseMode(modeAnalyse);
            QVERIFY(!script.overran);
        }
        w.chooseMode(modePlay);

        // The marks stand on free cells only: a selected given keeps out of their way.
        selectAGiven(w);
        const std::uint8_t selected = w.form->selCell;
        const GameState before = w.form->game.state();
        askWholeTip(w);
        const QString tip = w.message();
        const QImage tipBoard = w.form->PaintBox1->canvas.copy();
        QVERIFY2(tip.startsWith(QStringLiteral("tip: ")) && !tip.contains(kind), qPrintable(tip));
        QVERIFY(w.form->game.state() == before);

        w.press(Qt::Key_Right);
        QCOMPARE(w.form->selCell, selected + 1);
        QVERIFY(framedOptions(w, clRed).empty());
        QVERIFY(!w.shows(QRect(0, 0, boardSide, boardSide), QColor(0, 208, 0)));
        QVERIFY(w.form->game.state() == before);

        QImage analysed;
        const AnalysisScript script(w, {[&] {
                                        QVERIFY(w.message().contains(kind));
                                        analysed = w.form->PaintBox1->canvas.copy();
                                        w.press(Qt::Key_Escape);
                                    }});
        pressKey(w, QKeyCombination(Qt::Key_F4));
        QVERIFY(!script.overran);
        QVERIFY(sameBoardBeside(tipBoard, analysed, selected));
    }

    void noTipWhereThereIsNoStepToShow_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(noTipCases)); ++row) {
            QTest::newRow(noTipCases[row].name) << row;
        }
    }

    void noTipWhereThereIsNoStepToShow() {
        QFETCH(int, row);
        const NoTipCase& c = noTipCases[row];
        WindowTest w;
        c.setUp(w);
        QCOMPARE(w.form->mode, modePlay);
        const GameState before = w.form->game.state();
        const QImage board = w.form->PaintBox1->canvas.copy();
        const bool optionsShown = w.form->optionbox->isChecked();
        askTip(w);
        QCOMPARE(w.message(), c.message);
        QVERIFY(w.form->game.state() == before);
        QCOMPARE(w.form->PaintBox1->canvas, board);
        QCOMPARE(w.form->optionbox->isChecked(), optionsShown);
    }

    void aTipOnlyInPlayMode() {
        WindowTest w;
        w.load(easyPuzzle());
        for (const Mode m : {modeNew, modeAnalyse}) {
            if (m == modeAnalyse) {
                const AnalysisScript script(
                    w, std::vector<std::function<void()>>(400, [&w] { w.press(Qt::Key_Space); }));
                w.chooseMode(modeAnalyse);
                QCOMPARE(w.message(), QStringLiteral("einde analyse"));
            }
            const QString message = w.message();
            const QImage board = w.form->PaintBox1->canvas.copy();
            askTip(w);
            QCOMPARE(w.message(), message);
            QCOMPARE(w.form->PaintBox1->canvas, board);
            QCOMPARE(menuState(w, QStringLiteral("tip")).first, false);
        }
        w.load(easyPuzzle());
        w.chooseMode(modePlay);
        QCOMPARE(menuState(w, QStringLiteral("tip")).first, true);
        QTest::keyClick(w.form.get(), Qt::Key_F10, Qt::ShiftModifier);
        menuEntry(w, QStringLiteral("tip"))->trigger();
        w.form->commandMenu->close();
        QTRY_COMPARE(w.message(), QStringLiteral("tip: kijk naar rij 1"));
        QVERIFY(w.form->playHelp->tipShown());
    }

    void aTipWaitsForThePuzzleBeingMade() {
        WindowTest w;
        play(w, easyPuzzle());
        w.form->newPuzzle->puzzleSource = neverMade;
        pressKey(w, Qt::CTRL | Qt::Key_N);
        QVERIFY(w.form->newPuzzle->beingMade());
        const GameState before = w.form->game.state();
        for (const Command& command : commandTable()) {
            if (QString::fromUtf8(command.text) == QStringLiteral("tip")) {
                QVERIFY(!command.allowed(*w.form));
            }
        }
        askTip(w);
        QCOMPARE(w.message(), QStringLiteral("wacht: puzzel wordt gemaakt (Escape breekt af)"));
        QVERIFY(!w.form->playHelp->tipShown());
        QVERIFY(w.form->game.state() == before);
        w.press(Qt::Key_Escape);
        QVERIFY(!w.form->newPuzzle->beingMade());
    }

    // The tip shows the options its marks stand on; the pointer passing over a mark leaves it
    // whole; a click takes the marks away, hides the options again and then selects as always.
    void aTipStaysUntilAKeyOrClick() {
        WindowTest w;
        play(w, easyPuzzle());
        QVERIFY(!w.form->optionbox->isChecked());
        askWholeTip(w);
        QVERIFY(w.form->optionbox->isChecked());
        const std::set<Option> resting = framedOptions(w, QColor(0, 208, 0));
        const std::set<Option> crossed = framedOptions(w, clRed);
        QVERIFY(!resting.empty());
        QVERIFY(!crossed.empty());
        for (const Option& o : {*resting.begin(), *crossed.begin()}) {
            w.hover(o.first, o.second);
            w.hover(o.first == 81 ? 1 : o.first + 1);
        }
        QCOMPARE(framedOptions(w, QColor(0, 208, 0)), resting);
        QCOMPARE(framedOptions(w, clRed), crossed);
        QVERIFY(w.form->playHelp->tipShown());

        const GameState before = w.form->game.state();
        w.clickCell(41);
        QCOMPARE(w.form->selCell, 41);
        QVERIFY(!w.form->optionbox->isChecked());
        QVERIFY(framedOptions(w, QColor(0, 208, 0)).empty());
        QVERIFY(framedOptions(w, clRed).empty());
        QVERIFY(w.form->game.state() == before);
    }

    // Over a sample of every collection of the puzzle folder, at the start of each puzzle, a tip
    // and the key after it leave the game as it was.
    void aTipNeverChangesTheGame() {
        WindowTest w;
        int steps = 0;
        for (const std::string& file : collectionFiles()) {
            const std::vector<std::string> lines = readCollection(file);
            for (std::size_t i = 0; i < lines.size(); i += 491) {
                play(w, lines[i]);
                const GameState before = w.form->game.state();
                askTip(w);
                QVERIFY2(w.form->game.state() == before, lines[i].c_str());
                const QString message = w.message();
                QVERIFY2(!message.isEmpty() && !message.contains(QStringLiteral("verder:")),
                         lines[i].c_str());
                steps += w.form->playHelp->tipShown() ? 1 : 0;
                w.press(Qt::Key_Down);
                QVERIFY2(w.form->game.state() == before, lines[i].c_str());
            }
        }
        QVERIFY(steps > 10);
    }

    void mistakesAreRedWhileShown() {
        WindowTest w;
        play(w, easyPuzzle());
        const Filling solution = solutionOf(easyPuzzle());
        const Move wrong = firstMove(w, solution, false);
        const Move right = firstMove(w, solution, true, wrong.nr + 1);
        playDigit(w, wrong.nr, wrong.digit);
        playDigit(w, right.nr, right.digit);
        const std::uint8_t given = 3;
        QCOMPARE(w.cell(given).kind, ckGiven);
        // A solver's digit that is not the solution's, as one left from another puzzle's givens.
        const Move solverDigit = firstMove(w, solution, false, right.nr + 1);
        w.cell(solverDigit.nr).digit = solverDigit.digit;
        w.form->boardChanged();
        QVERIFY(!w.shows(cellRect(wrong.nr), clRed));

        toggleMistakes(w);
        QCOMPARE(menuState(w, QStringLiteral("fouten tonen")), std::make_pair(true, true));
        QVERIFY(w.shows(cellRect(wrong.nr), clRed));
        QVERIFY(!w.shows(cellRect(wrong.nr), clBlack));
        QVERIFY(w.shows(cellRect(right.nr), clBlack));
        QVERIFY(!w.shows(cellRect(right.nr), clRed));
        QVERIFY(w.shows(cellRect(given), clMaroon));
        QVERIFY(w.shows(cellRect(solverDigit.nr), clFuchsia));
        QVERIFY(!w.shows(cellRect(solverDigit.nr), clRed));

        // Digits played while the switch is on are judged at once.
        const Move another = firstMove(w, solution, false, solverDigit.nr + 1);
        playDigit(w, another.nr, another.digit);
        QVERIFY(w.shows(cellRect(another.nr), clRed));

        toggleMistakes(w);
        QCOMPARE(menuState(w, QStringLiteral("fouten tonen")), std::make_pair(true, false));
        for (const std::uint8_t nr : {wrong.nr, another.nr}) {
            QVERIFY(!w.shows(cellRect(nr), clRed));
            QVERIFY(w.shows(cellRect(nr), clBlack));
        }
    }

    void mistakesNeedAUniqueSolution_data() {
        QTest::addColumn<QString>("puzzle");
        QTest::newRow("two solutions")
            << QString::fromStdString(readCollection("multi_solution.txt").front());
        QTest::newRow("no solution")
            << QString::fromStdString(readCollection("no_solution.txt").front());
        QTest::newRow("an empty board") << QString(81, QLatin1Char('.'));
    }

    void mistakesNeedAUniqueSolution() {
        QFETCH(QString, puzzle);
        WindowTest w;
        play(w, puzzle.toStdString());
        const QImage board = w.form->PaintBox1->canvas.copy();
        toggleMistakes(w);
        QCOMPARE(w.message(),
                 QStringLiteral("fouten tonen kan niet: de puzzel heeft geen unieke oplossing"));
        QVERIFY(!w.form->playHelp->mistakesShown());
        QCOMPARE(menuState(w, QStringLiteral("fouten tonen")), std::make_pair(true, false));
        QCOMPARE(w.form->PaintBox1->canvas, board);
    }

    // A new puzzle brings its own solution: a digit right in the old one and wrong in the new
    // one is red.
    void mistakesFollowNewGivens() {
        const std::vector<std::string> puzzles = readCollection("norvig_easy50.txt");
        const std::string& first = puzzles.at(0);
        const std::string& second = puzzles.at(1);
        const Filling firstSolution = solutionOf(first);
        const Filling secondSolution = solutionOf(second);
        WindowTest w;
        play(w, first);
        toggleMistakes(w);
        play(w, second);
        Move move{0, 0};
        for (std::uint8_t nr = 1; nr <= 81 && move.nr == 0; ++nr) {
            const std::uint8_t d = firstSolution[nr - 1];
            if (w.cell(nr).kind == ckFree && d != secondSolution[nr - 1] &&
                (w.cell(nr).options & digitMask(d)) != 0) {
                move = {nr, d};
            }
        }
        QVERIFY(move.nr != 0);
        playDigit(w, move.nr, move.digit);
        QVERIFY(w.shows(cellRect(move.nr), clRed));
    }

    void markingTintsAroundTheSelection() {
        WindowTest w;
        play(w, easyPuzzle());
        selectAGiven(w);
        QCOMPARE(menuState(w, QStringLiteral("markeren")), std::make_pair(true, false));
        toggleMarking(w);
        QCOMPARE(menuState(w, QStringLiteral("markeren")), std::make_pair(true, true));
        const Tints tints = tintsShown(w);
        QVERIFY(tints.sameDigit != tints.sameUnit);
        for (const QColor& tint : {tints.sameDigit, tints.sameUnit}) {
            QVERIFY(tint != clWhite);
            QVERIFY(luminance(tint) > 0.6);
        }
        QVERIFY(luminance(tints.sameUnit) > luminance(tints.sameDigit));
        QCOMPARE(firstWrongBackground(w, tints.sameDigit, tints.sameUnit, true), 0);

        // The tints follow the keys, a click and a digit played.
        w.press(Qt::Key_Down);
        QCOMPARE(firstWrongBackground(w, tints.sameDigit, tints.sameUnit, true), 0);
        w.clickCell(41);
        QCOMPARE(firstWrongBackground(w, tints.sameDigit, tints.sameUnit, true), 0);
        const Move right = firstMove(w, solutionOf(easyPuzzle()), true);
        playDigit(w, right.nr, right.digit);
        w.clickCell(right.nr);
        QCOMPARE(firstWrongBackground(w, tints.sameDigit, tints.sameUnit, true), 0);

        toggleMarking(w);
        QCOMPARE(firstWrongBackground(w, tints.sameDigit, tints.sameUnit, false), 0);
    }

    void noTintsDuringAStepOrATip() {
        WindowTest w;
        play(w, easyPuzzle());
        selectAGiven(w);
        toggleMarking(w);
        const Tints tints = tintsShown(w);
        std::uint8_t atStep = 255;
        {
            const AnalysisScript script(w, {[&] {
                                            atStep = firstWrongBackground(w, tints.sameDigit,
                                                                          tints.sameUnit, false);
                                            w.press(Qt::Key_Escape);
                                        }});
            pressKey(w, QKeyCombination(Qt::Key_F4));
            QVERIFY(!script.overran);
        }
        QCOMPARE(atStep, 0);
        selectAGiven(w);
        QCOMPARE(firstWrongBackground(w, tints.sameDigit, tints.sameUnit, true), 0);
        askTip(w);
        QVERIFY(w.form->playHelp->tipShown());
        QCOMPARE(firstWrongBackground(w, tints.sameDigit, tints.sameUnit, false), 0);
        w.press(Qt::Key_Left);
        QCOMPARE(firstWrongBackground(w, tints.sameDigit, tints.sameUnit, true), 0);
    }

    // On either tint every kind of digit and the options stand out by 4.5:1 or more; a wrong
    // digit stays red.
    void markedCellsKeepTheirTextReadable() {
        WindowTest w;
        play(w, easyPuzzle());
        w.showOptions(true);
        selectAGiven(w);
        toggleMistakes(w);
        toggleMarking(w);
        const std::uint8_t selected = w.form->selCell;
        const std::uint8_t digit = w.cell(selected).digit;
        const Filling solution = solutionOf(easyPuzzle());

        // Free cells set by hand: in the selection's units any digit but the selected one, and
        // elsewhere the selected digit; each of the player's, right and wrong, and the solver's.
        struct Placed {
            CellKind kind;
            bool wrong;
            bool sameDigit;
            std::uint8_t nr;
        };
        const auto otherThan = [](std::uint8_t a, std::uint8_t b) {
            std::uint8_t d = 1;
            while (d == a || d == b) {
                ++d;
            }
            return d;
        };
        std::vector<Placed> placed;
        for (const bool sameDigit : {false, true}) {
            for (const auto& [kind, wrong] :
                 {std::make_pair(ckPlayer, false), std::make_pair(ckPlayer, true),
                  std::make_pair(ckFree, true)}) {
                for (std::uint8_t nr = 1; nr <= 81; ++nr) {
                    TCell& cell = w.cell(nr);
                    const std::uint8_t answer = solution[nr - 1];
                    const bool fits = sameDigit
                                          ? !sameUnit(nr, selected) && (answer != digit) == wrong
                                          : sameUnit(nr, selected) && answer != digit;
                    if (cell.kind == ckFree && cell.digit == 0 && fits) {
                        cell.kind = kind;
                        cell.digit = sameDigit ? digit : wrong ? otherThan(answer, digit) : answer;
                        placed.push_back({kind, wrong, sameDigit, nr});
                        break;
                    }
                }
            }
        }
        QCOMPARE(placed.size(), std::size_t{6});
        w.form->boardChanged();
        const Tints tints = tintsShown(w);
        QVERIFY(tints.sameDigit != clWhite && tints.sameUnit != clWhite);

        for (const Placed& p : placed) {
            const QString where = QStringLiteral("cell %1").arg(p.nr);
            QCOMPARE(backgroundOf(w, p.nr), p.sameDigit ? tints.sameDigit : tints.sameUnit);
            const QColor ink = inkOf(w, p.nr);
            QVERIFY2(contrast(ink, backgroundOf(w, p.nr)) >= 4.5, qPrintable(where));
            const bool red = ink.red() > ink.green() + 100 && ink.red() > ink.blue() + 100;
            QVERIFY2(red == (p.kind == ckPlayer && p.wrong), qPrintable(where));
        }
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            if (sameUnit(nr, selected) && w.cell(nr).digit != digit) {
                QVERIFY2(contrast(inkOf(w, nr), backgroundOf(w, nr)) >= 4.5,
                         qPrintable(QStringLiteral("cell %1").arg(nr)));
            }
        }
    }

    void theSwitchesStartOffInEveryWindow() {
        {
            WindowTest w;
            play(w, easyPuzzle());
            toggleMistakes(w);
            toggleMarking(w);
            QVERIFY(w.form->playHelp->mistakesShown());
            QVERIFY(w.form->playHelp->marking());
        }
        WindowTest w;
        play(w, easyPuzzle());
        QCOMPARE(menuState(w, QStringLiteral("fouten tonen")), std::make_pair(true, false));
        QCOMPARE(menuState(w, QStringLiteral("markeren")), std::make_pair(true, false));
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowPlayHelpTest)
#include "window_play_help_test.moc"
