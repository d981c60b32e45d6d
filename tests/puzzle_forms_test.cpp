// SPDX-License-Identifier: GPL-3.0-or-later
// The text forms of a puzzle that people exchange, read by the one reader of every form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io_unit.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

// The givens of a puzzle on the board as an 81-character line, "." for every other cell.
std::string givensOf(const Puzzle& puzzle) {
    // Goes through a board, so forms are compared by the givens they produce and not by their
    // text; a player's digit would show as an empty cell.
    return givensToLine(testing::boardOfPuzzle(puzzle));
}

// A line's cells as nine rows, each row's cells joined as makeRow says.
template <typename MakeRow>
std::string gridOf(const std::string& line, MakeRow makeRow, const std::string& border = "") {
    // The line must have 81 characters, and makeRow returns its row without a line end. A border
    // goes only between bands, before rows 4 and 7; callers that want a frame add the top and
    // bottom themselves.
    std::string text;
    for (int y = 0; y < 9; ++y) {
        if (y == 3 || y == 6) {
            // Without a border nothing is added, not even a blank line, so row n stays on line n
            // of the text.
            text += border.empty() ? "" : border + "\n";
        }
        text += makeRow(line.substr(9 * y, 9)) + "\n";
    }
    return text;
}

std::string spacedRow(const std::string& cells) {
    std::string row;
    for (int x = 0; x < 9; ++x) {
        // Gives 21 characters: nine cells, six single spaces and two bars of three characters, as
        // in "1 2 3 | 4 5 6 | 7 8 9". The refusal test relies on that width.
        row += (x == 0 ? "" : x % 3 == 0 ? " | " : " ") + cells.substr(x, 1);
    }
    return row;
}

std::string plainRow(const std::string& cells) {
    return cells;
}

std::string ssRow(const std::string& cells) {
    // Eleven characters, or twelve with the line end that gridOf adds; the refusal test cuts whole
    // rows off in steps of twelve.
    return cells.substr(0, 3) + "|" + cells.substr(3, 3) + "|" + cells.substr(6, 3);
}

// Read while the program starts, before any test runs. The tests rely on "." for the empty cells
// of this line.
const std::string puzzle = testing::readCollection("norvig_top95.txt").front();
// A second puzzle for the places where the reader must ignore what follows, such as a state
// section; if it were read, the count or the givens would differ.
const std::string other = testing::readCollection("norvig_top95.txt").at(1);

// puzzle with its empty cells written as mark.
std::string withEmpty(char mark) {
    std::string line = puzzle;
    for (char& ch : line) {
        ch = ch == '.' ? mark : ch;
    }
    return line;
}

TEST(PuzzleForms, EveryFormGivesThePuzzle) {
    // 81 cells, four characters of line end and comment start, and 77 sevens make 162, the size of
    // the binary form. The size alone therefore must not decide how the text is read.
    std::string textDigits = puzzle + "\r\n# " + std::string(77, '7');
    ASSERT_EQ(textDigits.size(), 162u);
    // The form names the case in a failure message. Every text must yield the same single puzzle,
    // whatever surrounds it.
    const struct {
        const char* form;
        std::string text;
    } cases[] = {
        {"line", puzzle},
        {"line with a line end", puzzle + "\n"},
        {"CRLF line ends and blank lines", "\r\n  \r\n" + puzzle + "\r\n\r\n"},
        {"trailing spaces", "   " + puzzle + " \t  \n"},
        {"a rating after the line", puzzle + "  99.3 hardest\n"},
        {"zeros for empty cells", withEmpty('0')},
        {"dashes for empty cells", withEmpty('-')},
        {"stars for empty cells", withEmpty('*')},
        {"underscores for empty cells", withEmpty('_')},
        {"byte-order mark", "\xEF\xBB\xBF" + puzzle + "\n"},
        {"a 162-byte file of text digits", textDigits},
        {"plain grid", gridOf(puzzle, plainRow)},
        {"grid with spaces and borders", gridOf(puzzle, spacedRow, "------+-------+------")},
        {"grid framed in stars",
         "*-----------*\n" +
             gridOf(
                 puzzle, [](const std::string& row) { return "|" + ssRow(row) + "|"; },
                 "|---+---+---|") +
             "*-----------*\n"},
        {"grid of another program", gridOf(puzzle, ssRow, "-----------")},
        {"grid with nine dashes between the bands", gridOf(puzzle, plainRow, "---------")},
        {"grid framed in nine dashes",
         "---------\n" + gridOf(puzzle, plainRow, "---------") + "---------\n"},
        {"grid with nine dashes and bars between the bands", gridOf(puzzle, ssRow, "---|---|---")},
        {"nine-dash borders, then the state", "[Puzzle]\n" + gridOf(puzzle, plainRow, "---------") +
                                                  "[State]\n" +
                                                  gridOf(other, plainRow, "---------")},
        {"grid with = borders", gridOf(puzzle, spacedRow, "======+=======+======")},
        {"header and sections; the state ignored", "#A maker\n#D een beschrijving\n\n[Puzzle]\n" +
                                                       gridOf(puzzle, ssRow) + "[State]\n" +
                                                       gridOf(other, ssRow)},
        {"a grid ends the reading", gridOf(puzzle, ssRow) + "\n" + other + "\nrommel\n"},
    };
    for (const auto& c : cases) {
        const PuzzleList puzzles = parsePuzzles(c.text, "tekst");
        // Stops the test here, because the next line needs an element to look at.
        ASSERT_EQ(puzzles.size(), 1u) << c.form;
        EXPECT_EQ(givensOf(puzzles[0]), puzzle) << c.form;
    }
}

