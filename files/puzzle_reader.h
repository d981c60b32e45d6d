// SPDX-License-Identifier: GPL-3.0-or-later
// Reading puzzles in every form people exchange, from files and streams, within a fixed bound.
#ifndef VAKKOOR_FILES_PUZZLE_READER_H
#define VAKKOOR_FILES_PUZZLE_READER_H

#include <cstddef>
#include <istream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "picture_reader.h"
#include "puzzle.h"

namespace vakkoor {

// No real puzzle file, collection or clipboard text comes near these; reads stop there.
constexpr std::size_t maxPuzzleSourceBytes = 4 * 1024 * 1024;
constexpr std::size_t maxPuzzleLineBytes = 4096;

// A puzzle that could not be read; what() names the source and the reason.
class ReadError : public std::runtime_error {
  public:
    ReadError(const std::string& source, const std::string& reason);
};

// What a source held: its puzzles, and for a picture what its reading found, to be checked.
struct PuzzleInput {
    PuzzleList puzzles;
    std::optional<PictureReading> picture;
};

// The puzzles that data holds, at most maxPuzzles of them, in any form: a picture (PNG, JPEG,
// WebP, BMP, TIFF) of one puzzle; the 162-byte file when data passes its check (162 bytes or
// more, every digit byte at most 9), else text: lines of 81 cells, or one grid of nine rows of
// nine cells, with "#" header lines and "[...]" section lines skipped. Throws ReadError naming
// source when there is no puzzle or the text is not one.
PuzzleInput parsePuzzleInput(const std::string& data, const std::string& source,
                             std::size_t maxPuzzles = std::numeric_limits<std::size_t>::max());
// The puzzle in a picture of 8-bit grey pixels, rows stride bytes apart (a pasted screenshot).
// Throws ReadError naming source.
PuzzleInput parsePicturePixels(const std::uint8_t* grey, int width, int height, std::size_t stride,
                               const std::string& source);
// parsePuzzleInput's puzzles.
PuzzleList parsePuzzles(const std::string& data, const std::string& source,
                        std::size_t maxPuzzles = std::numeric_limits<std::size_t>::max());

// The bytes of a file or a stream: the first 162 when they make a puzzle file, else all of them;
// a directory, a read error or more than maxPuzzleSourceBytes (maxPictureSourceBytes for a
// picture) throw ReadError. A FIFO without a writer reads as empty.
std::string readPuzzleSource(const std::string& path);
std::string readPuzzleSource(std::istream& in, const std::string& source);

// readPuzzleSource, then parsePuzzleInput or parsePuzzles.
PuzzleInput readPuzzleInput(const std::string& path,
                            std::size_t maxPuzzles = std::numeric_limits<std::size_t>::max());
PuzzleList readPuzzles(const std::string& path,
                       std::size_t maxPuzzles = std::numeric_limits<std::size_t>::max());

// True when text (white space around it stripped) begins with 81 cells followed by nothing or
// white space: "1".."9" a digit, any of ". 0 - * _" an empty cell.
bool isPuzzleLine(const std::string& text);
// True when text is meant as a puzzle line, whether or not it is one: no "/" and at least 17
// cell marks, as few as a puzzle with one solution gives. A file's name rarely is.
bool meantAsPuzzleLine(const std::string& text);
// The puzzle of one puzzle line (see isPuzzleLine), digits as givens; none for any other line.
std::optional<Puzzle> puzzleOfLine(const std::string& line);
// Why a line is not a puzzle line, in words; empty for a puzzle line.
std::string puzzleLineFault(const std::string& line);
// puzzleOfLine, or a ReadError naming source with what was expected.
Puzzle parsePuzzleLine(const std::string& line, const std::string& source);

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

}  // namespace vakkoor

#endif
