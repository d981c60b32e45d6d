#include "command_args.h"

#include "game_unit.h"
#include "io_unit.h"

namespace vakkoor {

void loadPuzzleArgument(const std::string& path, std::istream& in) {
    const PuzzleImage image =
        path == "-" ? readPuzzleStream(in, "standaardinvoer") : readPuzzle(path);
    loadImage(image);
    makeOptions();
}

}  // namespace vakkoor
