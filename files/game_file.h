// SPDX-License-Identifier: GPL-3.0-or-later
// The game as it is kept between sessions: the board with its kinds and options, the solver's
// state, the file's label and the collection with the place in it, as lines of text.
#ifndef VAKKOOR_FILES_GAME_FILE_H
#define VAKKOOR_FILES_GAME_FILE_H

#include <optional>
#include <string>

#include "game.h"

namespace vakkoor {

// The text of a kept game.
std::string gameFileText(const GameState& game);

// A kept game as read from its text.
struct GameFileRead {
    // The game; none when the text is not a whole kept game of this version, whatever else it is.
    std::optional<GameState> game;
    // Without a game, what is wrong with the text, in words for the user.
    std::string fault;
    // The solver's state or count was not borne out by the board: the game's solver starts
    // afresh.
    bool solverAfresh;
};

// The game that text keeps, checked before it is believed.
GameFileRead readGameFile(const std::string& text);

// True when a game is worth keeping to resume: neither empty nor solved.
bool worthResuming(const Board& board);

}  // namespace vakkoor

#endif
