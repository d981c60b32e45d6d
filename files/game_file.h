// SPDX-License-Identifier: GPL-3.0-or-later
// The game as it is kept between sessions: the board with its kinds and options, the solver's
// state, the time spent on the puzzle, the file's label and the collection with the place in it,
// as lines of text.
#ifndef VAKKOOR_FILES_GAME_FILE_H
#define VAKKOOR_FILES_GAME_FILE_H

#include <optional>
#include <string>

#include "game.h"
#include "play_clock.h"

namespace vakkoor {

// What the clock knows of the game: the time on it, kept in whole seconds, the tips taken and
// whether "oplossen" or the analysis helped.
struct KeptClock {
    Milliseconds played{0};
    int tips = 0;
    bool helped = false;
    bool operator==(const KeptClock& other) const {
        return played == other.played && tips == other.tips && helped == other.helped;
    }
};

struct KeptGame {
    GameState game;
    KeptClock clock;
    bool operator==(const KeptGame& other) const {
        return game == other.game && clock == other.clock;
    }
};

// The text of a kept game.
std::string gameFileText(const KeptGame& kept);

// A kept game as read from its text.
struct GameFileRead {
    // The game and its clock; none when the text is not a whole kept game of this version or the
    // one before it (which kept no time), whatever else it is.
    std::optional<KeptGame> kept;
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
