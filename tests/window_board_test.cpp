// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the board's pixels: the grid, the cells, the frames, the digits and the options.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "game_unit.h"
#include "io_unit.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// A puzzle file with a given 5 in cell 1, a player's 3 in cell 10 and a given 7 in cell 9.
QByteArray smallPuzzleFile() {
    // Two bytes for a cell, 81 * 2 = 162, column by column: the digit, then 1 for a given. Cell 9
    // is row 1 of column 9, so its pair starts at 2 * (8 * 9) = 144, and cell 10, row 2 of column
    // 1, follows cell 1 at byte 2. Zero bytes are empty cells.
    QByteArray bytes(162, '\0');
    bytes[0] = 5;
    bytes[1] = 1;
    bytes[2] = 3;
    bytes[144] = 7;
    bytes[145] = 1;
    return bytes;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// The area where a cell's big digit is drawn.
QRect digitArea(std::uint8_t nr) {
    return cellRect(nr).adjusted(20, 10, -10, -3);
}

QRect optionArea(std::uint8_t nr, std::uint8_t d) {
    return {optionFrame(nr, d), QSize(12, 16)};
}

}  // namespace

// Each slot starts from a fresh window. Some tests write into w.cell directly; that changes the
// board but not the picture, so something that repaints has to follow before the pixels are read.
// Within a cell the colour tells what was drawn: maroon a given, black a player's digit, grey the
// options, orange the selection.
class WindowBoardTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void startsEmptyInNewGameMode() {
        WindowTest w;
        QCOMPARE(w.message(), QStringLiteral("welkom bij de Vakkoor : "));
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
        QCOMPARE(w.form->mode, modeNew);
        QCOMPARE(w.form->selCell, 1);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(w.outlined(2 + i, 2 + i, 63 - i, 63 - i, clOrange));
        }
        // The next outline inwards is white, so the frame is exactly three pixels thick.
        QVERIFY(w.outlined(5, 5, 60, 60, clWhite));
        QVERIFY(!w.shows(cellRect(2), clGrey));
        QVERIFY(!w.form->optionbox->isChecked());
        QVERIFY(w.desktop.errors.isEmpty());
        // A fixed client area that can be minimised but not maximised.
        QCOMPARE(w.form->size(), QSize(755, 724));
        QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
        QVERIFY(w.form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void startsWithAPuzzleFile() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("klein.sdk"), smallPuzzleFile());
        WindowTest w({path.toStdString()});
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : klein.sdk"));
        QCOMPARE(w.message(), QStringLiteral("welkom bij de Vakkoor : "));
        QCOMPARE(w.form->mode, modeNew);
        QVERIFY(w.shows(digitArea(1), clMaroon));
        QVERIFY(w.shows(digitArea(10), clBlack));
        QVERIFY(w.shows(digitArea(9), clMaroon));
        // Options are computed but hidden.
        QCOMPARE(w.cell(2).options & digitMask(5), 0);
        // The given 5 in cell 1 shares row 1 with cell 2 and takes 5 from its options; no 4 stands
        // in its row, column or block, so 4 stays.
        QVERIFY(w.cell(2).options & digitMask(4));
        QVERIFY(!w.shows(cellRect(2), clGrey));
        // The puzzle the program starts with is where the history begins.
        QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.message(), QStringLiteral("niets om ongedaan te maken"));
        QVERIFY(w.shows(digitArea(1), clMaroon));
    }

    void startUpReadErrors_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("reason");
        QByteArray bigDigit = smallPuzzleFile();
        // Even offsets hold digits, so byte 40 is one, and 10 is the smallest value out of range.
        // The 5 at byte 0 is valid and comes before it, which lets the test see whether part of a
        // bad file is kept.
        bigDigit[40] = 10;
        QTest::newRow("missing") << QByteArray() << false << QStringLiteral("geopend");
        QTest::newRow("short") << smallPuzzleFile().left(161) << true << QStringLiteral("kort");
        QTest::newRow("digit above 9") << bigDigit << true << QStringLiteral("groter dan 9");
    }

    void startUpReadErrors() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = exists ? writeFile(dir, QStringLiteral("fout.sdk"), bytes)
                                    : dir.filePath(QStringLiteral("weg.sdk"));
        WindowTest w({path.toStdString()});
        QCOMPARE(w.desktop.errors.size(), 1);
        QVERIFY2(w.desktop.errors.front().contains(path), qPrintable(w.desktop.errors.front()));
        QVERIFY2(w.desktop.errors.front().contains(reason), qPrintable(w.desktop.errors.front()));
        // As everywhere else, a puzzle of no file: the caption ends in an empty name.
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
        QCOMPARE(w.message(), QStringLiteral("welkom bij de Vakkoor : "));
        QCOMPARE(w.form->mode, modeNew);
        QCOMPARE(w.form->selCell, 1);
        QVERIFY(w.form->game.label().fileName.empty());
        // No cell may hold a digit, not even one whose bytes come before the error.
        for (std::uint8_t nr = 1; nr <= 81; ++nr) {
            QCOMPARE(w.cell(nr).digit, 0);
        }
        QVERIFY(!w.shows(digitArea(1), clMaroon));
    }

    void gridLines() {
        WindowTest w;
        w.press(Qt::Key_Left);  // no selection frame near the lines looked at
        for (int y = 0; y < 585; ++y) {
            // Cells repeat every 65 pixels. The thin lines lie on the multiples of 65 that do not
            // part blocks; at 195 and 390 the line is three pixels wide. Swapping the coordinates
            // checks the horizontal lines with the same numbers.
            for (int v : {65, 130, 260, 325, 455, 520}) {
                QCOMPARE(w.pixel(v, y), clBlack);
                QCOMPARE(w.pixel(y, v), clBlack);
            }
            for (int v : {194, 195, 196, 389, 390, 391}) {
                QCOMPARE(w.pixel(v, y), clBlack);
                QCOMPARE(w.pixel(y, v), clBlack);
            }
        }
        // Between two cells: two white, the line, one white; no line along the outer edges.
        for (int x : {0, 1, 63, 64, 66, 192, 193, 197, 583, 584}) {
            // 100 lies inside the second row and column, between the lines at 65 and 130, so the
            // scan crosses the lines of one direction and nothing else.
            QCOMPARE(w.pixel(x, 100), clWhite);
            QCOMPARE(w.pixel(100, x), clWhite);
        }
    }

    void selectionFrameFollowsTheCell() {
        WindowTest w;
        w.press(Qt::Key_Left);  // from cell 1 round to cell 81: (522, 522, 583, 583)
        QCOMPARE(w.form->selCell, 81);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(w.outlined(522 + i, 522 + i, 583 - i, 583 - i, clOrange));
            QVERIFY(w.outlined(2 + i, 2 + i, 63 - i, 63 - i, clWhite));
        }
        // Left of the frame, right of it and inside it. The white 583 shows that the right value
        // given to outlined lies just outside the frame.
        QCOMPARE(w.pixel(521, 550), clWhite);
        QCOMPARE(w.pixel(583, 550), clWhite);
        QCOMPARE(w.pixel(525, 525), clWhite);
    }

    void digitColoursFollowTheKind() {
        WindowTest w;
        struct Case {
            CellKind kind;
            QColor colour;
        };
        const Case cases[] = {{ckGiven, clMaroon}, {ckPlayer, clBlack}, {ckFree, clFuchsia}};
        std::uint8_t nr = 30;
        for (const Case& c : cases) {
            w.cell(nr) = TCell{c.kind, 8, digitMask(8)};
            ++nr;
        }
        w.showOptions(true);  // repaints; a cell that holds a digit shows no options
        nr = 30;
        for (const Case& c : cases) {
            QVERIFY(w.shows(digitArea(nr), c.colour));
            for (const QColor& other : {clMaroon, clBlack, clFuchsia, clGrey}) {
                if (other != c.colour) {
                    QVERIFY(!w.shows(cellRect(nr), other));
                }
            }
            ++nr;
        }
    }

    void optionsShownAndHidden() {
        WindowTest w;
        // Cell 41 is left alone and, on an empty board, still has all nine options, which makes it
        // the counterpart of cell 40.
        w.cell(40).options = digitMask(1) | digitMask(6) | digitMask(9);
        w.showOptions(true);
        for (std::uint8_t d = 1; d <= 9; ++d) {
            const bool option = d == 1 || d == 6 || d == 9;
            QCOMPARE(w.shows(optionArea(40, d), clGrey), option);
            QVERIFY(w.shows(optionArea(41, d), clGrey));
        }
        w.showOptions(false);
        QVERIFY(!w.shows(cellRect(40), clGrey));
        QVERIFY(!w.shows(cellRect(41), clGrey));
    }

    void exposeShowsTheCanvasWithItsMarks() {
        WindowTest w;
        w.showOptions(true);
        w.hover(41, 5);
        const QPoint frame = optionFrame(41, 5);
        QVERIFY(w.outlined(frame.x(), frame.y(), frame.x() + 12, frame.y() + 16, clRed));
        // A repaint must show the kept canvas, marks included, and not draw the board anew, or the
        // red frame would be lost.
        w.form->PaintBox1->repaint();
        const QImage shown = w.form->PaintBox1->grab().toImage();
        QCOMPARE(logicalPixel(shown, frame.x(), frame.y()), clRed);
        QCOMPARE(logicalPixel(shown, frame.x() + 11, frame.y() + 15), clRed);
        // Repainting the cell from state takes the mark away.
        w.press(Qt::Key_Right);
        // The selection moved from cell 1 to cell 2, which leaves cell 41 as it was; recalculating
        // repaints it and the mark goes.
        QCOMPARE(w.pixel(frame.x(), frame.y()), clRed);
        w.form->recalcbutton->click();
        QCOMPARE(w.pixel(frame.x(), frame.y()), clWhite);
    }

    void frameAndNumbersOnTheForm() {
        WindowTest w;
        const QImage form = w.form->grab().toImage();
        // The frame is two pixels wide, black at the left and top, grey at the right and bottom.
        // Between them lie the 585 columns of the board, x 32 to 616; downwards it is y 72 to 656.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(logicalPixel(form, 30 + i, 300), clBlack);
            QCOMPARE(logicalPixel(form, 300, 70 + i), clBlack);
            QCOMPARE(logicalPixel(form, 618 - i, 300), clGrey);
            QCOMPARE(logicalPixel(form, 300, 658 - i), clGrey);
        }
        QCOMPARE(logicalPixel(form, 618, 70), clBlack);  // the top edge runs to the right end
        QCOMPARE(logicalPixel(form, 30, 658), clGrey);   // the bottom edge from the left end
        bool numberShown = false;
        // A single black pixel in a box above the first column is enough; which number it belongs
        // to is not tested.
        for (int y = 50; y < 70 && !numberShown; ++y) {
            for (int x = 60; x < 72; ++x) {
                numberShown = numberShown || logicalPixel(form, x, y) == clBlack;
            }
        }
        QVERIFY(numberShown);
    }

    void selectorMarksTheMode() {
        WindowTest w;
        const int markerTop[] = {0, 5, 30, 55};
        // The window starts in new mode, so going to play first makes both choices real changes.
        // Analyse is not chosen here, because that starts an analysis.
        for (const Mode m : {modePlay, modeNew}) {
            w.chooseMode(m);
            const QImage selector = w.form->selectbox->grab().toImage();
            for (const Mode other : allModes) {
                const QColor left =
                    logicalPixel(selector, 5, markerTop[static_cast<int>(other)] + 15);
                QCOMPARE(left == clGrey, other == m);
            }
            QCOMPARE(logicalPixel(selector, 0, 40), clBlack);
            QCOMPARE(logicalPixel(selector, 104, 40), clGrey);
        }
    }
};

}  // namespace vakkoor::testing

// The moc include after it is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(vakkoor::testing::WindowBoardTest)
#include "window_board_test.moc"