TEST(PuzzleForms, TextDigitsBecomeGivens) {
    const Board board = testing::boardOfPuzzle(parsePuzzles(puzzle, "tekst").at(0));
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        // Cells count from 1 and characters from 0, so cell 1 is puzzle[0].
        const char ch = puzzle[nr - 1];
        EXPECT_EQ(board.at(nr).kind, ch == '.' ? CellKind::ckFree : CellKind::ckGiven) << int(nr);
        EXPECT_EQ(board.at(nr).digit, ch == '.' ? 0 : ch - '0') << int(nr);
    }
}

TEST(PuzzleForms, ARowOfNineEmptyCellsIsNoBorder) {
    // line with row 5, and then row 1, empty.
    std::string fifth = puzzle;
    // Row 5 starts after four rows of nine, at index 36.
    fifth.replace(36, 9, std::string(9, '.'));
    std::string first = puzzle;
    first.replace(0, 9, std::string(9, '.'));
    // grid with the dots of the first occurrence of row written as dashes.
    const auto dashedRow = [](std::string grid, const std::string& row) {
        // The row must occur in the grid, or the iterator would point outside it. Only dots are
        // replaced, so "...|...|..." becomes "---|---|---" with its bars intact, the very text
        // that serves as a border in EveryFormGivesThePuzzle.
        const auto at = grid.begin() + static_cast<std::ptrdiff_t>(grid.find(row));
        std::replace(at, at + static_cast<std::ptrdiff_t>(row.size()), '.', '-');
        return grid;
    };
    // Each text has eight rows besides the dashed one, so the dashes must count as the ninth row.
    // In the earlier test nine other rows are present and the same dashes are borders. The reader
    // can thus settle the matter only from the rest of the grid, also when a section or other text
    // ends it.
    const struct {
        const char* form;
        std::string text;
        std::string line;
    } cases[] = {
        {"among borders of eleven dashes",
         dashedRow(gridOf(fifth, ssRow, "-----------"), "...|...|..."), fifth},
        {"in a plain grid", dashedRow(gridOf(fifth, plainRow), "........."), fifth},
        {"as the first line", dashedRow(gridOf(first, plainRow), "........."), first},
        {"before a section", dashedRow(gridOf(fifth, plainRow), ".........") + "[State]\n" + other,
         fifth},
        {"before other text", dashedRow(gridOf(fifth, plainRow), ".........") + "rommel\n", fifth},
    };
    for (const auto& c : cases) {
        const PuzzleList puzzles = parsePuzzles(c.text, "tekst");
        ASSERT_EQ(puzzles.size(), 1u) << c.form;
        EXPECT_EQ(givensOf(puzzles[0]), c.line) << c.form;
    }
}

