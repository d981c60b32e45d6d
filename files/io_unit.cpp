// SPDX-License-Identifier: GPL-3.0-or-later
#include "io_unit.h"

#include <cctype>
#include <utility>

#include "game_unit.h"

namespace vakkoor {

PuzzleImage fileGrid{};
std::string fileName;
PuzzleCollection openedCollection;

namespace {

TCell& cellOfPair(std::size_t pair) {
    return board[pair / 9 + 1][pair % 9 + 1];
}

bool hasExtension(const std::string& path, const char* extension) {
    const std::string wanted = extension;
    if (path.size() < wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto ch = static_cast<unsigned char>(path[path.size() - wanted.size() + i]);
        if (std::tolower(ch) != wanted[i]) {
            return false;
        }
    }
    return true;
}

// The 81-character line of the digits of the cells that count, "." for the others.
template <typename Counts>
std::string lineOf(char emptyMark, Counts counts) {
    std::string line(81, emptyMark);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        const TCell& cell = cellAtNr(nr);
        if (cell.digit != 0 && counts(cell)) {
            line[nr - 1] = static_cast<char>('0' + cell.digit);
        }
    }
    return line;
}

}  // namespace

void resetFileState() {
    fileGrid = {};
    fileName.clear();
    openedCollection = {};
}

ReadError::ReadError(const std::string& source, const std::string& reason)
    : std::runtime_error(source + ": " + reason) {}

WriteError::WriteError(const std::string& file, const std::string& reason)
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

bool hasSdkExtension(const std::string& path) {
    return hasExtension(path, ".sdk");
}

bool hasTxtExtension(const std::string& path) {
    return hasExtension(path, ".txt");
}

std::string boardToFileBytes() {
    boardToGrid();
    return {reinterpret_cast<const char*>(fileGrid.data()), puzzleFileSize};
}

std::string boardToLine(char emptyMark) {
    return lineOf(emptyMark, [](const TCell&) { return true; });
}

std::string givensToLine() {
    return lineOf('.', [](const TCell& cell) { return cell.kind == ckGiven; });
}

void writePuzzle(const std::string& path) {
    writeFileSafely(path, hasSdkExtension(path) ? boardToFileBytes() : boardToLine() + '\n');
}

void loadImage(const PuzzleImage& image) {
    fileGrid = image;
    gridToBoard();
}

void openCollection(PuzzleList puzzles, const std::string& name) {
    openedCollection = {std::move(puzzles), 0, name};
    loadCollectionPuzzle(0);
}

void loadCollectionPuzzle(std::size_t position) {
    openedCollection.position = position;
    fileName = openedCollection.name;
    loadImage(openedCollection.puzzles.at(position));
}

bool openParamFile(int argc, const char* const* argv) {
    if (argc < 2 || argv[1] == nullptr || argv[1][0] == '\0') {
        return false;
    }
    const std::string path = argv[1];
    openCollection(readPuzzles(path), baseName(path));
    return true;
}

}  // namespace vakkoor
