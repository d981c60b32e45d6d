// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles from pictures in the window: a screenshot of the window itself pasted and read back
// exactly, a picture opened or dropped arriving in new-game mode as one step, and the doubtful
// cells tinted and named until the player corrects them.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "accessibility.h"
#include "picture_doubts.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

const std::string puzzle =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

void pressWith(WindowTest& w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(w.form.get(), key, modifiers);
}

// A printed grid of its own, with line's digits in one face and a pencilled 7, pale and small,
// in cell 1.
QImage printedGridWithPencil(const std::string& line) {
    QImage image(520, 560, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double cell = 50;
    const QPointF origin(35, 60);
    for (int k = 0; k <= 9; ++k) {
        painter.setPen(QPen(Qt::black, k % 3 == 0 ? 3 : 1));
        painter.drawLine(origin + QPointF(k * cell, 0), origin + QPointF(k * cell, 9 * cell));
        painter.drawLine(origin + QPointF(0, k * cell), origin + QPointF(9 * cell, k * cell));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(32);
    painter.setFont(font);
    for (int i = 0; i < 81; ++i) {
        if (line[static_cast<std::size_t>(i)] != '.') {
            painter.drawText(
                QRectF(origin + QPointF(i % 9 * cell, i / 9 * cell), QSizeF(cell, cell)),
                Qt::AlignCenter, QString(QLatin1Char(line[static_cast<std::size_t>(i)])));
        }
    }
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(QColor(150, 150, 150));
    painter.drawText(QRectF(origin, QSizeF(cell, cell)), Qt::AlignCenter, QStringLiteral("7"));
    return image;
}

}  // namespace

class WindowPictureTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Play mode, the options shown: the small options are not digits, the givens are.
    void aPastedScreenshotOfTheWindowIsReadExactly() {
        WindowTest w;
        w.load(puzzle);
        w.chooseMode(modePlay);
        w.showOptions(true);
        const QImage screenshot = w.form->grab().toImage();
        w.load(std::string(81, '.'));
        QGuiApplication::clipboard()->setImage(screenshot);
        pressWith(w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.givens(), puzzle);
        QCOMPARE(w.form->mode, modeNew);
        QCOMPARE(w.message(),
                 QStringLiteral("puzzel uit afbeelding: 32 cijfers gelezen, alles zeker"));
        // One step: undo gives the empty board back.
        pressWith(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.givens(), std::string(81, '.'));
    }

    void anImageWithoutAPuzzleChangesNothing() {
        WindowTest w;
        w.load(puzzle);
        QImage blank(300, 200, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QGuiApplication::clipboard()->setImage(blank);
        pressWith(w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.givens(), puzzle);
        QCOMPARE(w.message(), QStringLiteral("geen puzzel: klembord: geen puzzel gevonden in de "
                                             "afbeelding: geen rooster gezien"));
    }

    void theOpenDialogOffersPicturesAfterThePuzzleFile() {
        WindowTest w;
        w.click(w.form->openBtn);
        QCOMPARE(w.desktop.dialogs.size(), std::size_t{1});
        const QStringList filters = w.desktop.dialogs[0].filter.split(QStringLiteral(";;"));
        QCOMPARE(filters.value(0), QStringLiteral("SUDOKU file (*sdk)"));
        QCOMPARE(filters.value(2),
                 QStringLiteral("afbeelding (*.png *.jpg *.jpeg *.webp *.bmp *.tif *.tiff)"));
    }

    // Opened, dropped or named on the command line: the pencilled cell is tinted and named until
    // it is corrected.
    void doubtfulCellsAreShownUntilCorrected() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("krant.png"));
        QVERIFY(printedGridWithPencil(puzzle).save(path));
        enum class Way { opened, dropped, commandLine };
        for (const Way way : {Way::opened, Way::dropped, Way::commandLine}) {
            WindowTest w(way == Way::commandLine ? std::vector<std::string>{path.toStdString()}
                                                 : std::vector<std::string>{});
            if (way == Way::dropped) {
                QMimeData data;
                data.setUrls({QUrl::fromLocalFile(path)});
                w.drop(data);
            } else if (way == Way::opened) {
                w.desktop.answers = {path};
                w.click(w.form->openBtn);
            }
            QCOMPARE(w.givens().substr(1), puzzle.substr(1));
            QCOMPARE(w.form->mode, modeNew);
            QVERIFY(w.message().startsWith(QStringLiteral("puzzel uit afbeelding: ")));
            QVERIFY(w.message().contains(QStringLiteral(" onzeker: controleer ze")));
            const bool readAsDigit = w.cell(1).digit != 0;
            if (readAsDigit) {
                QVERIFY(w.shows(cellRect(1), clDoubtful));
                QVERIFY(cellSpokenName(*w.form, 1).contains(QStringLiteral("onzeker gelezen")));
                w.clickCell(1);
                w.press(Qt::Key_Delete);
            }
            QVERIFY(!w.shows(cellRect(1), clDoubtful));
            QVERIFY(!cellSpokenName(*w.form, 1).contains(QStringLiteral("onzeker")));
            QVERIFY(!w.shows(cellRect(3), clDoubtful));
        }
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowPictureTest)
#include "window_picture_test.moc"
