// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_file.h"

#include "options.h"

#include <sstream>
#include <vector>

namespace vakkoor {

namespace {

const char* const header = "vakkoor-spel 2";
// The version before the clock: the same lines without "klok".
const char* const headerWithoutClock = "vakkoor-spel 1";
const char* const trailer = "einde";
const char* const hexDigits = "0123456789abcdef";

// Names are kept on one line: a backslash and a line end are written as escapes.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        if (ch == '\\') {
            out += "\\\\";
        } else if (ch == '\n') {
            out += "\\n";
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
        } else if (i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == 'n')) {
            out += text[++i] == 'n' ? '\n' : '\\';
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string digitsText(const Filling& digits) {
    std::string text(81, '0');
    for (std::size_t c = 0; c < 81; ++c) {
        text[c] = static_cast<char>('0' + digits[c]);
    }
    return text;
}

std::string kindsText(const std::array<CellKind, 81>& kinds) {
    std::string text(81, '0');
    for (std::size_t c = 0; c < 81; ++c) {
        text[c] = static_cast<char>('0' + static_cast<int>(kinds[c]));
    }
    return text;
}

// One cell's digit and kind as read; false where they cannot stand together.
bool readCell(char digit, char kind, std::uint8_t& d, CellKind& k) {
    if (digit < '0' || digit > '9' || kind < '0' || kind > '2') {
        return false;
    }
    d = static_cast<std::uint8_t>(digit - '0');
    k = static_cast<CellKind>(kind - '0');
    return k == CellKind::ckFree || d != 0;
}

std::optional<Puzzle> readPuzzle(const std::string& digits, const std::string& kinds) {
    if (digits.size() != 81 || kinds.size() != 81) {
        return std::nullopt;
    }
    Puzzle puzzle;
    for (std::size_t c = 0; c < 81; ++c) {
        if (!readCell(digits[c], kinds[c], puzzle.digits[c], puzzle.kinds[c])) {
            return std::nullopt;
        }
    }
    return puzzle;
}

// The text after "key " on line, which must begin so.
std::optional<std::string> field(const std::string& line, const std::string& key) {
    if (line.compare(0, key.size() + 1, key + " ") != 0) {
        return std::nullopt;
    }
    return line.substr(key.size() + 1);
}

std::optional<unsigned long> number(const std::string& text, unsigned long most) {
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned long value = std::stoul(text);
    return value <= most ? std::optional<unsigned long>(value) : std::nullopt;
}

// "A B", two numbers of at most mostA and mostB.
std::optional<std::pair<std::size_t, std::size_t>> twoNumbers(const std::string& text,
                                                              unsigned long mostA,
                                                              unsigned long mostB) {
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) {
        return std::nullopt;
    }
    const auto a = number(text.substr(0, space), mostA);
    const auto b = number(text.substr(space + 1), mostB);
    if (!a || !b) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<std::size_t>(*a), static_cast<std::size_t>(*b));
}

// "SECONDS TIPS hulp|zonder".
std::optional<KeptClock> readClock(const std::string& text) {
    const std::size_t help = text.rfind(' ');
    const auto numbers = help != std::string::npos
                             ? twoNumbers(text.substr(0, help), 999999999, 999999)
                             : std::nullopt;
    const std::string helped = help != std::string::npos ? text.substr(help + 1) : std::string();
    if (!numbers || (helped != "hulp" && helped != "zonder")) {
        return std::nullopt;
    }
    return KeptClock{std::chrono::seconds{numbers->first}, static_cast<int>(numbers->second),
                     helped == "hulp"};
}

// A label from its three lines, "bestand NAME", "titel CAPTION" and "map FOLDER".
std::optional<FileLabel> readLabel(const std::string* lines) {
    const auto name = field(lines[0], "bestand");
    const auto caption = field(lines[1], "titel");
    const auto folder = field(lines[2], "map");
    const auto fileName = name ? unescaped(*name) : std::nullopt;
    const auto title = caption ? unescaped(*caption) : std::nullopt;
    const auto where = folder ? unescaped(*folder) : std::nullopt;
    if (!fileName || !title || !where) {
        return std::nullopt;
    }
    return FileLabel{*fileName, *title, *where};
}

