// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles in and out of the window: paste, copy, drop, the puzzles of a collection in turn, and
// saving the line.
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "game_unit.h"
#include "io_unit.h"
#include "puzzles.h"
#include "qt_files.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

const std::vector<std::string>& collection() {
    static const std::vector<std::string> lines = readCollection("norvig_easy50.txt");
    return lines;
}

const std::string solved =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

void writeText(const QString& path, const std::string& text) {
    writeBytes(path, QByteArray::fromStdString(text));
}

// The first three puzzles of the collection as the file "drie.sdm" of folder, opened in w.
void openThreePuzzles(WindowTest& w, const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("drie.sdm"));
    writeText(path, collection()[0] + "\n" + collection()[1] + "\n" + collection()[2] + "\n");
    w.desktop.answers = {path};
    w.click(w.form->openBtn);
}

QString clipboard() {
    return QGuiApplication::clipboard()->text();
}

void setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void pressWith(WindowTest& w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(w.form.get(), key, modifiers);
}

// The board shows line's digits as givens, in play mode with a fresh solver, as after "openen".
void showsFreshPuzzle(const WindowTest& w, const std::string& line) {
    QCOMPARE(w.givens(), line);
    QCOMPARE(w.form->mode, modePlay);
    QCOMPARE(w.form->selCell, 1);
    QCOMPARE(w.form->game.solveState(), ssFresh);
    const std::uint8_t given = static_cast<std::uint8_t>(line.find_first_not_of('.') + 1);
    QVERIFY(w.shows(cellRect(given), clMaroon));
    QCOMPARE(w.cell(given == 1 ? 2 : 1).options & digitMask(line[given - 1] - '0'), 0);
}

}  // namespace

class WindowTransferTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void pasteShowsThePuzzleAsOpenDoes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        std::string grid = "# van een forum\n";
        for (int y = 0; y < 9; ++y) {
            grid +=
                collection()[1].substr(9 * y, 9) + (y == 2 || y == 5 ? "\n---+---+---\n" : "\n");
        }
        QTest::newRow("line") << QString::fromStdString(collection()[0] + "\n")
                              << QString::fromStdString(collection()[0]);
        QTest::newRow("grid") << QString::fromStdString(grid)
                              << QString::fromStdString(collection()[1]);
    }

    void pasteShowsThePuzzleAsOpenDoes() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        WindowTest w;
        w.labelAs("vorige.sdk");
        w.load(solved);
        w.form->game.solveNext();  // a solver that is not fresh
        QCOMPARE(w.form->game.solveState(), ssFound);
        QGuiApplication::clipboard()->setText(text);
        pressWith(w, Qt::Key_V, Qt::ControlModifier);
        showsFreshPuzzle(w, expected.toStdString());
        QCOMPARE(w.message(), QStringLiteral("nieuwe zet..."));
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
        w.click(w.form->solveBtn);
        QCOMPARE(w.message(), QStringLiteral("oplossing  1"));

        // One step back gives the board before the paste, and its caption.
        pressWith(w, Qt::Key_Z, Qt::ControlModifier);
        pressWith(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.digits(), solved);
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : vorige.sdk"));
    }

    void pasteRefusals() {
        WindowTest w;
        const std::string puzzle = collection()[2];
        w.load(puzzle);
        std::string badGrid;
        for (int y = 0; y < 9; ++y) {
            badGrid += (y == 6 ? puzzle.substr(9 * y, 8) : puzzle.substr(9 * y, 9)) + "\n";
        }
        const std::pair<std::string, QString> cases[] = {
            {"", QStringLiteral("geen puzzel: klembord: geen puzzel gevonden (verwacht 162 bytes, "
                                "81 tekens of 9 rijen)")},
            {badGrid, QStringLiteral("geen puzzel: klembord, regel 7: rij 7 heeft 8 velden")},
        };
        for (const auto& [text, message] : cases) {
            setClipboard(text);
            pressWith(w, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(w.message(), message);
            QCOMPARE(w.givens(), puzzle);
            QCOMPARE(w.form->mode, modeNew);
        }

        setClipboard(collection()[3]);
        const AnalysisScript script(w, {[&] {
                                        pressWith(w, Qt::Key_V, Qt::ControlModifier);
                                        QCOMPARE(w.message(),
                                                 QStringLiteral("verlaat analyse mode"));
                                        w.press(Qt::Key_Escape);
                                    }});
        w.chooseMode(modeAnalyse);
        QCOMPARE(w.givens(), puzzle);
        w.load(solved);
        const AnalysisScript toTheEnd(w, {[&] { w.press(Qt::Key_Space); }});
        w.chooseMode(modeAnalyse);
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
        pressWith(w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.message(), QStringLiteral("werkt niet in analyse mode"));
        QCOMPARE(w.digits(), solved);
    }

    void copyTheGivensOrEveryDigit() {
        WindowTest w;
        const std::string puzzle = collection()[0];  // cell 1 is empty
        w.load(puzzle);
        w.chooseMode(modePlay);
        w.type('4');
        pressWith(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QString::fromStdString(puzzle));
        QCOMPARE(w.message(), QStringLiteral("puzzel gekopieerd"));
        pressWith(w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard(), QString::fromStdString("4" + puzzle.substr(1)));
        QCOMPARE(w.message(), QStringLiteral("alle cijfers gekopieerd"));

        // The solver's digits count as every digit; the copy pastes back as the puzzle.
        w.click(w.form->userBtn);
        w.click(w.form->solveBtn);
        pressWith(w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(isValidSolution(clipboard().toStdString()));
        pressWith(w, Qt::Key_C, Qt::ControlModifier);
        pressWith(w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.givens(), puzzle);
        QCOMPARE(w.cell(1).digit, 0);
    }

    // Ctrl+1 to Ctrl+4 make new puzzles; 5 is free in the first cell and no command takes it.
    void controlNeverTypesADigit() {
        WindowTest w;
        w.load(collection()[0]);
        w.clickCell(1);
        QCOMPARE(w.form->selCell, 1);
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
            QTest::keyClick(w.form.get(), '5', modifiers);
            QCOMPARE(w.cell(1).digit, 0);
            QCOMPARE(w.form->selCell, 1);
        }
        QTest::keyClick(w.form.get(), '5', Qt::KeypadModifier);
        QCOMPARE(w.cell(1).digit, 5);
    }

    void pageDownAndUpThroughACollection() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drie.sdm"));
        writeText(path, collection()[0] + "\n" + collection()[1] + "\n" + collection()[2] + "\n");
        WindowTest w;
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        QCOMPARE(w.message(), QStringLiteral("geen verzameling: open of plak eerst meer puzzels"));

        w.desktop.answers = {path};
        w.click(w.form->openBtn);
        showsFreshPuzzle(w, collection()[0]);
        QCOMPARE(w.message(), QStringLiteral("nieuwe zet..."));
        pressWith(w, Qt::Key_PageUp, Qt::NoModifier);
        QCOMPARE(w.message(), QStringLiteral("dit is de eerste puzzel (1 van 3)"));
        QCOMPARE(w.givens(), collection()[0]);

        w.chooseMode(modeNew);
        w.click(w.form->saveBtn);  // cancelled
        w.labelAs("ander.sdk");
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        showsFreshPuzzle(w, collection()[1]);
        QCOMPARE(w.message(), QStringLiteral("puzzel 2 van 3"));
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : drie.sdm"));
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        QCOMPARE(w.message(), QStringLiteral("puzzel 3 van 3"));
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        QCOMPARE(w.message(), QStringLiteral("dit is de laatste puzzel (3 van 3)"));
        QCOMPARE(w.givens(), collection()[2]);
        pressWith(w, Qt::Key_PageUp, Qt::NoModifier);
        QCOMPARE(w.message(), QStringLiteral("puzzel 2 van 3"));
        QCOMPARE(w.givens(), collection()[1]);

        const AnalysisScript script(w, {[&] {
                                        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
                                        QCOMPARE(w.message(),
                                                 QStringLiteral("verlaat analyse mode"));
                                        w.press(Qt::Key_Escape);
                                    }});
        w.chooseMode(modeAnalyse);
        QCOMPARE(w.givens(), collection()[1]);
    }

    // The place in the collection is part of every step: the next and the previous puzzle are
    // those beside the one that undo or redo shows.
    void undoAndRedoPutBackThePlaceInTheCollection() {
        QTemporaryDir dir;
        WindowTest w;
        openThreePuzzles(w, dir);
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        QCOMPARE(w.givens(), collection()[2]);

        pressWith(w, Qt::Key_Z, Qt::ControlModifier);
        showsFreshPuzzle(w, collection()[1]);
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        QCOMPARE(w.message(), QStringLiteral("puzzel 3 van 3"));
        QCOMPARE(w.givens(), collection()[2]);

        pressWith(w, Qt::Key_Z, Qt::ControlModifier);
        pressWith(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.givens(), collection()[0]);
        pressWith(w, Qt::Key_PageUp, Qt::NoModifier);
        QCOMPARE(w.message(), QStringLiteral("dit is de eerste puzzel (1 van 3)"));

        pressWith(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.givens(), collection()[1]);
        pressWith(w, Qt::Key_PageUp, Qt::NoModifier);
        QCOMPARE(w.message(), QStringLiteral("puzzel 1 van 3"));
        QCOMPARE(w.givens(), collection()[0]);
    }

    // Undoing the paste of a smaller collection brings back the larger one with its place: the
    // next puzzle is its own, not a place beyond the smaller one.
    void undoAfterAnotherCollectionBringsBackTheFirst() {
        QTemporaryDir dir;
        WindowTest w;
        openThreePuzzles(w, dir);
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        setClipboard(collection()[4] + "\n" + collection()[5] + "\n");
        pressWith(w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.givens(), collection()[4]);

        pressWith(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.givens(), collection()[1]);
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        QCOMPARE(w.message(), QStringLiteral("puzzel 3 van 3"));
        QCOMPARE(w.givens(), collection()[2]);
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : drie.sdm"));
    }

    void pastedLinesAreACollection() {
        WindowTest w;
        setClipboard(collection()[4] + "\r\n" + collection()[5] + "\r\n");
        pressWith(w, Qt::Key_V, Qt::ControlModifier);
        showsFreshPuzzle(w, collection()[4]);
        pressWith(w, Qt::Key_PageDown, Qt::NoModifier);
        showsFreshPuzzle(w, collection()[5]);
        QCOMPARE(w.message(), QStringLiteral("puzzel 2 van 2"));
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
    }

    void dropAFileOrText() {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("los.txt"));
        const QString bad = dir.filePath(QStringLiteral("kapot.txt"));
        writeText(good, collection()[6] + "\n");
        writeText(bad, collection()[6].substr(1) + "\n");
        WindowTest w;

        QMimeData badFile;
        badFile.setUrls({QUrl::fromLocalFile(bad)});
        w.drop(badFile);
        QCOMPARE(w.message(),
                 QStringLiteral("leesfout: kapot.txt, regel 1: verwacht een regel van 81 tekens "
                                "of een rij van 9 velden, niet 80"));
        QCOMPARE(w.form->mode, modeNew);

        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(good)});
        w.drop(file);
        showsFreshPuzzle(w, collection()[6]);
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : los.txt"));

        QMimeData text;
        text.setText(QString::fromStdString(collection()[7]));
        w.drop(text);
        showsFreshPuzzle(w, collection()[7]);
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
    }

    // Two equal givens are taken as they are but named at once, and F7 names them too.
    void twoEqualGivensInAUnitAreNamed_data() {
        QTest::addColumn<std::function<void(WindowTest&, const std::string&)>>("bringIn");
        using BringIn = std::function<void(WindowTest&, const std::string&)>;
        QTest::newRow("pasted") << BringIn([](WindowTest& w, const std::string& line) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(line));
            pressWith(w, Qt::Key_V, Qt::ControlModifier);
        });
        QTest::newRow("dropped as text") << BringIn([](WindowTest& w, const std::string& line) {
            QMimeData text;
            text.setText(QString::fromStdString(line));
            w.drop(text);
        });
        QTest::newRow("dropped as a file") << BringIn([](WindowTest& w, const std::string& line) {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("dubbel.txt"));
            writeText(file, line + "\n");
            QMimeData dropped;
            dropped.setUrls({QUrl::fromLocalFile(file)});
            w.drop(dropped);
        });
        QTest::newRow("opened") << BringIn([](WindowTest& w, const std::string& line) {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("dubbel.txt"));
            writeText(file, line + "\n");
            w.desktop.answers = {file};
            pressWith(w, Qt::Key_O, Qt::ControlModifier);
        });
    }

    void twoEqualGivensInAUnitAreNamed() {
        QFETCH(std::function<void(WindowTest&, const std::string&)>, bringIn);
        // A 5 in row 3 at columns 2 and 7.
        std::string line = collection()[0];
        line[2 * 9 + 1] = '5';
        line[2 * 9 + 6] = '5';
        WindowTest w;
        bringIn(w, line);
        QCOMPARE(w.givens(), line);
        QCOMPARE(w.message(),
                 QStringLiteral("let op: twee keer een 5 in rij 3, kolom 2 en kolom 7"));
        QTest::keyClick(w.form.get(), Qt::Key_F7);
        QCOMPARE(w.message(),
                 QStringLiteral("geen oplossing: twee keer een 5 in rij 3, kolom 2 en kolom 7"));
    }

    void saveTheLineUnderATxtName() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("regel.TXT"));
        WindowTest w;
        w.load(collection()[0]);
        w.chooseMode(modePlay);
        w.type('4');  // a player's digit is not part of the puzzle
        w.desktop.answers = {path};
        w.desktop.choices = {0};  // saved anyway, when asked
        w.click(w.form->saveBtn);
        QCOMPARE(w.desktop.questions.size(), 1);
        QCOMPARE(w.message(), QStringLiteral("opgeslagen : regel.TXT"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::fromStdString(collection()[0] + "\n"));
        const TFileDialog& dialog = w.form->SaveDialog1;
        QVERIFY(dialog.filter.startsWith(QStringLiteral("SUDOKU file (*sdk);;")));
        QVERIFY(dialog.filter.contains(QStringLiteral("(*.txt)")));
    }
};

}  // namespace vakkoor::testing

QTEST_MAIN(vakkoor::testing::WindowTransferTest)
#include "window_transfer_test.moc"
