// SPDX-License-Identifier: GPL-3.0-or-later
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

// One step back or forth through the history, refused while an analysis step waits; command is
// the one that asked, run again once a halted analysis has unwound.
void walkHistory(void (TForm1::*command)(), bool (History::*possible)() const,
                 GameState (History::*walk)(const GameState&), const char* noStep,
                 const char* done) {
    if (analyseBusy([command] { (Form1->*command)(); })) {
        return;
    }
    if (!(history.*possible)()) {
        Form1->setMessage(QString::fromUtf8(noStep));
        return;
    }
    showGame((history.*walk)(shownGame()));
    Form1->setMessage(QString::fromUtf8(done));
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
    walkHistory(&TForm1::undoChange, &History::canUndo, &History::undo,
                "niets om ongedaan te maken", "ongedaan gemaakt");
}

void TForm1::redoChange() {
    walkHistory(&TForm1::redoChange, &History::canRedo, &History::redo, "niets om opnieuw te doen",
                "opnieuw gedaan");
}

}  // namespace vakkoor
