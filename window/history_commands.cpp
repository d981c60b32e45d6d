// "ongedaan maken" and "opnieuw doen", and a puzzle that replaces the board as one step.
#include <QFile>

#include "Unit1.h"
#include "analysis.h"
#include "game_unit.h"

namespace vakkoor {

namespace {

void showGame(const GameState& state) {
    restoreGame(state);
    fileName = state.file.fileName;
    Form1->setWindowTitle(QString::fromStdString(state.file.caption));
    paintBoard();
}

}  // namespace

GameState shownGame() {
    return currentGame({fileName, Form1->windowTitle().toStdString()});
}

void replacePuzzle(const PuzzleImage& image, const std::string& name) {
    recordStep([&] {
        fileName = name;
        Form1->showFileCaption();
        loadImage(image);
        solveState = ssFresh;
        setMode(modePlay);
        makeOptions();
    });
    paintBoard();
}

void TForm1::undoChange() {
    if (analyseBusy([this] { undoChange(); })) {
        return;
    }
    if (!history.canUndo()) {
        setMessage(QStringLiteral("niets om ongedaan te maken"));
        return;
    }
    showGame(history.undo(shownGame()));
    setMessage(QStringLiteral("ongedaan gemaakt"));
}

void TForm1::redoChange() {
    if (analyseBusy([this] { redoChange(); })) {
        return;
    }
    if (!history.canRedo()) {
        setMessage(QStringLiteral("niets om opnieuw te doen"));
        return;
    }
    showGame(history.redo(shownGame()));
    setMessage(QStringLiteral("opnieuw gedaan"));
}

}  // namespace vakkoor
