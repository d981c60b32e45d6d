// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening puzzle files through the buttons and the dialogs.
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include "full_disk.h"
#include "game_unit.h"
#include "io_unit.h"
#include "puzzles.h"
#include "qt_files.h"
#include "window_fixture.h"

namespace vakkoor::testing {

namespace {

// A given 5 in cell 1 and a player's 3 in cell 10, in new-game mode.
void enterSmallPuzzle(WindowTest& w) {
    // Typing the 5 moves the selection on to cell 2. The change of mode has to bring it back to
    // cell 1, since Down goes nine cells on and the 3 must land in cell 10.
    w.type('5');
    w.chooseMode(modePlay);
    w.press(Qt::Key_Down);
    w.type('3');
}

// The file form of that puzzle: 81 cells of two bytes make 162. The first byte of a pair is the
// digit, the second is 1 for a given and 0 for a player's digit. The pairs run down the columns,
// so the second pair is cell 10: (5, 1) is the given in cell 1 and (3, 0) the player's digit below
// it.
QByteArray smallPuzzleBytes() {
    QByteArray bytes(162, '\0');
    bytes[0] = 5;
    bytes[1] = 1;
    bytes[2] = 3;
    return bytes;
}

}  // namespace

class WindowFilesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A round trip: the puzzle is saved, the board is cleared and solved to leave other digits and
    // a used solver behind, and the file is opened again. Whatever is right afterwards must have
    // come from the file.
    void saveAndOpenAgain() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eigen.sdk"));
        WindowTest w;
        enterSmallPuzzle(w);
        w.desktop.answers = {path};
        w.click(w.form->saveBtn);
        QCOMPARE(w.message(), QStringLiteral("opgeslagen : eigen.sdk"));
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : eigen.sdk"));
        QCOMPARE(contents(path), smallPuzzleBytes());
        // Saving is no change of mode: the player goes on where he was.
        QCOMPARE(w.form->mode, modePlay);

