// Saving the board to a puzzle file and opening one, through the file dialogs.
#include <QCoreApplication>
#include <QFile>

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

}  // namespace vakkoor
