// Puzzle files: the 162-byte file with its image fileGrid, and the one-line exchange form.
#ifndef VAKKOOR_FILES_IO_UNIT_H
#define VAKKOOR_FILES_IO_UNIT_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>

namespace vakkoor {

// 81 pairs (digit, given flag); pair p is board[p / 9 + 1][p % 9 + 1], the column outermost.
constexpr std::size_t puzzleFileSize = 162;
using PuzzleImage = std::array<std::uint8_t, puzzleFileSize>;

extern PuzzleImage fileGrid;
extern std::string fileName;  // the last puzzle file read or written, without its folder

// A puzzle that could not be read; what() names the file and the reason.
class ReadError : public std::runtime_error {
  public:
    ReadError(const std::string& file, const std::string& reason);
};

void boardToGrid();
void gridToBoard();

// Everything after the last "/".
std::string baseName(const std::string& path);

// Reads the first 162 bytes of a puzzle file; throws ReadError, changes no state.
PuzzleImage readPuzzleFile(const std::string& path);
// The image of an 81-character line ("1".."9" givens, "0" or "." empty); throws ReadError
// naming source.
PuzzleImage parsePuzzleLine(const std::string& line, const std::string& source);
// The 81-character line of the board, emptyMark for an empty cell, every digit whatever its
// kind.
std::string boardToLine(char emptyMark = '.');

// The first line of in that is not empty once stripped of surrounding white space, as an
// 81-character puzzle line; throws ReadError naming source.
PuzzleImage readPuzzleStream(std::istream& in, const std::string& source);
// A puzzle named by path: a name ending in ".sdk" (any case) is a puzzle file, any other name
// a text file whose first non-empty line is the puzzle line. Throws ReadError.
PuzzleImage readPuzzle(const std::string& path);
bool hasSdkExtension(const std::string& path);

// A puzzle that could not be written; what() names the file and the reason.
class WriteError : public std::runtime_error {
  public:
    WriteError(const std::string& file, const std::string& reason);
};
// Writes the board to path in the form its name asks for: the puzzle file for ".sdk", else
// the puzzle line and a newline. Throws WriteError.
void writePuzzle(const std::string& path);

// fileGrid := image, then onto the board.
void loadImage(const PuzzleImage& image);

// Loads the puzzle file named by the first argument; false when there is none or it is empty.
// Throws ReadError, leaving board, fileGrid and fileName as they were.
bool openParamFile(int argc, const char* const* argv);

}  // namespace vakkoor

#endif
