#include "rate_command.h"

#include <fstream>
#include <ostream>

#include "cli.h"
#include "command_args.h"
#include "game_unit.h"
#include "io_unit.h"
#include "rating.h"

namespace vakkoor {

namespace {

void printRating(const Rating& rating, std::ostream& out) {
    out << "oplossingen: "
        << (rating.solutions > 1 ? "2 of meer" : std::to_string(rating.solutions)) << '\n';
    if (rating.solutions == 1) {
        out << "niveau: " << rating.level << ' ' << levelName(rating.level) << '\n'
            << "stappen: " << rating.steps << '\n';
    }
}

// Rates each puzzle line of path ("-" for standard input), each block followed by an empty
// line; a bad line is reported and the others are still rated.
int rateEach(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err) {
    static const char* const whiteSpace = " \t\r\n\v\f";
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            throw ReadError(path, "kan niet geopend worden");
        }
    }
    std::istream& lines = path == "-" ? in : file;
    const std::string source = path == "-" ? "standaardinvoer" : path;
    int status = exitOk;
    std::string line;
    for (unsigned long number = 1; std::getline(lines, line); ++number) {
        const std::size_t first = line.find_first_not_of(whiteSpace);
        if (first == std::string::npos) {
            continue;
        }
        const std::size_t last = line.find_last_not_of(whiteSpace);
        PuzzleImage image;
        try {
            image = parsePuzzleLine(line.substr(first, last - first + 1),
                                    source + ", regel " + std::to_string(number));
        } catch (const ReadError& e) {
            err << "leesfout: " << e.what() << '\n';
            status = exitReadError;
            continue;
        }
        clearBoard();
        loadImage(image);
        printRating(ratePuzzle(givensOnBoard()), out);
        out << '\n';
    }
    return status;
}

}  // namespace

int rateCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    std::string eachPath;
    std::vector<std::string> puzzles;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--each") {
            if (i + 1 >= args.size()) {
                throw UsageError{"--each verwacht een bestand"};
            }
            if (!eachPath.empty()) {
                throw UsageError{"--each mag maar een keer"};
            }
            eachPath = args[++i];
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            throw UsageError{"onbekende optie " + args[i]};
        } else {
            puzzles.push_back(args[i]);
        }
    }
    if (!eachPath.empty()) {
        if (!puzzles.empty()) {
            throw UsageError{"rate verwacht --each of een puzzel, niet beide"};
        }
        return rateEach(eachPath, in, out, err);
    }
    if (puzzles.size() != 1) {
        throw UsageError{"rate verwacht precies een puzzel"};
    }
    loadPuzzleArgument(puzzles.front(), in);
    printRating(ratePuzzle(givensOnBoard()), out);
    return exitOk;
}

}  // namespace vakkoor
