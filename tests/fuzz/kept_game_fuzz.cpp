// SPDX-License-Identifier: GPL-3.0-or-later
// The kept-game reader on any bytes; a game it accepts is written and read back the same, and is
// resumed, solved, undone, given a tip and rated. No solution it reports may be none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game.h"
#include "game_file.h"
#include "hint.h"
#include "options.h"
#include "rating.h"

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vakkoor::GameFileRead read =
        vakkoor::readGameFile(std::string(reinterpret_cast<const char*>(data), size));
    require(read.kept.has_value() == read.fault.empty());
    if (!read.kept) {
        return 0;
    }
    const vakkoor::GameFileRead again = vakkoor::readGameFile(vakkoor::gameFileText(*read.kept));
    require(again.kept && *again.kept == *read.kept && !again.solverAfresh);

    vakkoor::Game game;
    const vakkoor::GameState before = game.state();
    game.resume(read.kept->game);
    for (int press = 0; press < 2; ++press) {
        if (game.solveNext() == vakkoor::SolveState::ssFound) {
            require(vakkoor::digitsSolved(game.board()));
        }
    }
    vakkoor::findHint(game.board());
    vakkoor::ratePuzzle(vakkoor::givensOnBoard(game.board()));
    while (game.undo()) {
    }
    require(game.state() == before);
    return 0;
}
