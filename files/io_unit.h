// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle files: the 162-byte file with its image fileGrid, the text forms people exchange (the
// 81-character line, the grid of nine rows, collections of lines), and the one safe writer.
#ifndef VAKKOOR_FILES_IO_UNIT_H
#define VAKKOOR_FILES_IO_UNIT_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace vakkoor {

// 81 pairs (digit, given flag); pair p is board[p / 9 + 1][p % 9 + 1], the column outermost.
constexpr std::size_t puzzleFileSize = 162;
using PuzzleImage = std::array<std::uint8_t, puzzleFileSize>;
using PuzzleList = std::vector<PuzzleImage>;

// No real puzzle file, collection or clipboard text comes near these; reads stop there.
constexpr std::size_t maxPuzzleSourceBytes = 4 * 1024 * 1024;
constexpr std::size_t maxPuzzleLineBytes = 4096;

extern PuzzleImage fileGrid;
extern std::string fileName;  // the last puzzle file read or written, without its folder

// The puzzles of the last file or text opened, so that the others can be shown in turn.
struct PuzzleCollection {
    PuzzleList puzzles;
    std::size_t position = 0;  // of the puzzle last shown, from 0
    std::string name;          // the file's name without its folder; empty for pasted text
};
extern PuzzleCollection openedCollection;

// fileGrid, fileName and openedCollection as at program start.
void resetFileState();

// A puzzle that could not be read; what() names the source and the reason.
class ReadError : public std::runtime_error {
  public:
    ReadError(const std::string& source, const std::string& reason);
};

// A puzzle that could not be written; what() names the file and the reason.
class WriteError : public std::runtime_error {
  public:
    WriteError(const std::string& file, const std::string& reason);
};

void boardToGrid();
void gridToBoard();

// Everything after the last "/".
std::string baseName(const std::string& path);
bool hasSdkExtension(const std::string& path);
bool hasTxtExtension(const std::string& path);

// --- Reading ---

// The puzzles that data holds, at most maxPuzzles of them, in any form: the 162-byte file when
// data passes its check (162 bytes or more, every digit byte at most 9), else text: lines of 81
// cells, or one grid of nine rows of nine cells, with "#" header lines and "[...]" section lines
// skipped. Throws ReadError naming source when there is no puzzle or the text is not one.
PuzzleList parsePuzzles(const std::string& data, const std::string& source,
                        std::size_t maxPuzzles = std::numeric_limits<std::size_t>::max());

// The bytes of a file or a stream: the first 162 when they make a puzzle file, else all of them;
// a directory, a read error or more than maxPuzzleSourceBytes throw ReadError. A FIFO without
// a writer reads as empty.
std::string readPuzzleSource(const std::string& path);
std::string readPuzzleSource(std::istream& in, const std::string& source);

// readPuzzleSource, then parsePuzzles.
PuzzleList readPuzzles(const std::string& path,
                       std::size_t maxPuzzles = std::numeric_limits<std::size_t>::max());

// True when text (white space around it stripped) begins with 81 cells followed by nothing or
// white space: "1".."9" a digit, any of ". 0 - * _" an empty cell.
bool isPuzzleLine(const std::string& text);
// The image of one puzzle line (see isPuzzleLine), digits as givens; throws ReadError naming
// source with what was expected.
PuzzleImage parsePuzzleLine(const std::string& line, const std::string& source);

// The lines of a file or stream one at a time, each at most maxPuzzleLineBytes long, a leading
// byte-order mark skipped; a read error or a longer line throws ReadError.
class PuzzleLineReader {
  public:
    explicit PuzzleLineReader(const std::string& path);
    PuzzleLineReader(std::istream& in, const std::string& source);
    ~PuzzleLineReader();
    PuzzleLineReader(const PuzzleLineReader&) = delete;
    PuzzleLineReader& operator=(const PuzzleLineReader&) = delete;

    // The next line without its line end; false at the end.
    bool next(std::string& line);
    std::size_t lineNumber() const { return lineNumber_; }
    const std::string& source() const { return source_; }

  private:
    bool fill();

    int fd_ = -1;
    std::istream* stream_ = nullptr;
    std::string source_;
    std::string buffer_;
    std::size_t start_ = 0;
    bool atEnd_ = false;
    std::size_t lineNumber_ = 0;
};

// --- Writing ---

// Writes bytes to path through a temporary file in the same folder, flushed to disk and renamed
// over path only when every write succeeded: a failure leaves path as it was. A symbolic link is
// followed; an existing file keeps its permissions. A device or a FIFO is written as it is, never
// replaced; a FIFO that nobody reads is an error, not a wait. A folder or a socket is refused.
// Throws WriteError.
void writeFileSafely(const std::string& path, const std::string& bytes);

// The board as the 162-byte file (through fileGrid).
std::string boardToFileBytes();
// The 81-character line of the board, emptyMark for an empty cell, every digit whatever its
// kind.
std::string boardToLine(char emptyMark = '.');
// The 81-character line of the given digits, "." for every other cell.
std::string givensToLine();

// Writes the board to path in the form its name asks for: the puzzle file for ".sdk", else
// the puzzle line and a newline. Throws WriteError.
void writePuzzle(const std::string& path);

// --- Loading ---

// fileGrid := image, then onto the board.
void loadImage(const PuzzleImage& image);
// Remembers the puzzles under name and loads the first; fileName := name.
void openCollection(PuzzleList puzzles, const std::string& name);
// Loads the puzzle at position of openedCollection; fileName := its name.
void loadCollectionPuzzle(std::size_t position);

// Loads the puzzle file named by the first argument; false when there is none or it is empty.
// Throws ReadError, leaving board, fileGrid, fileName and openedCollection as they were.
bool openParamFile(int argc, const char* const* argv);

}  // namespace vakkoor

#endif
