// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_guard.h"

#include "form.h"
#include "game_clock.h"

namespace vakkoor {

bool CommandGuard::refuses() {
    if (form_.puzzleBeingMade()) {
        form_.setMessage(QStringLiteral("wacht: puzzel wordt gemaakt (Escape breekt af)"));
        return true;
    }
    if (form_.gameClock->paused()) {
        form_.setMessage(form_.gameClock->pauseText());
        return true;
    }
    if (openDialogs_ > 0) {
        form_.setMessage(QStringLiteral("wacht: sluit eerst het venster dat openstaat"));
        return true;
    }
    return false;
}

bool CommandGuard::refusesDuringStep() {
    if (!form_.analysisRun->waits()) {
        return false;
    }
    form_.setMessage(QStringLiteral("verlaat analyse mode"));
    return true;
}

}  // namespace vakkoor
