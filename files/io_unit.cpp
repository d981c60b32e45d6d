#include "io_unit.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "game_unit.h"

namespace vakkoor {

PuzzleImage fileGrid{};
std::string fileName;

namespace {

std::string describeCell(std::size_t pair) {
    return "kolom " + std::to_string(pair / 9 + 1) + " rij " + std::to_string(pair % 9 + 1);
}

TCell& cellOfPair(std::size_t pair) {
    return board[pair / 9 + 1][pair % 9 + 1];
}

std::size_t pairOfCellNr(std::size_t nr) {
    return ((nr - 1) % 9) * 9 + (nr - 1) / 9;
}

}  // namespace

ReadError::ReadError(const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + reason) {}

void boardToGrid() {
    for (std::size_t p = 0; p < 81; ++p) {
        const TCell& cell = cellOfPair(p);
        fileGrid[2 * p] = cell.digit;
        fileGrid[2 * p + 1] = (cell.digit != 0 && cell.kind == ckGiven) ? 1 : 0;
    }
}

void gridToBoard() {
    for (std::size_t p = 0; p < 81; ++p) {
        TCell& cell = cellOfPair(p);
        cell.digit = fileGrid[2 * p];
        if (cell.digit == 0) {
            cell.kind = ckFree;
        } else {
            cell.kind = fileGrid[2 * p + 1] != 0 ? ckGiven : ckPlayer;
        }
    }
}

std::string baseName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

PuzzleImage readPuzzleFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ReadError(path, "kan niet geopend worden");
    }
    PuzzleImage image{};
    in.read(reinterpret_cast<char*>(image.data()), puzzleFileSize);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < puzzleFileSize) {
        throw ReadError(path, "te kort: " + std::to_string(got) + " van " +
                                  std::to_string(puzzleFileSize) + " bytes");
    }
    for (std::size_t p = 0; p < 81; ++p) {
        if (image[2 * p] > 9) {
            throw ReadError(path, "cijfer " + std::to_string(image[2 * p]) + " bij " +
                                      describeCell(p) + " is groter dan 9");
        }
    }
    return image;
}

PuzzleImage parsePuzzleLine(const std::string& line, const std::string& source) {
    if (line.size() != 81) {
        throw ReadError(source,
                        "de regel heeft " + std::to_string(line.size()) + " tekens, niet 81");
    }
    PuzzleImage image{};
    for (std::size_t i = 0; i < 81; ++i) {
        const char ch = line[i];
        const std::size_t pair = pairOfCellNr(i + 1);
        if (ch >= '1' && ch <= '9') {
            image[2 * pair] = static_cast<std::uint8_t>(ch - '0');
            image[2 * pair + 1] = 1;
        } else if (ch != '0' && ch != '.') {
            throw ReadError(source, "ongeldig teken op positie " + std::to_string(i + 1) +
                                        " (alleen 1-9, 0 en . zijn toegestaan)");
        }
    }
    return image;
}

std::string boardToLine(char emptyMark) {
    std::string line;
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const std::uint8_t d = cellAtNr(nr).digit;
        line += d == 0 ? emptyMark : static_cast<char>('0' + d);
    }
    return line;
}

PuzzleImage readPuzzleStream(std::istream& in, const std::string& source) {
    static const char* const whiteSpace = " \t\r\n\v\f";
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t first = line.find_first_not_of(whiteSpace);
        if (first != std::string::npos) {
            const std::size_t last = line.find_last_not_of(whiteSpace);
            return parsePuzzleLine(line.substr(first, last - first + 1), source);
        }
    }
    throw ReadError(source, "geen puzzelregel gevonden");
}

bool hasSdkExtension(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    std::string ending = path.substr(path.size() - 4);
    for (char& ch : ending) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return ending == ".sdk";
}

PuzzleImage readPuzzle(const std::string& path) {
    if (hasSdkExtension(path)) {
        return readPuzzleFile(path);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ReadError(path, "kan niet geopend worden");
    }
    return readPuzzleStream(in, path);
}

WriteError::WriteError(const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + reason) {}

void writePuzzle(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw WriteError(path, "kan niet aangemaakt worden");
    }
    if (hasSdkExtension(path)) {
        boardToGrid();
        out.write(reinterpret_cast<const char*>(fileGrid.data()), puzzleFileSize);
    } else {
        out << boardToLine() << '\n';
    }
    out.close();
    if (!out) {
        throw WriteError(path, "schrijven mislukt");
    }
}

void loadImage(const PuzzleImage& image) {
    fileGrid = image;
    gridToBoard();
}

bool openParamFile(int argc, const char* const* argv) {
    if (argc < 2 || argv[1] == nullptr || argv[1][0] == '\0') {
        return false;
    }
    const std::string path = argv[1];
    const PuzzleImage image = readPuzzleFile(path);
    fileName = baseName(path);
    loadImage(image);
    return true;
}

}  // namespace vakkoor
