// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the board to a puzzle file and opening one, through the file dialogs; puzzles in and
// out through the clipboard and drag and drop; the puzzles of a collection one after another.
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include "Unit1.h"
#include "analysis.h"
#include "game_unit.h"
#include "io_unit.h"

namespace vakkoor {

namespace {

bool chooseFile(TFileDialog& dialog) {
    return Form1->desktop.execute(Form1, dialog, QCoreApplication::applicationDirPath());
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The open and save buttons do nothing while the analysis has the board.
bool refusedInAnalysis(std::function<void()> command) {
    Form1->setFocus();
    if (analyseBusy(std::move(command))) {
        return true;
    }
    if (mode == modeAnalyse) {
        Form1->setMessage(QStringLiteral("werkt niet in analyse mode"));
        return true;
    }
    Form1->setMessage(QString());
    return false;
}

// The first local file among the dropped ones; empty when there is none.
QString droppedFile(const QMimeData& data) {
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

// The puzzles become the collection shown, from its first, as one step "ongedaan maken" takes
// back.
void showNewCollection(PuzzleList puzzles, const std::string& name) {
    openedCollection = {std::move(puzzles), 0, name};
    replacePuzzle(openedCollection.puzzles.front(), name);
}

// Text from the clipboard or a drop: its puzzles are shown, or the message says why not.
void openPuzzleText(const QString& text, const std::string& source) {
    try {
        showNewCollection(parsePuzzles(text.toStdString(), source), std::string());
    } catch (const ReadError& error) {
        Form1->setMessage(QStringLiteral("geen puzzel: ") + QString::fromStdString(error.what()));
    }
}

void openDroppedFile(const QString& path) {
    const std::string localName = localPath(path);
    try {
        showNewCollection(readPuzzles(localName), baseName(localName));
    } catch (const ReadError& error) {
        // The reason without the file's folder.
        const std::string reason = std::string(error.what()).substr(localName.size());
        Form1->setMessage(QStringLiteral("leesfout: ") + path.section(QLatin1Char('/'), -1) +
                          QFile::decodeName(reason.c_str()));
    }
}

// A dropped file is opened, else the dropped text pasted.
void openDropped(const QString& file, const QString& text) {
    if (refusedInAnalysis([file, text] { openDropped(file, text); })) {
        return;
    }
    if (!file.isEmpty()) {
        openDroppedFile(file);
    } else {
        openPuzzleText(text, "tekst");
    }
}

}  // namespace

std::uint8_t saveGame() {
    boardToGrid();
    if (!chooseFile(Form1->SaveDialog1)) {
        return frCancelled;
    }
    const std::string path = localPath(Form1->SaveDialog1.fileName);
    std::uint8_t result = frDone;
    try {
        writeFileSafely(path, hasTxtExtension(path) ? givensToLine() + '\n' : boardToFileBytes());
    } catch (const WriteError&) {
        result = frFailed;
    }
    fileName = baseName(path);
    return result;
}

std::uint8_t openGame() {
    if (!chooseFile(Form1->OpenDialog1)) {
        return frCancelled;
    }
    const std::string path = localPath(Form1->OpenDialog1.fileName);
    PuzzleList puzzles;
    try {
        puzzles = readPuzzles(path);
    } catch (const ReadError&) {
        return frFailed;
    }
    openCollection(std::move(puzzles), baseName(path));
    Form1->showFileCaption();
    return frDone;
}

void TForm1::saveBtnClick() {
    if (refusedInAnalysis([this] { saveBtnClick(); })) {
        return;
    }
    const std::uint8_t result = saveGame();
    if (result == frDone) {
        setMessage(QStringLiteral("opgeslagen : ") + QFile::decodeName(fileName.c_str()));
        showFileCaption();
    } else if (result == frFailed) {
        setMessage(QStringLiteral("opslaan mislukt"));
    }
}

void TForm1::openBtnClick() {
    if (refusedInAnalysis([this] { openBtnClick(); })) {
        return;
    }
    recordStep([this] {
        const std::uint8_t result = openGame();
        if (result == frDone) {
            showFileCaption();
            solveState = ssFresh;
            setMode(modePlay);
        } else if (result == frFailed) {
            setMessage(QStringLiteral("leesfout"));
            setWindowTitle(QStringLiteral("Vakkoor : "));
        }
        makeOptions();
    });
    paintBoard();
}

void TForm1::pastePuzzle() {
    if (!refusedInAnalysis([this] { pastePuzzle(); })) {
        openPuzzleText(QGuiApplication::clipboard()->text(), "klembord");
    }
}

void TForm1::copyPuzzle(bool everyDigit) {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(everyDigit ? boardToLine() : givensToLine()));
    // The message line of the analysis is left alone.
    if (mode != modeAnalyse) {
        setMessage(everyDigit ? QStringLiteral("alle cijfers gekopieerd")
                              : QStringLiteral("puzzel gekopieerd"));
    }
}

void TForm1::showCollectionPuzzle(int step) {
    if (refusedInAnalysis([this, step] { showCollectionPuzzle(step); })) {
        return;
    }
    const std::size_t count = openedCollection.puzzles.size();
    if (count < 2) {
        setMessage(QStringLiteral("geen verzameling: open of plak eerst meer puzzels"));
        return;
    }
    const std::size_t position = openedCollection.position;
    if ((step < 0 && position == 0) || (step > 0 && position + 1 == count)) {
        setMessage((step < 0 ? QStringLiteral("dit is de eerste puzzel (%1 van %2)")
                             : QStringLiteral("dit is de laatste puzzel (%1 van %2)"))
                       .arg(position + 1)
                       .arg(count));
        return;
    }
    openedCollection.position = step < 0 ? position - 1 : position + 1;
    replacePuzzle(openedCollection.puzzles[openedCollection.position], openedCollection.name);
    setMessage(QStringLiteral("puzzel %1 van %2").arg(openedCollection.position + 1).arg(count));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(*event->mimeData()).isEmpty() || event->mimeData()->hasText()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    openDropped(droppedFile(*event->mimeData()), event->mimeData()->text());
}

}  // namespace vakkoor
