// SPDX-License-Identifier: GPL-3.0-or-later
// "afdrukken": Ctrl+P through the print dialog to a PDF of one page with the board's digits under
// the file's name and level; a cancelled dialog and a failed print; and the picture of a puzzle
// that the print and the booklet share.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include "board_geometry.h"
#include "pdf_text.h"
#include "print_puzzle.h"
#include "puzzle_check.h"
#include "puzzle_picture.h"
#include "puzzles.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

void pressCtrlP(WindowTest& w) {
    QTest::keyClick(w.form.get(), Qt::Key_P, Qt::ControlModifier);
}

// The caption the print should carry: name, and the level when the givens have one solution.
QString expectedCaption(const Board& board, const QString& name) {
    const Rating rating = checkBoard(board).rating;
    if (rating.solutions != 1) {
        return name;
    }
    return name + QStringLiteral(" · niveau %1 (%2)")
                      .arg(rating.level)
                      .arg(QString::fromStdString(levelName(rating.level)));
}

// Where cell nr lands on a picture whose board stands in boardArea, a little inside its lines.
QRect cellOnPicture(const QRectF& boardArea, std::uint8_t nr) {
    const qreal scale = boardArea.width() / boardSide;
    const QRect cell = cellRect(nr);
    return QRectF(boardArea.topLeft() + QPointF(cell.topLeft()) * scale,
                  QSizeF(cell.size()) * scale)
        .toAlignedRect()
        .adjusted(2, 2, -2, -2);
}

