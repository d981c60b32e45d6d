// SPDX-License-Identifier: GPL-3.0-or-later
// Reading puzzles in every form, from files and streams, within a fixed bound.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

#include "puzzle_reader.h"

#include "puzzle_file.h"

namespace vakkoor {

ReadError::ReadError(const std::string& source, const std::string& reason)
    : std::runtime_error(source + ": " + reason) {}

namespace {

const char* const whiteSpace = " \t\r\n\v\f";
const std::string byteOrderMark = "\xEF\xBB\xBF";
const std::string cellMarks = "verwacht 1-9, of . 0 - * _ voor een leeg veld";
const std::string expectedForms = "verwacht 162 bytes, 81 tekens of 9 rijen";

bool isCellChar(char ch) {
    return (ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '*' || ch == '_';
}

bool isSpace(char ch) {
    return ch != '\0' && std::strchr(whiteSpace, ch) != nullptr;
}

std::string describeChar(char ch) {
    const auto code = static_cast<unsigned char>(ch);
    if (code > ' ' && code < 127) {
        return std::string("teken '") + ch + "'";
    }
    return "byte " + std::to_string(code);
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

// The cells (81 characters of cell marks) as givens.
Puzzle puzzleOfCells(std::string_view cells) {
    Filling givens{};
    for (std::size_t i = 0; i < 81; ++i) {
        givens[i] = cells[i] >= '1' && cells[i] <= '9' ? static_cast<std::uint8_t>(cells[i] - '0')
                                                       : std::uint8_t{0};
    }
    return Puzzle::ofGivens(givens);
}

// Control bytes other than white space never stand in text.
bool looksBinary(const std::string& data) {
    for (const char ch : data) {
        const auto code = static_cast<unsigned char>(ch);
        if ((code < ' ' && !isSpace(ch)) || code == 127) {
            return true;
        }
    }
    return false;
}

bool isSectionLine(const std::string& line) {
    return line.front() == '[' && line.back() == ']';
}

// Where line has a character that is neither a cell, white space nor a box border; npos if
// nowhere.
std::size_t strayCharAt(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (!isCellChar(ch) && !isSpace(ch) && ch != '|' && ch != '+' && ch != '=') {
            return i;
        }
    }
    return std::string::npos;
}

// The cells of a grid row, with white space and the box borders "|", "+", "=" left out.
std::string rowCells(const std::string& line, const std::string& where) {
    const std::size_t stray = strayCharAt(line);
    if (stray != std::string::npos) {
        throw ReadError(where, "ongeldig " + describeChar(line[stray]) + " op positie " +
                                   std::to_string(stray + 1) + " (" + cellMarks + ")");
    }
    std::string cells;
    std::copy_if(line.begin(), line.end(), std::back_inserter(cells), isCellChar);
    return cells;
}

bool isGridRow(const std::string& line) {
    return strayCharAt(line) == std::string::npos &&
           std::count_if(line.begin(), line.end(), isCellChar) == 9;
}

// A line of box borders: only "|", "+", "-", "=", "*" and white space.
bool isBorderLine(const std::string& line) {
    return line.find_first_not_of(std::string("|+-=*") + whiteSpace) == std::string::npos;
}

// A border line that a grid may also mean as a row of nine empty cells: nine "-" or "*" and no
// "+" or "=".
bool mayBeEmptyRow(const std::string& line) {
    return line.find_first_of("+=") == std::string::npos &&
           std::count_if(line.begin(), line.end(),
                         [](char ch) { return ch == '-' || ch == '*'; }) == 9;
}

// The puzzles of a text: lines of 81 cells, or the first grid of nine rows.
class TextReader {
  public:
    TextReader(const std::string& source, std::size_t maxPuzzles)
        : source_(source), maxPuzzles_(maxPuzzles) {}

    PuzzleList read(const std::string& text) {
        std::size_t begin =
            text.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? byteOrderMark.size() : 0;
        while (begin < text.size() && !done_) {
            std::size_t end = text.find_first_of("\r\n", begin);
            if (end == std::string::npos) {
                end = text.size();
            }
            ++lineNumber_;
            takeLine(trimmed(text.substr(begin, end - begin)));
            begin = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2
                                                                                        : end + 1;
        }
        if (!withBorderRows_.empty() && !done_) {
            endGrid(source_);
        }
        if (puzzles_.empty()) {
            throw ReadError(source_, "geen puzzel gevonden (" + expectedForms + ")");
        }
        return std::move(puzzles_);
    }

  private:
    // The grid ends before nine rows without its lines of nine dashes: whole only when those
    // lines, read as rows of empty cells, make up the nine.
    void endGrid(const std::string& at) {
        if (withBorderRows_.size() != 81) {
            const std::size_t borderRows = (withBorderRows_.size() - rows_.size()) / 9;
            throw ReadError(
                at, "het rooster heeft " + std::to_string(rows_.size() / 9) + " van de 9 rijen" +
                        (borderRows == 0 ? ""
                                         : " (en " + std::to_string(borderRows) +
                                               (borderRows == 1 ? " regel" : " regels") +
                                               " met alleen randtekens)"));
        }
        add(puzzleOfCells(withBorderRows_));
        done_ = true;
    }

    std::string where() const { return source_ + ", regel " + std::to_string(lineNumber_); }

    void takeLine(const std::string& line) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        if (isSectionLine(line)) {
            if (!withBorderRows_.empty()) {
                endGrid(where());
            }
            done_ = !puzzles_.empty();
            return;
        }
        if (rows_.empty() && isPuzzleLine(line)) {
            withBorderRows_.clear();
            add(puzzleOfCells(line));
            return;
        }
        const bool border = isBorderLine(line);
        if (border && !mayBeEmptyRow(line)) {
            return;
        }
        if (!puzzles_.empty()) {
            throw ReadError(where(), "verwacht nog een regel van 81 tekens");
        }
        if (withBorderRows_.size() == 81 && !border && !isGridRow(line)) {
            endGrid(where());  // the grid ended with its nine rows, dashes among them
            return;
        }
        const std::string cells = rowCells(line, where());
        if (border) {
            withBorderRows_ += cells;
            return;
        }
        if (cells.size() != 9) {
            throw ReadError(where(), rows_.empty() ? "verwacht een regel van 81 tekens of een rij "
                                                     "van 9 velden, niet " +
                                                         std::to_string(cells.size())
                                                   : "rij " + std::to_string(rows_.size() / 9 + 1) +
                                                         " heeft " + std::to_string(cells.size()) +
                                                         " velden");
        }
        rows_ += cells;
        withBorderRows_ += cells;
        if (rows_.size() == 81) {
            add(puzzleOfCells(rows_));
            done_ = true;
        }
    }

    void add(const Puzzle& puzzle) {
        puzzles_.push_back(puzzle);
        done_ = puzzles_.size() >= maxPuzzles_;
    }

    const std::string& source_;
    std::size_t maxPuzzles_;
    PuzzleList puzzles_;
    std::string rows_;            // the cells of the grid's rows read so far
    std::string withBorderRows_;  // the same with the lines of nine dashes as rows among them
    std::size_t lineNumber_ = 0;
    bool done_ = false;
};

ReadError tooBig(const std::string& source, std::size_t limit) {
    return ReadError(source, "te groot: meer dan " + std::to_string(limit / (1024 * 1024)) + " MB");
}

// Opens path for reading without waiting for a writer when it is a FIFO.
int openForReading(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        throw ReadError(path, "kan niet geopend worden");
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw ReadError(
            path, S_ISDIR(info.st_mode) ? "is een map, geen bestand" : "kan niet geopend worden");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Reads up to size bytes; 0 at the end.
std::size_t readSome(int fd, std::istream* stream, char* buffer, std::size_t size,
                     const std::string& source) {
    if (stream != nullptr) {
        stream->read(buffer, static_cast<std::streamsize>(size));
        if (stream->bad()) {
            throw ReadError(source, "kan niet gelezen worden");
        }
        return static_cast<std::size_t>(stream->gcount());
    }
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            throw ReadError(source, "kan niet gelezen worden");
        }
    }
}

std::string readBounded(int fd, std::istream* stream, const std::string& source) {
    std::string data;
    std::size_t size = 0;
    // A puzzle file is known by its first 162 bytes, what follows them is never read; a picture
    // by its first bytes, and it may be larger than any text.
    std::size_t limit = maxPuzzleSourceBytes;
    for (const bool first : {true, false}) {
        const std::size_t wanted = first ? puzzleFileSize : limit + 1;
        data.resize(wanted);
        while (size < wanted) {
            const std::size_t got = readSome(fd, stream, &data[size], wanted - size, source);
            if (got == 0) {
                data.resize(size);
                return data;
            }
            size += got;
        }
        if (first && puzzleFileFault(data).empty()) {
            return data;
        }
        if (first && pictureFormatOf(data)) {
            limit = maxPictureSourceBytes;
        }
    }
    throw tooBig(source, limit);
}

class FileCloser {
  public:
    explicit FileCloser(int fd) : fd_(fd) {}
    ~FileCloser() { ::close(fd_); }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

