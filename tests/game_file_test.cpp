// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game: written and read back whole, and anything else refused without a fault.
#include <gtest/gtest.h>

#include <string>

#include "game_file.h"
#include "game_unit.h"
#include "puzzles.h"

namespace vakkoor::testing {
namespace {

// Writes a game to text with gameFileText, reads it back with parseGameFile and compares the two
// states part by part, then damages that text in one way at a time and expects no state from the
// reader. gameInPlay builds the state the tests mostly start from, with a collection, a player's
// digit and a removed option, so that a part lost on the way would show. Further tests check that
// resume is one undoable step and which boards are worth resuming.
const std::string easy =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// A game in the middle of play: a collection of two, the second shown, a player's digit, an
// option taken away by hand, under a name with a backslash and a line end in it.
GameState gameInPlay() {
    Game game;
    game.openCollection({Puzzle::ofGivens(fillingOfLine(easy)),
                         Puzzle::ofGivens(fillingOfLine(readCollection("norvig_easy50.txt")[1]))},
                        {"twee\\regels\nnaam.txt", "Vakkoor : twee", "/map/met spatie"});
    game.showCollectionPuzzle(1);
    std::uint8_t nr = 1;
    while (game.board().at(nr).kind != CellKind::ckFree) {
        ++nr;
    }
    const Mask options = game.board().at(nr).options;
    const auto d = static_cast<std::uint8_t>(lowestBit(options));
    EXPECT_TRUE(game.enterDigit(nr, d, Mode::modePlay));
    std::uint8_t other = static_cast<std::uint8_t>(nr + 1);
    while (optionCount(game.board().at(other).options) < 2) {
        ++other;
    }
    EXPECT_TRUE(game.removeOption(
        other, static_cast<std::uint8_t>(lowestBit(game.board().at(other).options)),
        Mode::modePlay));
    return game.state();
}

std::string allOptionsOf(const Board& board) {
    std::string text;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        text += std::to_string(board.at(nr).options) + " ";
    }
    return text;
}

TEST(GameFileTest, KeepsEveryPartOfTheGame) {
    const GameState kept = gameInPlay();
    const KeptClock clock{std::chrono::hours{30} + std::chrono::seconds{7}, 3, true};
    const std::optional<KeptGame> readBack = readGameFile(gameFileText({kept, clock})).kept;
    ASSERT_TRUE(readBack.has_value());
    EXPECT_TRUE(readBack->clock == clock);
    const GameState* read = &readBack->game;
    EXPECT_EQ(allOptionsOf(read->board), allOptionsOf(kept.board));
    EXPECT_EQ(Puzzle::ofBoard(read->board), Puzzle::ofBoard(kept.board));
    EXPECT_EQ(read->solveState, kept.solveState);
    EXPECT_EQ(read->file.fileName, "twee\\regels\nnaam.txt");
    EXPECT_EQ(read->file.caption, kept.file.caption);
    EXPECT_EQ(read->file.folder, "/map/met spatie");
    EXPECT_EQ(*read->collection.puzzles, *kept.collection.puzzles);
    EXPECT_EQ(read->collection.position, 1u);
    EXPECT_EQ(read->collection.label.fileName, kept.collection.label.fileName);
}

TEST(GameFileTest, AResumedGameIsOneStepBack) {
    const GameState kept = readGameFile(gameFileText({gameInPlay(), {}})).kept->game;
    Game game;
    ASSERT_TRUE(game.enterDigit(1, 5, Mode::modeNew));
    const GameState before = game.state();
    game.resume(kept);
    EXPECT_TRUE(game.state() == kept);
    EXPECT_EQ(game.collection().size(), 2u);
    ASSERT_TRUE(game.undo());
    EXPECT_TRUE(game.state() == before);
    EXPECT_EQ(game.collection().size(), 0u);
}

// The text with the kind of the first empty cell on the board made "given".
std::string givenWithoutDigit(std::string text) {
    // Both labels are eight characters long, and both rows hold one character per cell, so an
    // offset in one row is the same cell in the other. With digits "403..." the first 0 is at
    // offset 1, and the second kind becomes 1.
    const std::size_t digits = text.find("cijfers ") + 8;
    const std::size_t kinds = text.find("soorten ") + 8;
    const std::size_t empty = text.find('0', digits) - digits;
    text[kinds + empty] = '1';
    return text;
}

TEST(GameFileTest, RefusesWhatIsNotAWholeKeptGame) {
    const std::string text = gameFileText({gameInPlay(), {std::chrono::seconds{754}, 2, false}});
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"a puzzle line", easy + "\n"},
        {"cut off before its end", text.substr(0, text.size() / 2)},
        {"without the last line", text.substr(0, text.rfind("einde"))},
        {"another version", replaced("vakkoor-spel 2", "vakkoor-spel 3")},
        {"without its clock", replaced("klok 754 2 zonder\n", "")},
        {"a time that is no number", replaced("klok 754", "klok 7:54")},
        {"a negative time", replaced("klok 754", "klok -754")},
        {"a clock without its tips", replaced("klok 754 2", "klok 754")},
        {"neither help nor without", replaced("2 zonder", "2 soms")},
        {"the older version with a time", replaced("vakkoor-spel 2", "vakkoor-spel 1")},
        {"CR LF line ends",
         [&] {
             std::string crlf;
             for (const char ch : text) {
                 crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
             }
             return crlf;
         }()},
        {"the last line end cut off", text.substr(0, text.size() - 1)},
        {"a given without a digit", givenWithoutDigit(text)},
        {"an option beyond 9",
         replaced("opties " + text.substr(text.find("opties ") + 7, 3), "opties 7fe")},
        {"an option line too short", replaced("opties ", "opties 3fe")},
        {"an unknown solver state", replaced("oplosser 0", "oplosser 7")},
        {"a broken escape", replaced("\\\\", "\\x")},
        {"a place beyond the collection", replaced("verzameling 1 2", "verzameling 2 2")},
        {"a solver's digit in a puzzle of the collection", replaced("\n003020600", "\n103020600")},
        {"more puzzles said than kept", replaced("verzameling 1 2", "verzameling 1 3")},
        {"a collection without its label",
         replaced("verzameling 1 2\nbestand", "verzameling 1 2\nb")},
        {"a label without its folder", replaced("\nmap ", "\nmaap ")},
        {"binary bytes", std::string("\0\1\2vakkoor", 10)},
    };
    for (const auto& [name, broken] : cases) {
        const GameFileRead read = readGameFile(broken);
        EXPECT_FALSE(read.kept.has_value()) << name;
        EXPECT_FALSE(read.fault.empty()) << name;
    }
}