        w.click(w.form->clearBtn);
        w.click(w.form->solveBtn);  // a solver that is not fresh
        QCOMPARE(w.form->game.solveState(), ssFound);
        // Opening must switch to play mode by itself, which would not show if the window were in
        // play mode already.
        w.chooseMode(modeNew);
        w.desktop.answers = {path};
        w.click(w.form->openBtn);
        QCOMPARE(w.message(), QStringLiteral("nieuwe zet..."));
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : eigen.sdk"));
        QCOMPARE(w.form->mode, modePlay);
        QCOMPARE(w.form->selCell, 1);
        // The search left over from solving the cleared board must be dropped, or the next solve
        // would go on from a board that is gone.
        QCOMPARE(w.form->game.solveState(), ssFresh);
        QCOMPARE(w.cell(1).digit, 5);
        QCOMPARE(w.cell(1).kind, ckGiven);
        QCOMPARE(w.cell(10).digit, 3);
        QCOMPARE(w.cell(10).kind, ckPlayer);
        // The file holds digits and kinds but no options, so opening must work them out: the 5 in
        // cell 1 rules out a 5 in cell 2 of the same row.
        QCOMPARE(w.cell(2).options & digitMask(5), 0);
        // The colours tell the two kinds apart on the board: maroon for a given, black for a
        // player's digit.
        QVERIFY(w.shows(cellRect(1), clMaroon));
        QVERIFY(w.shows(cellRect(10), clBlack));
        // The next solve starts afresh and counts from 1.
        w.click(w.form->solveBtn);
        QCOMPARE(w.message(), QStringLiteral("oplossing  1"));
    }

    // Both dialogs start in the folder of the puzzle's file, else in the home folder, and the
    // one for saving offers the file's name; the folder goes back with undo as the name does.
    void dialogsStartWhereThePuzzlesFileIs() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("b")));
        const QString saved = dir.filePath(QStringLiteral("a.sdk"));
        const QString other = dir.filePath(QStringLiteral("b/c.sdk"));
        writeBytes(other, smallPuzzleBytes());
        const QString home = QDir::homePath();
        WindowTest w;
        // One answer for each of the six clicks below, in order: save as a.sdk, cancel, open
        // b/c.sdk, then cancel three times. A cancelled dialog still records its start folder and
        // the name it offers, which is all those clicks are for.
        w.desktop.answers = {saved, QString(), other, QString(), QString(), QString()};
        w.click(w.form->saveBtn);
        w.click(w.form->saveBtn);
        w.click(w.form->openBtn);
        w.click(w.form->saveBtn);
        // Opening c.sdk was one step, so a single undo brings back the game labelled a.sdk, and
        // the next dialog must start in that file's folder again.
        QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);  // back to a.sdk
        w.click(w.form->openBtn);
        // A full line of 81 empty cells is enough to replace the game by one that belongs to no
        // file.
        QGuiApplication::clipboard()->setText(QString(81, QLatin1Char('.')));
        QTest::keyClick(w.form.get(), Qt::Key_V, Qt::ControlModifier);  // a puzzle of no file
        w.click(w.form->saveBtn);
        // One row per dialog, in the order of the clicks. A dialog for opening offers no name,
        // even when the game has one.
        const struct {
            bool saving;
            QString startFolder;
            QString offered;
        } expected[] = {
            {true, home, QString()},
            {true, dir.path(), QStringLiteral("a.sdk")},
            {false, dir.path(), QString()},
            {true, dir.filePath(QStringLiteral("b")), QStringLiteral("c.sdk")},
            {false, dir.path(), QString()},
            {true, home, QString()},
        };
        const auto& shown = w.desktop.dialogs;
        // Checked before the loop because expected is indexed by the position in shown: a failed
        // QCOMPARE returns here, so a dialog too many cannot read past the array.
        QCOMPARE(shown.size(), std::size(expected));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool saving = expected[i].saving;
            QCOMPARE(shown[i].title,
                     saving ? QStringLiteral("spel opslaan") : QStringLiteral("spel openen"));
            QVERIFY(shown[i].filter.startsWith(QStringLiteral("SUDOKU file (*sdk);;")));
            // Only saving has a suffix to add; when opening, the name has to be taken as it is.
            QCOMPARE(shown[i].defaultSuffix, saving ? QStringLiteral("sdk") : QString());
            QCOMPARE(shown[i].forSaving, saving);
            QCOMPARE(shown[i].startFolder, expected[i].startFolder);
            QCOMPARE(shown[i].offered, expected[i].offered);
        }
    }

    // A file named on the command line, even by a relative path, and a dropped file give their
    // folders; a folder that is gone gives the home folder.
    void startUpAndDroppedFilesGiveTheirFolders() {
        // Three dialogs are opened and cancelled: one after starting with a file argument, one
        // after a drop, and one after the dropped file's folder is deleted. Only their start
        // folders and offered names matter.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("b/d")));
        writeBytes(dir.filePath(QStringLiteral("b/c.sdk")), smallPuzzleBytes());
        const QString dropped = dir.filePath(QStringLiteral("b/d/e.sdk"));
        writeBytes(dropped, smallPuzzleBytes());
        const QString workingFolder = QDir::currentPath();
        // The argument is relative to the working folder, so that folder is changed for as long as
        // the window takes to start.
        QVERIFY(QDir::setCurrent(dir.path()));
        WindowTest w({"b/c.sdk"});
        // Put back before any dialog opens. The folder of b/c.sdk must therefore have been made
        // absolute at start-up; resolved only now, it would point below the wrong folder.
        QVERIFY(QDir::setCurrent(workingFolder));
        QVERIFY(w.desktop.errors.isEmpty());
        w.click(w.form->saveBtn);
        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(dropped)});
        w.drop(file);
        w.click(w.form->saveBtn);
        // The game still carries the name e.sdk, but its folder no longer exists when the next
        // dialog asks for a place to start.
        QVERIFY(QDir(dir.filePath(QStringLiteral("b/d"))).removeRecursively());
        w.click(w.form->openBtn);
        const auto& shown = w.desktop.dialogs;
        QCOMPARE(shown.size(), std::size_t{3});
        // The working folder may come back with symbolic links resolved, so its path can differ in
        // text from the temporary folder's. canonicalFilePath gives an empty string for a path
        // that does not exist; the folder b is still there at this point, so two empty strings are
        // not what is compared.
        const auto sameFolder = [](const QString& a, const QString& b) {
            return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
        };
        QVERIFY2(sameFolder(shown[0].startFolder, dir.filePath(QStringLiteral("b"))),
                 qPrintable(shown[0].startFolder));
        QCOMPARE(shown[0].offered, QStringLiteral("c.sdk"));
        QCOMPARE(shown[1].startFolder, dir.filePath(QStringLiteral("b/d")));
        QCOMPARE(shown[1].offered, QStringLiteral("e.sdk"));
        QCOMPARE(shown[2].startFolder, QDir::homePath());
    }

    // The rows "missing" and "empty" hold the same bytes; exists tells them apart, as only the
    // second one is written to disk.
    void openFailures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QByteArray bigDigit = smallPuzzleBytes();
        // An even index is a digit byte: 80 is the first byte of the pair with index 40, so the
        // digit there reads 12 while the length stays a correct 162.
        bigDigit[80] = 12;
        QTest::newRow("missing") << QByteArray() << false;
        // One byte short, so the last cell has a digit but no kind.
        QTest::newRow("161 bytes") << smallPuzzleBytes().left(161) << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("digit above 9") << bigDigit << true;
    }

    void openFailures() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("slecht.sdk"));
        if (exists) {
            writeBytes(path, bytes);
        }
        WindowTest w;
        const std::string puzzle = readCollection("norvig_easy50.txt").front();
        w.load(puzzle);
        // The name is set before the 4 is typed, so the step that undo takes back lies between two
        // states with the same name.
        w.labelAs("vorige.sdk");
        w.type('4');  // cell 1: the step that undo takes back next
        const GameState before = w.form->game.state();
        w.desktop.answers = {path};
        w.click(w.form->openBtn);
        // Only the message says that it failed: the game, its caption and its history stay.
        QCOMPARE(w.message(), QStringLiteral("leesfout"));
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : vorige.sdk"));
        QCOMPARE(w.form->game.label().fileName, std::string("vorige.sdk"));
        QCOMPARE(w.form->mode, modeNew);
        QVERIFY(w.form->game.state() == before);
        // Had the failed opening added a step of its own, this undo would take back that step and
        // leave the 4 in cell 1.
        QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
        for (std::size_t i = 0; i < 81; ++i) {
            // The collection writes an empty cell as a dot, digits() writes it as 0.
            QCOMPARE(w.digits()[i], puzzle[i] == '.' ? '0' : puzzle[i]);
        }
        QCOMPARE(w.caption(), QStringLiteral("Vakkoor : vorige.sdk"));
    }

    void aLongerFileIsReadFromItsStart() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.sdk"));
        // 162 bytes of puzzle and 38 bytes of 7 make 200. The surplus must neither cause a refusal
        // nor end up in a cell.
        writeBytes(path, smallPuzzleBytes() + QByteArray(38, '\7'));
        WindowTest w;
        w.desktop.answers = {path};
        w.click(w.form->openBtn);
        QCOMPARE(w.message(), QStringLiteral("nieuwe zet..."));
        QCOMPARE(w.cell(1).digit, 5);
        QCOMPARE(w.cell(10).digit, 3);
        QCOMPARE(w.cell(2).digit, 0);
    }

    // Cancelling leaves digits and mode alone, yet the options are worked out anew, so one that
    // the player removed by hand comes back.
    void cancellingOpenRecomputesTheOptions() {
        WindowTest w;
        w.load(readCollection("norvig_easy50.txt").front());
        w.chooseMode(modePlay);
        w.type('4');
        w.showOptions(true);
        // In play mode with the options shown a right click removes an option, here the 5 of cell
        // 2. It must be gone first for its return to mean something.
        w.clickCell(2, 5, Qt::RightButton);
        QCOMPARE(w.cell(2).options & digitMask(5), 0);
        w.click(w.form->openBtn);
        QCOMPARE(w.desktop.dialogs.size(), std::size_t{1});
        QCOMPARE(w.message(), QString());
        QCOMPARE(w.cell(1).digit, 4);
        QVERIFY(w.cell(2).options & digitMask(5));
        // The option must be drawn again as well, not only be back in the cell: grey has to show
        // within its frame of 12 by 16.
        QVERIFY(w.shows(QRect(optionFrame(2, 5), QSize(12, 16)), clGrey));
        QCOMPARE(w.form->mode, modePlay);
    }

    // Three ways for saving to come to nothing: a cancelled dialog, a path that cannot exist, and
    // a disk that fills up during the write. The game keeps its name eigen.sdk through each of
    // them.
    void saveFailures() {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("bestand"));
        // A plain file where the path below needs a folder, so a.sdk cannot be created under it.
        writeBytes(notAFolder, "x");
        WindowTest w;
        enterSmallPuzzle(w);
        w.labelAs("eigen.sdk");
        const QString captionBefore = w.caption();
        // Only a file written gives the game its name, which the caption and the history keep.
        const auto keepsItsName = [&w, &captionBefore] {
            return w.caption() == captionBefore &&
                   w.form->game.label().fileName == std::string("eigen.sdk");
        };
        // Cancelled: nothing written, the message line left empty.
        w.click(w.form->saveBtn);
        QCOMPARE(w.message(), QString());
        // A folder that cannot hold the file.
        w.desktop.answers = {notAFolder + QStringLiteral("/a.sdk")};
        w.click(w.form->saveBtn);
        QCOMPARE(w.message(), QStringLiteral("opslaan mislukt"));
        QVERIFY(keepsItsName());
        // A write that fails half-way leaves the saved puzzle as it was.
        const QString kept = dir.filePath(QStringLiteral("bewaard.sdk"));
        // Right in length but different from the puzzle on the board, so a partly overwritten file
        // would show in the comparison.
        const QByteArray old = QByteArray(162, '\2');
        writeBytes(kept, old);
        w.desktop.answers = {kept};
        {
            // The full disk lasts only for this block: it has to end before the checks below,
            // which use the disk themselves.
            const FullDisk full;
            w.click(w.form->saveBtn);
        }
        QCOMPARE(w.message(), QStringLiteral("opslaan mislukt"));
        QCOMPARE(contents(kept), old);
        // The two are bestand and bewaard.sdk. A third would be a temporary file left behind by
        // the failed write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
        QVERIFY(keepsItsName());
        // A new step and its undo bring back the state kept in the history, which must carry the
        // old name too and not that of the file that failed.
        w.type('7');
        QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(keepsItsName());
    }

    void aReadOnlyFileIsNotSavedOver() {
        QTemporaryDir dir;
        const QString readOnly = dir.filePath(QStringLiteral("alleen-lezen.sdk"));
        writeBytes(readOnly, "oud");
        QVERIFY(QFile::setPermissions(readOnly,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        WindowTest w;
        enterSmallPuzzle(w);
        w.desktop.answers = {readOnly};
        w.click(w.form->saveBtn);
        QCOMPARE(w.message(), QStringLiteral("opslaan mislukt"));
        QCOMPARE(contents(readOnly), QByteArray("oud"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // While a file dialog is open a screen reader's actions and the menu start nothing behind it.
    void whileADialogIsOpenNoOtherCommandRuns() {
        // The commands are started from inside the open dialog, through whileShown. Each must
        // answer with the refusal and change nothing, and once the dialog has closed the same kind
        // of action must work again.
        WindowTest w;
        w.load(readCollection("norvig_easy50.txt").front());
        w.chooseMode(modePlay);
        const GameState before = w.form->game.state();
        const QString press = QAccessibleActionInterface::pressAction();
        const QString refused = QStringLiteral("wacht: sluit eerst het venster dat openstaat");
        const struct {
            // Names the command in the failure message, as the loop runs them all through the same
            // check.
            const char* way;
            std::function<void()> act;
        } ways[] = {
            {"the analyse mode's action", [&] { w.accessibleAction(w.form->selectbox, press, 2); }},
            {"opslaan's action", [&] { w.accessibleAction(w.form->saveBtn, press); }},
            {"the menu's new puzzle",
             [&] { w.triggerMenuEntry(QStringLiteral("nieuwe puzzel: eenvoudig")); }},
            {"the menu's oplossen", [&] { w.triggerMenuEntry(QStringLiteral("oplossen")); }},
        };
        QStringList shownWhileOpen;
        w.desktop.whileShown = [&] {
            for (const auto& way : ways) {
                // Emptied first, or the refusal of the previous command would satisfy the wait for
                // this one.
                w.form->msglabel->clear();
                way.act();
                // The wait lets the event loop run, so an action that is carried out later is seen
                // too. A failure returns from the lambda only; the comparison of the whole list
                // after the click then finds it too short.
                QTRY_VERIFY2(!w.message().isEmpty(), way.way);
                shownWhileOpen << w.message();
            }
        };
        w.click(w.form->openBtn);
        QCOMPARE(shownWhileOpen, QStringList(std::size(ways), refused));
        // The one dialog is that of openBtn: the action on saveBtn must not have opened a second.
        QCOMPARE(w.desktop.dialogs.size(), std::size_t{1});
        QVERIFY(w.form->game.state() == before);
        QCOMPARE(w.form->mode, modePlay);
        // Making a puzzle could go on in the background with the board still unchanged, so it is
        // checked apart from the state.
        QVERIFY(!w.form->newPuzzle->beingMade());
        // Once it is closed, they work again.
        w.accessibleAction(w.form->selectbox, press, 0);
        QTRY_COMPARE(w.form->mode, modeNew);
    }

    void refusedInAnalyseMode() {
        WindowTest w;
        std::string solved =
            "483921657967345821251876493548132976729564138"
            "136798245372689514814253769695417382";
        w.load(solved);
        // The script has to exist before the mode is chosen: the analysis runs within chooseMode,
        // and its closing message is already there on return.
        const AnalysisScript script(w, {[&] { w.press(Qt::Key_Space); }});
        w.chooseMode(modeAnalyse);
        QCOMPARE(w.message(), QStringLiteral("einde analyse"));
        for (QPushButton* button : {w.form->openBtn, w.form->saveBtn}) {
            // Each button has to give the refusal itself, not find it left there by the one
            // before.
            w.form->msglabel->clear();
            w.click(button);
            QCOMPARE(w.message(), QStringLiteral("werkt niet in analyse mode"));
        }
        QVERIFY(w.desktop.dialogs.empty());
    }

    // The open dialog's first filter stays the puzzle file's; the second shows every form the
    // reader takes, so that a folder of collections is seen at once, and the last every file.
    void openDialogShowsEveryPuzzleForm() {
        QTemporaryDir dir;
        const QString collection = dir.filePath(QStringLiteral("verzameling.txt"));
        const std::string first = std::string(80, '.') + '7';
        const std::string second = '1' + std::string(80, '.');
        writeBytes(collection, QByteArray::fromStdString(first + '\n' + second + '\n'));
        WindowTest w;
        w.desktop.answers = {collection};
        w.click(w.form->openBtn);
        QCOMPARE(w.desktop.dialogs.size(), std::size_t{1});
        const QStringList filters = w.desktop.dialogs[0].filter.split(QStringLiteral(";;"));
        QCOMPARE(filters.size(), 4);
        QCOMPARE(filters[0], QStringLiteral("SUDOKU file (*sdk)"));
        QCOMPARE(filters.back(), QStringLiteral("alle bestanden (*)"));
        QVERIFY(filters[1].startsWith(QStringLiteral("alle puzzels (")));
        const QStringList patterns = filters[1]
                                         .section(QLatin1Char('('), 1)
                                         .chopped(1)
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const char* name : {"week 3.sdk", "verzameling.txt", "lijst.sdm", "rooster.ss",
                                 "foto.png", "scan.tiff"}) {
            QVERIFY2(QDir::match(patterns, QString::fromLatin1(name)), name);
        }
        QVERIFY(!QDir::match(patterns, QStringLiteral("brief.odt")));
        QCOMPARE(w.givens(), first);
        QCOMPARE(w.form->game.collection().size(), std::size_t{2});
    }

    // A name whose form keeps only the givens, while the board holds the player's digits, asks
    // first; the answer saves the line, chooses a .sdk name in the dialog again, or cancels.
    void savingALineWithThePlayersDigitsAsksFirst() {
        QTemporaryDir dir;
        const QString line = dir.filePath(QStringLiteral("spel.txt"));
        const QString puzzleFile = dir.filePath(QStringLiteral("spel.sdk"));
        const QString question = QStringLiteral(
            "alleen de gegeven cijfers worden bewaard; de eigen zetten gaan verloren");
        const std::string givens = '5' + std::string(80, '.');
        const struct {
            const char* what;
            std::deque<int> choices;
            QString written;
            QByteArray contents;
            QString offeredAgain;  // the name in a second dialog; empty: none shown
        } cases[] = {
            {"cancelled", {}, QString(), QByteArray(), QString()},
            {"saved anyway", {0}, line, QByteArray::fromStdString(givens + '\n'), QString()},
            {"as a puzzle file", {1}, puzzleFile, smallPuzzleBytes(), QStringLiteral("spel.sdk")},
        };
        for (const auto& c : cases) {
            QFile::remove(line);
            QFile::remove(puzzleFile);
            WindowTest w;
            enterSmallPuzzle(w);
            w.desktop.answers = {line, puzzleFile};
            w.desktop.choices = c.choices;
            w.click(w.form->saveBtn);
            QCOMPARE(w.desktop.questions, QStringList{question});
            QVERIFY2(QFileInfo::exists(line) == (c.written == line), c.what);
            QVERIFY2(QFileInfo::exists(puzzleFile) == (c.written == puzzleFile), c.what);
            if (c.written.isEmpty()) {
                QCOMPARE(w.caption(), QStringLiteral("Vakkoor : "));
                QCOMPARE(w.desktop.dialogs.size(), std::size_t{1});
                continue;
            }
            QCOMPARE(contents(c.written), c.contents);
            QCOMPARE(w.caption(), QStringLiteral("Vakkoor : ") + QFileInfo(c.written).fileName());
            QCOMPARE(w.desktop.dialogs.size(), c.offeredAgain.isEmpty() ? 1u : 2u);
            if (!c.offeredAgain.isEmpty()) {
                QCOMPARE(w.desktop.dialogs[1].offered, c.offeredAgain);
            }
        }
    }

    // Nothing is lost, so nothing is asked: a .sdk name, or a board of givens only.
    void savingWithoutLossAsksNothing() {
        QTemporaryDir dir;
        for (const QString& name : {QStringLiteral("spel.SDK"), QStringLiteral("spel.txt")}) {
            WindowTest w;
            if (name.endsWith(QStringLiteral(".SDK"))) {
                enterSmallPuzzle(w);
            } else {
                w.type('5');
            }
            w.desktop.answers = {dir.filePath(name)};
            w.click(w.form->saveBtn);
            QVERIFY(w.desktop.questions.isEmpty());
            QCOMPARE(w.message(), QStringLiteral("opgeslagen : ") + name);
        }
    }
};

}  // namespace vakkoor::testing

// The class with Q_OBJECT stands in a source file, so the moc output is included below; without it
// the slots could not be found or linked.
QTEST_MAIN(vakkoor::testing::WindowFilesTest)
#include "window_files_test.moc"