  private:
    int fd_;
};

}  // namespace

namespace {

// The text without the white space around it, as a view into text.
std::string_view trimmedView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

// isPuzzleLine for a line already trimmed.
bool isTrimmedPuzzleLine(std::string_view line) {
    if (line.size() < 81 || (line.size() > 81 && !isSpace(line[81]))) {
        return false;
    }
    return std::all_of(line.begin(), line.begin() + 81, isCellChar);
}

}  // namespace

bool isPuzzleLine(const std::string& text) {
    return isTrimmedPuzzleLine(trimmedView(text));
}

bool meantAsPuzzleLine(const std::string& text) {
    // The fewest givens that leave a puzzle one solution.
    constexpr std::ptrdiff_t fewestGivens = 17;
    return text.find('/') == std::string::npos &&
           std::count_if(text.begin(), text.end(), isCellChar) >= fewestGivens;
}

std::optional<Puzzle> puzzleOfLine(const std::string& line) {
    const std::string_view text = trimmedView(line);
    if (!isTrimmedPuzzleLine(text)) {
        return std::nullopt;
    }
    return puzzleOfCells(text);
}

std::string puzzleLineFault(const std::string& line) {
    const std::string_view text = trimmedView(line);
    if (isTrimmedPuzzleLine(text)) {
        return {};
    }
    std::size_t cells = 0;
    while (cells < text.size() && isCellChar(text[cells])) {
        ++cells;
    }
    if (cells <= 81 && cells < text.size() && !isSpace(text[cells])) {
        return "ongeldig " + describeChar(text[cells]) + " op positie " +
               std::to_string(cells + 1) + " (" + cellMarks + ")";
    }
    return "de regel heeft " + std::to_string(cells) + " velden, verwacht 81";
}

