// SPDX-License-Identifier: GPL-3.0-or-later
// "ongedaan maken" and "opnieuw doen".
#include "command_guard.h"
#include "form.h"

namespace vakkoor {

namespace {

// One step back or forth through the game's history, refused while an analysis step waits.
void walkHistory(TForm1& form, bool (Game::*walk)(), const char* noStep, const char* done) {
    if (form.commandGuard->refusesDuringStep()) {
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
    walkHistory(*this, &Game::undo, "niets om ongedaan te maken", "ongedaan gemaakt");
}

void TForm1::redoChange() {
    walkHistory(*this, &Game::redo, "niets om opnieuw te doen", "opnieuw gedaan");
}

}  // namespace vakkoor
