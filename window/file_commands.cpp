// Saving the board to a puzzle file and opening one, through the file dialogs.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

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

// The old file is replaced only once the whole image is written.
bool writeFileGrid(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto size = static_cast<qint64>(puzzleFileSize);
    // commit() does not notice a buffered write that failed, so flush before it.
    if (file.write(reinterpret_cast<const char*>(fileGrid.data()), size) != size || !file.flush()) {
        file.cancelWriting();
    }
    return file.commit();
}

// The open and save buttons do nothing while the analysis has the board.
bool refusedInAnalysis() {
    Form1->setFocus();
    if (analyseBusy()) {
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
    const QString path = Form1->SaveDialog1.fileName;
    const std::uint8_t result = writeFileGrid(path) ? frDone : frFailed;
    fileName = baseName(localPath(path));
    return result;
}

std::uint8_t openGame() {
    if (!chooseFile(Form1->OpenDialog1)) {
        return frCancelled;
    }
    const std::string path = localPath(Form1->OpenDialog1.fileName);
    PuzzleImage image;
    try {
        image = readPuzzleFile(path);
    } catch (const ReadError&) {
        return frFailed;
    }
    fileName = baseName(path);
    Form1->showFileCaption();
    loadImage(image);
    return frDone;
}

void TForm1::saveBtnClick() {
    if (refusedInAnalysis()) {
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
    if (refusedInAnalysis()) {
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