// The game of easy with the solver's state and count as given, and every free cell holding
// freeDigit (0 for none) or, with freeDigit 10, the solution's digit.
GameState claimed(SolveState state, std::uint16_t count, std::uint8_t freeDigit) {
    Game game;
    game.loadPuzzle(Puzzle::ofGivens(fillingOfLine(easy)), {});
    if (freeDigit == 10) {
        game.solveNext();
    }
    GameState kept = game.state();
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        TCell& cell = kept.board.at(nr);
        if (cell.kind == CellKind::ckFree && freeDigit < 10) {
            cell.digit = freeDigit;
        }
    }
    kept.solveState = state;
    kept.solutionCount = count;
    return kept;
}

// A solver's state is believed only where the board bears it out; else the solver starts afresh
// and its next press shows the first true solution.
TEST(GameFileTest, ASolverStateIsBelievedOnlyWhereTheBoardBearsItOut) {
    struct Case {
        const char* name;
        GameState kept;
        bool believed;
    };
    const Case cases[] = {
        {"the solution found", claimed(SolveState::ssFound, 1, 10), true},
        {"no further solution", claimed(SolveState::ssNone, 1, 0), true},
        {"afresh over empty cells", claimed(SolveState::ssFresh, 4, 0), true},
        {"found over digits that are no solution", claimed(SolveState::ssFound, 3, 1), false},
        {"found over empty cells", claimed(SolveState::ssFound, 65535, 0), false},
        {"found but never counted", claimed(SolveState::ssFound, 0, 10), false},
        {"no solution beside the solver's digits", claimed(SolveState::ssNone, 1, 10), false},
        // The one search that takes digits in free cells as they stand can run for hours.
        {"afresh over the solver's digits", claimed(SolveState::ssFresh, 4, 10), false},
    };
    for (const Case& c : cases) {
        const GameFileRead read = readGameFile(gameFileText({c.kept, {}}));
        ASSERT_TRUE(read.kept.has_value()) << c.name;
        EXPECT_EQ(read.solverAfresh, !c.believed) << c.name;
        if (c.believed) {
            EXPECT_TRUE(read.kept->game == c.kept) << c.name;
            continue;
        }
        EXPECT_EQ(read.kept->game.solveState, SolveState::ssFresh) << c.name;
        Game game;
        game.resume(read.kept->game);
        EXPECT_EQ(game.solveNext(), SolveState::ssFound) << c.name;
        EXPECT_TRUE(digitsSolved(game.board())) << c.name;
        EXPECT_EQ(game.solutionCount(), 1) << c.name;
    }
}

// A game kept before the clock came is read whole, with no time spent.
TEST(GameFileTest, ReadsTheVersionWithoutTime) {
    const GameState kept = gameInPlay();
    std::string text = gameFileText({kept, {std::chrono::seconds{754}, 2, true}});
    text.replace(text.find("vakkoor-spel 2"), 14, "vakkoor-spel 1");
    text.erase(text.find("klok 754 2 hulp\n"), 16);
    const std::optional<KeptGame> read = readGameFile(text).kept;
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->game == kept);
    EXPECT_TRUE(read->clock == KeptClock{});
}

TEST(GameFileTest, OnlyAGameUnderWayIsWorthResuming) {
    Board empty{};
    empty.clear();
    EXPECT_FALSE(worthResuming(empty));
    EXPECT_TRUE(worthResuming(gameInPlay().board));

    Game solved;
    solved.loadPuzzle(Puzzle::ofGivens(fillingOfLine(easy)), {});
    // The solver fills the free cells, which leaves nothing to play on the board.
    ASSERT_EQ(solved.solveNext(), SolveState::ssFound);
    EXPECT_FALSE(worthResuming(solved.board()));
}

}  // namespace
}  // namespace vakkoor::testing
