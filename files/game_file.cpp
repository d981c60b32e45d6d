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
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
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
        out << hexDigits[options >> 8 & 15] << hexDigits[options >> 4 & 15] << hexDigits[options & 15];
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

std::optional<KeptGame> parseGameFile(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // The clock stands after the solver's line; without it the rest is read as version 1.
    constexpr std::size_t clockLine = 5;
    KeptClock clock;
    if (!lines.empty() && lines[0] == header) {
        const auto fields =
            lines.size() > clockLine ? field(lines[clockLine], "klok") : std::nullopt;
        const std::optional<KeptClock> read = fields ? readClock(*fields) : std::nullopt;
        if (!read) {
            return std::nullopt;
        }
        clock = *read;
        lines.erase(lines.begin() + clockLine);
    } else if (!lines.empty() && lines[0] == headerWithoutClock) {
        lines[0] = header;
    }
    // The header, the board's three lines, the solver, a label, the collection and its label,
    // and the end.
    constexpr std::size_t fixedLines = 13;
    if (lines.size() < fixedLines || lines[0] != header || lines.back() != trailer) {
        return std::nullopt;
    }
    const auto digits = field(lines[1], "cijfers");
    const auto kinds = field(lines[2], "soorten");
    const auto options = field(lines[3], "opties");
    const auto solver = field(lines[4], "oplosser");
    const auto label = readLabel(&lines[5]);
    const auto collection = field(lines[8], "verzameling");
    const auto collectionLabel = readLabel(&lines[9]);
    if (!digits || !kinds || !options || !solver || !label || !collection || !collectionLabel) {
        return std::nullopt;
    }
    GameState game{};
    const std::optional<Puzzle> onBoard = readPuzzle(*digits, *kinds);
    if (!onBoard || !readOptions(*options, game.board)) {
        return std::nullopt;
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        game.board.at(nr).digit = onBoard->digits[nr - 1];
        game.board.at(nr).kind = onBoard->kinds[nr - 1];
    }
    const auto solverFields = twoNumbers(*solver, 2, 65535);
    const auto collectionFields = twoNumbers(*collection, 999999, 999999);
    if (!solverFields || !collectionFields) {
        return std::nullopt;
    }
    game.solveState = static_cast<SolveState>(solverFields->first);
    game.solutionCount = static_cast<std::uint16_t>(solverFields->second);
    game.file = *label;

    const auto [position, count] = *collectionFields;
    if (lines.size() != fixedLines + count || (count > 0 ? position >= count : position != 0)) {
        return std::nullopt;
    }
    PuzzleList puzzles;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = lines[fixedLines - 1 + i];
        const std::optional<Puzzle> puzzle =
            line.size() == 163 && line[81] == ' ' ? readPuzzle(line.substr(0, 81), line.substr(82))
                                                   : std::nullopt;
        if (!puzzle) {
            return std::nullopt;
        }
        puzzles.push_back(*puzzle);
    }
    game.collection = {std::make_shared<const PuzzleList>(std::move(puzzles)), position,
                       *collectionLabel};
    return KeptGame{game, clock};
}

bool worthResuming(const Board& board) {
    bool anyDigit = false;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        anyDigit = anyDigit || board.at(nr).digit != 0;
    }
    return anyDigit && !digitsSolved(board);
}

}  // namespace vakkoor