Puzzle parsePuzzleLine(const std::string& line, const std::string& source) {
    if (std::optional<Puzzle> puzzle = puzzleOfLine(line)) {
        return *puzzle;
    }
    throw ReadError(source, puzzleLineFault(line));
}

namespace {

// The puzzle that read takes from a picture with a PictureReader; its failure a ReadError.
template <typename Read>
PuzzleInput pictureInput(const std::string& source, Read read) {
    PictureReading reading;
    try {
        reading = read(PictureReader());
    } catch (const std::runtime_error& error) {
        throw ReadError(source, error.what());
    }
    return {{Puzzle::ofGivens(reading.digits)}, reading};
}

}  // namespace

PuzzleInput parsePicturePixels(const std::uint8_t* grey, int width, int height, std::size_t stride,
                               const std::string& source) {
    return pictureInput(source, [&](const PictureReader& reader) {
        return reader.readPixels(grey, width, height, stride);
    });
}

PuzzleInput parsePuzzleInput(const std::string& data, const std::string& source,
                             std::size_t maxPuzzles) {
    if (pictureFormatOf(data)) {
        return pictureInput(source, [&](const PictureReader& reader) { return reader.read(data); });
    }
    const std::string fault = puzzleFileFault(data);
    if (fault.empty()) {
        return {{puzzleOfFile(data)}, std::nullopt};
    }
    if (looksBinary(data)) {
        throw ReadError(source, fault);
    }
    if (data.size() > maxPuzzleSourceBytes) {
        throw tooBig(source, maxPuzzleSourceBytes);
    }
    return {TextReader(source, maxPuzzles).read(data), std::nullopt};
}

PuzzleList parsePuzzles(const std::string& data, const std::string& source,
                        std::size_t maxPuzzles) {
    return parsePuzzleInput(data, source, maxPuzzles).puzzles;
}

std::string readPuzzleSource(const std::string& path) {
    const int fd = openForReading(path);
    const FileCloser closer(fd);
    return readBounded(fd, nullptr, path);
}

std::string readPuzzleSource(std::istream& in, const std::string& source) {
    return readBounded(-1, &in, source);
}

PuzzleInput readPuzzleInput(const std::string& path, std::size_t maxPuzzles) {
    return parsePuzzleInput(readPuzzleSource(path), path, maxPuzzles);
}

PuzzleList readPuzzles(const std::string& path, std::size_t maxPuzzles) {
    return readPuzzleInput(path, maxPuzzles).puzzles;
}

PuzzleLineReader::PuzzleLineReader(const std::string& path)
    : fd_(openForReading(path)), source_(path) {}

PuzzleLineReader::PuzzleLineReader(std::istream& in, const std::string& source)
    : stream_(&in), source_(source) {}

PuzzleLineReader::~PuzzleLineReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool PuzzleLineReader::fill() {
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t size = buffer_.size();
    buffer_.resize(size + 65536);
    const std::size_t got = readSome(fd_, stream_, &buffer_[size], 65536, source_);
    buffer_.resize(size + got);
    atEnd_ = got == 0;
    return !atEnd_;
}

bool PuzzleLineReader::next(std::string& line) {
    const auto tooLong = [this] {
        return ReadError(source_ + ", regel " + std::to_string(lineNumber_ + 1),
                         "te lang: meer dan " + std::to_string(maxPuzzleLineBytes) + " tekens");
    };
    std::size_t end;
    while ((end = buffer_.find('\n', start_)) == std::string::npos) {
        if (buffer_.size() - start_ > maxPuzzleLineBytes) {
            throw tooLong();
        }
        if (atEnd_ || !fill()) {
            if (start_ == buffer_.size()) {
                return false;
            }
            end = buffer_.size();
            break;
        }
    }
    line.assign(buffer_, start_, end - start_);
    start_ = std::min(end + 1, buffer_.size());
    if (line.size() > maxPuzzleLineBytes) {
        throw tooLong();
    }
    if (++lineNumber_ == 1 && line.compare(0, byteOrderMark.size(), byteOrderMark) == 0) {
        line.erase(0, byteOrderMark.size());
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

}  // namespace vakkoor