void writeLabel(std::ostream& out, const FileLabel& label) {
    out << "bestand " << escaped(label.fileName) << '\n';
    out << "titel " << escaped(label.caption) << '\n';
    out << "map " << escaped(label.folder) << '\n';
}

bool readOptions(const std::string& text, Board& board) {
    if (text.size() != 3 * 81) {
        return false;
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const char* digit = std::char_traits<char>::find(hexDigits, 16, text[3 * (nr - 1) + i]);
            if (digit == nullptr) {
                return false;
            }
            value = value * 16 + static_cast<unsigned>(digit - hexDigits);
        }
        if ((value & ~static_cast<unsigned>(allOptions)) != 0) {
            return false;
        }
        board.at(nr).options = static_cast<Mask>(value);
    }
    return true;
}

}  // namespace

std::string gameFileText(const KeptGame& kept) {
    const GameState& state = kept.game;
    const Puzzle onBoard = Puzzle::ofBoard(state.board);
    std::ostringstream out;
    out << header << '\n';
    out << "cijfers " << digitsText(onBoard.digits) << '\n';
    out << "soorten " << kindsText(onBoard.kinds) << '\n';
    out << "opties ";
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const Mask options = state.board.at(nr).options;
        out << hexDigits[options >> 8 & 15] << hexDigits[options >> 4 & 15]
            << hexDigits[options & 15];
    }
    out << '\n';
    out << "oplosser " << static_cast<int>(state.solveState) << ' ' << state.solutionCount << '\n';
    out << "klok " << std::chrono::duration_cast<std::chrono::seconds>(kept.clock.played).count()
        << ' ' << kept.clock.tips << ' ' << (kept.clock.helped ? "hulp" : "zonder") << '\n';
    writeLabel(out, state.file);
    const PuzzleCollection& collection = state.collection;
    out << "verzameling " << collection.position << ' ' << collection.size() << '\n';
    writeLabel(out, collection.label);
    for (const Puzzle& puzzle : *collection.puzzles) {
        out << digitsText(puzzle.digits) << ' ' << kindsText(puzzle.kinds) << '\n';
    }
    out << trailer << '\n';
    return out.str();
}