// The number of pixels of area on image with exactly colour.
int pixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class WindowPrintTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void ctrlPPrintsOnePageWithTheBoardsDigits() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("afdruk.pdf"));
        WindowTest w;
        w.load(readCollection("norvig_easy50.txt").front());
        w.chooseMode(modePlay);
        const std::uint8_t open = static_cast<std::uint8_t>(w.digits().find('0') + 1);
        w.clickCell(open);
        w.type(static_cast<char>('0' + lowestBit(w.cell(open).options)));
        QCOMPARE(w.cell(open).kind, ckPlayer);
        w.desktop.printFiles = {pdf};
        pressCtrlP(w);
        QCOMPARE(w.desktop.printDialogs, 1);
        QCOMPARE(w.message(), QStringLiteral("afgedrukt"));
        QCOMPARE(pdfPageCount(pdf), 1);
        QStringList lines = pdfText(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.takeFirst(),
                 expectedCaption(w.form->game.board(), QStringLiteral("puzzel")));
        // Below the caption the digits, row by row, the player's among the givens.
        const QString printed =
            lines.join(QString()).remove(QRegularExpression(QStringLiteral("\\s")));
        QCOMPARE(printed, QString::fromStdString(w.digits()).remove(QLatin1Char('0')));
    }

    void theCaptionNamesTheFileAndTheLevelWhenKnown_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        const QString unique = QString::fromStdString(readCollection("norvig_easy50.txt").front());
        const QString twoSolutions =
            QString::fromStdString(readCollection("multi_solution.txt").front());
        QTest::newRow("no file") << QString() << unique << QStringLiteral("puzzel");
        QTest::newRow("a file") << QStringLiteral("week 3.sdk") << unique
                                << QStringLiteral("week 3.sdk");
        QTest::newRow("two solutions")
            << QStringLiteral("week 3.sdk") << twoSolutions << QStringLiteral("week 3.sdk");
        QTest::newRow("empty board")
            << QString() << QString(81, QLatin1Char('.')) << QStringLiteral("puzzel");
    }

    void theCaptionNamesTheFileAndTheLevelWhenKnown() {
        QFETCH(QString, fileName);
        QFETCH(QString, line);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("afdruk.pdf"));
        WindowTest w;
        w.load(line.toStdString());
        if (!fileName.isEmpty()) {
            w.labelAs(fileName.toStdString());
        }
        w.desktop.printFiles = {pdf};
        pressCtrlP(w);
        QCOMPARE(pdfText(pdf).section(QLatin1Char('\n'), 0, 0),
                 expectedCaption(w.form->game.board(), name));
    }

    // A long file name is shortened on its own: the level after it stays whole.
    void aLongNameIsShortenedBeforeTheLevel() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("afdruk.pdf"));
        WindowTest w;
        w.load(readCollection("norvig_easy50.txt").front());
        const QString name = QStringLiteral(
            "de puzzel van de week uit de krant van zaterdag, "
            "met een heel lange naam.sdk");
        w.labelAs(name.toStdString());
        w.desktop.printFiles = {pdf};
        pressCtrlP(w);
        const QString caption = pdfText(pdf).section(QLatin1Char('\n'), 0, 0);
        const QString level = expectedCaption(w.form->game.board(), QString());
        QVERIFY2(caption.endsWith(level), qPrintable(caption));
        QVERIFY2(caption.contains(QChar(0x2026)), qPrintable(caption));
        QVERIFY(caption.startsWith(name.left(5)));
    }

    // The printed page keeps at least 10 mm of white at every edge, even where the printer's
    // own margins are narrower.
    void thePageKeepsTenMillimetresOffTheEdges() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("afdruk.pdf"));
        WindowTest w;
        w.load(readCollection("norvig_easy50.txt").front());
        w.desktop.printFiles = {pdf};
        pressCtrlP(w);
        constexpr int dpi = 100;
        const QImage page = pdfPageImage(pdf, dpi);
        QVERIFY(!page.isNull());
        const int margin = qFloor(10 / 25.4 * dpi);
        const auto whiteColumns = [&page](int from, int to) {
            for (int x = from; x < to; ++x) {
                for (int y = 0; y < page.height(); ++y) {
                    if (page.pixelColor(x, y) != clWhite) {
                        return false;
                    }
                }
            }
            return true;
        };
        QVERIFY(whiteColumns(0, margin));
        QVERIFY(whiteColumns(page.width() - margin, page.width()));
        // The board fills the width between them, so its frame comes close to the margin.
        QVERIFY(!whiteColumns(margin, margin + dpi / 4));
    }

    void aCancelledDialogChangesNothing() {
        WindowTest w;
        w.type('5');
        w.form->setMessage(QStringLiteral("zoals het was"));
        const GameState before = w.form->game.state();
        const QImage board = w.form->PaintBox1->canvas;
        pressCtrlP(w);
        QCOMPARE(w.desktop.printDialogs, 1);
        QCOMPARE(w.message(), QStringLiteral("zoals het was"));
        QVERIFY(w.form->game.state() == before);
        QCOMPARE(w.form->PaintBox1->canvas, board);
    }

    void aPrintThatFailsSaysSo() {
        QTemporaryDir dir;
        WindowTest w;
        w.type('5');
        w.desktop.printFiles = {dir.filePath(QStringLiteral("geen map/afdruk.pdf"))};
        pressCtrlP(w);
        QCOMPARE(w.message(), QStringLiteral("afdrukken mislukt"));
    }

    void thePictureShowsTheDigitsInTheirColoursAndNoOptions() {
        Board board;
        board.clear();
        board.at(1) = {ckGiven, 5, digitMask(5)};
        board.at(2) = {ckPlayer, 4, digitMask(4)};
        board.at(3) = {ckFree, 7, digitMask(7)};  // the solver's
        // Cell 4 keeps every option: none is drawn.
        QImage image(700, 900, QImage::Format_RGB32);
        image.fill(clWhite);
        const QRectF area(0, 0, image.width(), image.height());
        QPainter painter(&image);
        drawPuzzle(painter, area, board, QStringLiteral("puzzel"));
        painter.end();
        const QRectF boardArea = puzzleBoardArea(area, false);
        QVERIFY(pixelsOf(image, cellOnPicture(boardArea, 1), clMaroon) > 20);
        QVERIFY(pixelsOf(image, cellOnPicture(boardArea, 2), clBlack) > 20);
        QVERIFY(pixelsOf(image, cellOnPicture(boardArea, 3), clFuchsia) > 20);
        const QRect empty = cellOnPicture(boardArea, 4);
        QCOMPARE(pixelsOf(image, empty, clWhite), empty.width() * empty.height());
    }

    void thePictureFillsTheWidthOfAPageAndStandsInItsMiddle_data() {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<bool>("withLine");
        QTest::newRow("A4 page") << QRectF(100, 200, 2100, 2970) << false;
        QTest::newRow("booklet place") << QRectF(0, 0, 1000, 1300) << true;
    }

    void thePictureFillsTheWidthOfAPageAndStandsInItsMiddle() {
        QFETCH(QRectF, area);
        QFETCH(bool, withLine);
        const QRectF boardArea = puzzleBoardArea(area, withLine);
        // The board's frame of three of its pixels on either side reaches the area's edges.
        QCOMPARE(boardArea.width() * (boardSide + 6) / boardSide, area.width());
        QCOMPARE(boardArea.height(), boardArea.width());
        QCOMPARE(boardArea.center().x(), area.center().x());
        QVERIFY(area.contains(boardArea));
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowPrintTest)
#include "window_print_test.moc"