TEST(PuzzleForms, ACollectionOfLines) {
    const std::vector<std::string> lines = testing::readCollection("norvig_top95.txt");
    std::string text = "# verzameling\n";
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    const PuzzleList all = parsePuzzles(text, "verzameling");
    // The count catches a line lost or read twice in the middle, which comparing only the two ends
    // would miss.
    ASSERT_EQ(all.size(), lines.size());
    EXPECT_EQ(givensOf(all.front()), lines.front());
    EXPECT_EQ(givensOf(all.back()), lines.back());

    // Asked for the first only, the reader stops there and never sees a later fault.
    const PuzzleList first = parsePuzzles(text + "rommel\n", "verzameling", 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(givensOf(first[0]), lines.front());
}

TEST(PuzzleForms, RefusalsSayWhatWasExpected) {
    std::string shortRow = gridOf(puzzle, spacedRow);
    shortRow.replace(shortRow.find(spacedRow(puzzle.substr(54, 9))), 21, "1 2 3 | 4 5 6 | 7 8");
    // Drops the first row, eleven characters and its line end.
    const std::string eightRows = gridOf(puzzle, ssRow).substr(12);
    const std::string noPuzzle = "geen puzzel gevonden (verwacht 162 bytes, 81 tekens of 9 rijen)";
    const struct {
        const char* form;
        std::string text;
        std::string message;
    } cases[] = {
        {"empty", "", "tekst: " + noPuzzle},
        {"only white space and comments", " \n\t\r\n# niets\n", "tekst: " + noPuzzle},
        {"a row of eight", shortRow, "tekst, regel 7: rij 7 heeft 8 velden"},
        {"eight rows", eightRows, "tekst: het rooster heeft 8 van de 9 rijen"},
        {"a section inside the grid", gridOf(puzzle, ssRow).substr(36) + "[State]\n",
         "tekst, regel 7: het rooster heeft 6 van de 9 rijen"},
        {"nine-dash borders and eight rows", gridOf(puzzle, plainRow, "---------").substr(10),
         "tekst: het rooster heeft 8 van de 9 rijen (en 2 regels met alleen randtekens)"},
        {"nine-dash borders and a row of dashes",
         gridOf(puzzle.substr(0, 72) + std::string(9, '-'), plainRow, "---------"),
         "tekst: het rooster heeft 8 van de 9 rijen (en 3 regels met alleen randtekens)"},
        {"seven rows and a row of dashes before a section",
         gridOf(puzzle, plainRow).substr(20).replace(0, 9, std::string(9, '-')) + "[State]\n",
         "tekst, regel 8: het rooster heeft 6 van de 9 rijen (en 1 regel met alleen "
         "randtekens)"},
        {"a line of 80", puzzle.substr(1),
         "tekst, regel 1: verwacht een regel van 81 tekens of een rij van 9 velden, niet 80"},
        {"a line of 82", puzzle + "1",
         "tekst, regel 1: verwacht een regel van 81 tekens of een rij van 9 velden, niet 82"},
        {"a letter", puzzle.substr(0, 40) + "x" + puzzle.substr(41),
         "tekst, regel 1: ongeldig teken 'x' op positie 41 (verwacht 1-9, of . 0 - * _ voor "
         "een leeg veld)"},
        {"a bad line in a collection", puzzle + "\n" + other + "\n" + other.substr(2) + "\n",
         "tekst, regel 3: verwacht nog een regel van 81 tekens"},
        {"a short binary file", std::string(100, '\1'), "tekst: te kort: 100 van 162 bytes"},
        {"text above the bound", std::string(maxPuzzleSourceBytes + 1, '.'),
         "tekst: te groot: meer dan 4 MB"},
        {"a binary file with a digit above 9",
         std::string(26, '\0') + '\x0A' + std::string(135, '\0'),
         "tekst: cijfer 10 bij kolom 2 rij 5 is groter dan 9"},
    };
    for (const auto& c : cases) {
        try {
            parsePuzzles(c.text, "tekst");
            // Reached only when nothing was thrown, so a text that is wrongly accepted fails the
            // test too.
            ADD_FAILURE() << c.form << " was read";
        } catch (const ReadError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.form;
        }
    }
}

TEST(PuzzleForms, OneLine) {
    // Blanks before the cells are skipped, and whatever follows the first blank after them is
    // ignored, here a remark and a carriage return.
    EXPECT_EQ(givensOf(parsePuzzleLine("  " + withEmpty('0') + "  # 3.4\r", "regel")), puzzle);
    EXPECT_TRUE(isPuzzleLine(puzzle + "\tmoeilijk"));
    // Without a blank between them the letters belong to the cells, so this is no puzzle line;
    // isPuzzleLine answers false where parsePuzzleLine would throw.
    EXPECT_FALSE(isPuzzleLine(puzzle + "moeilijk"));
    EXPECT_FALSE(isPuzzleLine(puzzle.substr(1)));
    // A blank ends the cells, so one inserted after the ninth gives 9 and not 81. A wrong
    // character is reported before a wrong length: the "x" at position 82 is named, not the count
    // of 82. A byte that cannot be printed is given by its number.
    const std::pair<std::string, std::string> cases[] = {
        {puzzle.substr(1), "regel: de regel heeft 80 velden, verwacht 81"},
        {puzzle + "5", "regel: de regel heeft 82 velden, verwacht 81"},
        {puzzle.substr(0, 9) + " " + puzzle.substr(9),
         "regel: de regel heeft 9 velden, verwacht 81"},
        {puzzle + "x",
         "regel: ongeldig teken 'x' op positie 82 (verwacht 1-9, of . 0 - * _ "
         "voor een leeg veld)"},
        {"\x01" + puzzle.substr(1),
         "regel: ongeldig byte 1 op positie 1 (verwacht 1-9, of . 0 "
         "- * _ voor een leeg veld)"},
    };
    for (const auto& [line, message] : cases) {
        try {
            parsePuzzleLine(line, "regel");
            ADD_FAILURE() << line;
        } catch (const ReadError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(PuzzleForms, LinesOfTheBoard) {
    Board board{};
    board.clear();
    board.at(1) = TCell{CellKind::ckGiven, 5, 0};
    board.at(2) = TCell{CellKind::ckPlayer, 3, 0};
    board.at(81) = TCell{CellKind::ckFree, 4, 0};  // written by the solver
    // Only the given 5 appears; the player's 3 and the solver's 4 count as empty here, while
    // boardToLine writes all three.
    EXPECT_EQ(givensToLine(board), "5" + std::string(80, '.'));
    EXPECT_EQ(boardToLine(board), "53" + std::string(78, '.') + "4");
    // The second argument is the character for empty cells, which is "." when left out.
    EXPECT_EQ(boardToLine(board, '0'), "53" + std::string(78, '0') + "4");
    EXPECT_EQ(testing::lineOfFilling(givensOnBoard(board)), "5" + std::string(80, '.'));
}

// A puzzle taken from a board and put on another gives back every digit and who gave it.
TEST(PuzzleForms, APuzzleKeepsTheDigitsAndTheirKinds) {
    Board board = testing::boardOfLine(puzzle);
    board.at(2) = TCell{CellKind::ckPlayer, 9, 0};  // an empty cell of the puzzle
    // The 9 must land on an empty cell; on a given it would replace a digit of the puzzle, and the
    // comparison of the givens below would fail.
    ASSERT_EQ(puzzle[1], '.');
    const Puzzle taken = Puzzle::ofBoard(board);
    const Board back = testing::boardOfPuzzle(taken);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        EXPECT_EQ(back.at(nr).digit, board.at(nr).digit) << int(nr);
        // Cell 2 must come back as a player's digit, not as a given.
        EXPECT_EQ(back.at(nr).kind, board.at(nr).kind) << int(nr);
    }
    EXPECT_EQ(testing::lineOfFilling(taken.givens()), puzzle) << "the player's 9 is no given";
    // Built from the givens alone, without the player's 9, the puzzle equals the one read from the
    // text.
    EXPECT_EQ(Puzzle::ofGivens(taken.givens()), parsePuzzleLine(puzzle, "regel"));
}

}  // namespace
}  // namespace vakkoor
