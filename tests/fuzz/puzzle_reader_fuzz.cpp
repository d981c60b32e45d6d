// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle reader on any bytes: every form, pictures too (the seeds hold the heads of a PNG and
// a JPEG), and each puzzle it accepts saved in both forms and read again, which must give the
// same puzzle back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game.h"
#include "io_unit.h"

namespace {

// Stops the run, so that the fuzzer keeps the input.
void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void roundTrip(const vakkoor::Puzzle& read) {
    vakkoor::Game game;
    game.loadPuzzle(read, {});
    const vakkoor::Board& board = game.board();
    // The puzzle file keeps every digit with its kind, the line only the givens.
    const vakkoor::PuzzleList fromFile =
        vakkoor::parsePuzzles(vakkoor::savedForm(board, "a.sdk"), "a.sdk");
    require(fromFile.size() == 1 && fromFile[0] == vakkoor::Puzzle::ofBoard(board));
    const vakkoor::PuzzleList fromLine =
        vakkoor::parsePuzzles(vakkoor::savedForm(board, "a.txt"), "a.txt");
    require(fromLine.size() == 1 && fromLine[0] == vakkoor::Puzzle::ofGivens(read.givens()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        for (const vakkoor::Puzzle& puzzle : vakkoor::parsePuzzles(bytes, "fuzz", 3)) {
            roundTrip(puzzle);
        }
    } catch (const vakkoor::ReadError&) {
        // Bad input is a read error, and that is all it may be.
    }
    const std::optional<vakkoor::Puzzle> line = vakkoor::puzzleOfLine(bytes);
    require(line.has_value() == vakkoor::puzzleLineFault(bytes).empty());
    if (line) {
        roundTrip(*line);
    }
    return 0;
}