namespace {

// True when a free cell of the puzzle holds a digit: one the solver put there.
bool holdsSolverDigits(const Puzzle& puzzle) {
    for (std::size_t c = 0; c < 81; ++c) {
        if (puzzle.kinds[c] == CellKind::ckFree && puzzle.digits[c] != 0) {
            return true;
        }
    }
    return false;
}

// The fault of a kept game's text; the game goes into kept only when there is none.
std::string readGame(const std::string& text, KeptGame& kept) {
    if (text.empty()) {
        return "het bestand is leeg";
    }
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    if (text.find('\r') != std::string::npos) {
        return "de regels eindigen op CR LF";
    }
    // The clock stands after the solver's line; without it the rest is read as version 1.
    constexpr std::size_t clockLine = 5;
    if (lines[0] == header) {
        if (lines.size() <= clockLine) {
            return "het bestand is afgebroken";
        }
        const auto fields = field(lines[clockLine], "klok");
        const std::optional<KeptClock> read = fields ? readClock(*fields) : std::nullopt;
        if (!read) {
            return "de regel van de klok klopt niet";
        }
        kept.clock = *read;
        lines.erase(lines.begin() + clockLine);
    } else if (lines[0] != headerWithoutClock) {
        return std::string("de eerste regel is niet \"") + header + "\"";
    }
    GameState& game = kept.game;
    // The header, the board's three lines, the solver, a label, the collection and its label,
    // and the end.
    constexpr std::size_t fixedLines = 13;
    if (lines.size() < fixedLines || lines.back() != trailer || text.back() != '\n') {
        return "het bestand is afgebroken";
    }
    const auto digits = field(lines[1], "cijfers");
    const auto kinds = field(lines[2], "soorten");
    const auto options = field(lines[3], "opties");
    const std::optional<Puzzle> onBoard =
        digits && kinds ? readPuzzle(*digits, *kinds) : std::nullopt;
    if (!onBoard) {
        return "de cijfers of soorten van het bord kloppen niet";
    }
    if (!options || !readOptions(*options, game.board)) {
        return "de opties van het bord kloppen niet";
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        game.board.at(nr).digit = onBoard->digits[nr - 1];
        game.board.at(nr).kind = onBoard->kinds[nr - 1];
    }
    const auto solver = field(lines[4], "oplosser");
    const auto solverFields = solver ? twoNumbers(*solver, 2, 65535) : std::nullopt;
    if (!solverFields) {
        return "de regel van de oplosser klopt niet";
    }
    game.solveState = static_cast<SolveState>(solverFields->first);
    game.solutionCount = static_cast<std::uint16_t>(solverFields->second);
    const auto label = readLabel(&lines[5]);
    const auto collectionLabel = readLabel(&lines[9]);
    if (!label || !collectionLabel) {
        return "de naam van het bestand klopt niet";
    }
    game.file = *label;
    const auto collection = field(lines[8], "verzameling");
    const auto collectionFields =
        collection ? twoNumbers(*collection, 999999, 999999) : std::nullopt;
    if (!collectionFields) {
        return "de regel van de verzameling klopt niet";
    }
    const auto [position, count] = *collectionFields;
    if (lines.size() != fixedLines + count) {
        return "de verzameling heeft " + std::to_string(lines.size() - fixedLines) +
               " puzzels, geen " + std::to_string(count);
    }
    if (count > 0 ? position >= count : position != 0) {
        return "de plaats in de verzameling ligt erbuiten";
    }
    PuzzleList puzzles;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = lines[fixedLines - 1 + i];
        const std::optional<Puzzle> puzzle = line.size() == 163 && line[81] == ' '
                                                 ? readPuzzle(line.substr(0, 81), line.substr(82))
                                                 : std::nullopt;
        // A collection holds the puzzles as they were read: givens and the player's digits.
        if (!puzzle || holdsSolverDigits(*puzzle)) {
            return "puzzel " + std::to_string(i + 1) + " van de verzameling klopt niet";
        }
        puzzles.push_back(*puzzle);
    }
    game.collection = {std::make_shared<const PuzzleList>(std::move(puzzles)), position,
                       *collectionLabel};
    return {};
}

// True when the board bears out what the solver's state claims: a solution found stands whole
// on the board and was counted; "no solution" and a fresh start leave the solver's cells empty.
bool solverStateBorneOut(const GameState& game) {
    if (game.solveState == SolveState::ssFound) {
        return game.solutionCount > 0 && digitsSolved(game.board);
    }
    return !holdsSolverDigits(Puzzle::ofBoard(game.board));
}

}  // namespace

GameFileRead readGameFile(const std::string& text) {
    KeptGame kept{};
    const std::string fault = readGame(text, kept);
    if (!fault.empty()) {
        return {std::nullopt, fault, false};
    }
    GameState& game = kept.game;
    const bool solverAfresh = !solverStateBorneOut(game);
    if (solverAfresh) {
        // The solver's digits are not believed either; the givens, the player's digits and the
        // options stay.
        forEachBoardCell(game.board, [](TCell& cell, int) {
            if (cell.kind == CellKind::ckFree) {
                cell.digit = 0;
            }
        });
        game.solveState = SolveState::ssFresh;
        game.solutionCount = 0;
    }
    return {kept, {}, solverAfresh};
}

bool worthResuming(const Board& board) {
    bool anyDigit = false;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        anyDigit = anyDigit || board.at(nr).digit != 0;
    }
    return anyDigit && !digitsSolved(board);
}

}  // namespace vakkoor
