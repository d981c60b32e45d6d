// SPDX-License-Identifier: GPL-3.0-or-later
// "ongedaan maken" and "opnieuw doen".
#include "form.h"

namespace vakkoor {

namespace {

// One step back or forth through the game's history, refused while an analysis step waits;
// command is the one that asked, run again once a halted analysis has unwound.
void walkHistory(TForm1& form, void (TForm1::*command)(), bool (Game::*walk)(), const char* noStep,
                 const char* done) {
    if (form.analysis.analyseBusy([&form, command] { (form.*command)(); })) {
        return;
    }
    if (!(form.game.*walk)()) {
        form.setMessage(QString::fromUtf8(noStep));
        return;
    }
    form.boardChanged();
    form.setMessage(QString::fromUtf8(done));
}

}  // namespace

void TForm1::undoChange() {
    walkHistory(*this, &TForm1::undoChange, &Game::undo, "niets om ongedaan te maken",
                "ongedaan gemaakt");
}

void TForm1::redoChange() {
    walkHistory(*this, &TForm1::redoChange, &Game::redo, "niets om opnieuw te doen",
                "opnieuw gedaan");
}

}  // namespace vakkoor
