// SPDX-License-Identifier: GPL-3.0-or-later
// How the window meets the desktop: a screen that scales by 2 (this program runs with
// QT_SCALE_FACTOR=2), a dark desktop theme, and Qt's own texts in Dutch.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "game_unit.h"
#include "palette.h"
#include "qt_translations.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

const std::string easyPuzzle =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// The colours of a dark desktop theme, set for every role a theme sets.
QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    return dark;
}

// The device pixels across one logical row y of the canvas, from x0 up to x1.
std::vector<QColor> deviceRow(const QImage& canvas, int logicalY, int x0, int x1) {
    std::vector<QColor> row;
    for (int x = x0; x < x1; ++x) {
        row.push_back(canvas.pixelColor(x, 2 * logicalY));
    }
    return row;
}

// True when some aligned 2 x 2 block of device pixels in area (logical) holds two colours, which
// a picture drawn at logical size and doubled never does.
bool hasFinerDetailThanLogicalPixels(const QImage& canvas, const QRect& area) {
    for (int y = 2 * area.top(); y < 2 * (area.bottom() + 1); y += 2) {
        for (int x = 2 * area.left(); x < 2 * (area.right() + 1); x += 2) {
            const QRgb corner = canvas.pixel(x, y);
            if (canvas.pixel(x + 1, y) != corner || canvas.pixel(x, y + 1) != corner ||
                canvas.pixel(x + 1, y + 1) != corner) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class WindowDesktopTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { QVERIFY2(qApp->devicePixelRatio() == 2, "run with QT_SCALE_FACTOR=2"); }

    void cleanup() {
        for (const char* className :
             {static_cast<const char*>(nullptr), "QPushButton", "QLabel", "QCheckBox"}) {
            QApplication::setPalette(original, className);
        }
    }

    void canvasHasTwiceThePixelsEachWayAndTheSameGeometry() {
        WindowTest w;
        const QImage& canvas = w.form->PaintBox1->canvas;
        QCOMPARE(canvas.size(), QSize(1170, 1170));
        QCOMPARE(canvas.devicePixelRatio(), 2.0);
        QCOMPARE(w.form->size(), QSize(755, 724));
        QCOMPARE(w.form->PaintBox1->geometry(), QRect(32, 72, 585, 585));
        QCOMPARE(cellRect(81), QRect(522, 522, 61, 61));
        // The box shows its canvas pixel for pixel.
        QCOMPARE(w.form->PaintBox1->grab().toImage().convertToFormat(canvas.format()), canvas);
    }

    void gridLinesAreTwiceAsWideInDevicePixels() {
        WindowTest w;
        const QImage& canvas = w.form->PaintBox1->canvas;
        // Row 100 crosses the thin line at x 65 and the thick one at 194..196, nowhere a frame.
        const std::vector<QColor> thin = deviceRow(canvas, 100, 128, 134);
        QCOMPARE(thin, (std::vector<QColor>{clWhite, clWhite, clBlack, clBlack, clWhite, clWhite}));
        const std::vector<QColor> thick = deviceRow(canvas, 100, 387, 395);
        QCOMPARE(thick, (std::vector<QColor>{clWhite, clBlack, clBlack, clBlack, clBlack, clBlack,
                                             clBlack, clWhite}));
        // The same across a column.
        QCOMPARE(canvas.pixelColor(200, 129), clWhite);
        QCOMPARE(canvas.pixelColor(200, 130), clBlack);
        QCOMPARE(canvas.pixelColor(200, 131), clBlack);
        QCOMPARE(canvas.pixelColor(200, 132), clWhite);
    }

    void digitsOptionsAndFramesAreDrawnAtDeviceResolution() {
        WindowTest w;
        const QImage& canvas = w.form->PaintBox1->canvas;
        // The selection frame fills the three outermost logical pixels of cell 1: six device ones.
        QCOMPARE(canvas.pixelColor(2 * 30, 2 * 2 + 5), clOrange);
        QCOMPARE(canvas.pixelColor(2 * 30, 2 * 2 + 6), clWhite);
        w.load(easyPuzzle);
        w.showOptions(true);
        QVERIFY(hasFinerDetailThanLogicalPixels(canvas, cellRect(3)));
        QVERIFY(hasFinerDetailThanLogicalPixels(canvas, cellRect(1)));
    }

    void canvasIsRenewedAndRedrawnWhenThePixelDensityChanges() {
        WindowTest w;
        w.load(easyPuzzle);
        // The canvas of a screen that did not scale, as after a move to another screen.
        QImage& canvas = w.form->PaintBox1->canvas;
        canvas = QImage(585, 585, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        w.form->PaintBox1->repaint();
        QCOMPARE(canvas.size(), QSize(1170, 1170));
        QCOMPARE(w.pixel(100, 100), clWhite);
        QCOMPARE(w.pixel(65, 100), clBlack);
        QVERIFY(w.shows(cellRect(3), clMaroon));
    }

    void windowKeepsItsLightColoursUnderADarkTheme() {
        QApplication::setPalette(darkPalette());
        for (const char* className : {"QPushButton", "QLabel", "QCheckBox"}) {
            QApplication::setPalette(darkPalette(), className);
        }
        WindowTest w;
        const QPalette light = lightPalette();
        QCOMPARE(light.color(QPalette::Window), clBtnFace);
        QCOMPARE(light.color(QPalette::WindowText), clBlack);
        const QWidget* captions[] = {w.form.get(), w.form->msglabel, w.form->Label3, w.form->Label5,
                                     w.form->optionbox};
        for (const QWidget* widget : captions) {
            QCOMPARE(widget->palette().color(QPalette::Window), clBtnFace);
            QCOMPARE(widget->palette().color(QPalette::WindowText), clBlack);
        }
        for (const QPushButton* button : {w.form->openBtn, w.form->saveBtn}) {
            QCOMPARE(button->palette().color(QPalette::Button), clBtnFace);
            QCOMPARE(button->palette().color(QPalette::ButtonText), clBlack);
        }
        QCOMPARE(w.form->clearBtn->palette().color(QPalette::ButtonText), clRed);
        QCOMPARE(w.form->clearBtn->palette().color(QPalette::Button), clBtnFace);

        // What the screen shows: black "opties" on the button face.
        const QImage shown = w.form->grab().toImage();
        const QRect label = w.form->Label3->geometry();
        QCOMPARE(logicalPixel(shown, label.right(), label.bottom()), clBtnFace);
        bool blackText = false;
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                blackText = blackText || logicalPixel(shown, x, y) == clBlack;
            }
        }
        QVERIFY(blackText);
    }

    void themeTurningDarkWhileTheWindowIsOpenChangesNothing() {
        WindowTest w;
        QApplication::setPalette(darkPalette());
        QApplication::setPalette(darkPalette(), "QLabel");
        QCOMPARE(w.form->palette().color(QPalette::Window), clBtnFace);
        QCOMPARE(w.form->Label3->palette().color(QPalette::WindowText), clBlack);
        QCOMPARE(w.form->openBtn->palette().color(QPalette::ButtonText), clBlack);
    }

    void qtDialogsSpeakDutch() {
        QVERIFY(useDutchQtTexts(*qApp));
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuleren"));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(dialog.labelText(QFileDialog::Accept), QStringLiteral("Op&slaan"));
        QCOMPARE(QLocale().language(), QLocale::Dutch);
    }

    // Qt's own dialog for saving starts in the folder with the name filled in, and asks before it
    // replaces a file: answered "no", the dialog stays open and nothing is chosen.
    void theSaveDialogAsksBeforeReplacingAFile() {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("a.sdk"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        TFileDialog dialog{QStringLiteral("spel opslaan"), QStringLiteral("SUDOKU file (*sdk)"),
                           QStringLiteral("sdk"), true, QString()};
        QString startedIn;
        QStringList filledIn;
        QString asked;
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (chooser == nullptr) {
                return;
            }
            startedIn = chooser->directory().absolutePath();
            filledIn = chooser->selectedFiles();
            // The question runs its own event loop inside the click.
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    box->button(QMessageBox::No)->click();
                }
            });
            chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            stillOpen = chooser->isVisible();
            chooser->reject();
        });
        QtDesktop desktop;
        QVERIFY(!desktop.execute(nullptr, dialog, dir.path(), QStringLiteral("a.sdk")));
        QCOMPARE(startedIn, dir.path());
        QCOMPARE(filledIn, QStringList{existing});
        QVERIFY2(asked.contains(QStringLiteral("a.sdk")), qPrintable(asked));
        QVERIFY(stillOpen);
        QVERIFY(dialog.fileName.isEmpty());
    }

  private:
    const QPalette original = QApplication::palette();
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowDesktopTest)
#include "window_desktop_test.moc"
