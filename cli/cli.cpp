#include "cli.h"

#include <cstdint>
#include <fstream>
#include <istream>
#include <ostream>

#include "analyse_command.h"
#include "command_args.h"
#include "game_unit.h"
#include "generate_command.h"
#include "io_unit.h"
#include "rate_command.h"

namespace vakkoor {

namespace {

const char* const usageText =
    "gebruik:\n"
    "  vakkoor-cli solve [--max N] [--literal] PUZZEL\n"
    "                                         toont de eerste N oplossingen (standaard 1)\n"
    "  vakkoor-cli solve [--max N] [--literal] --each BESTAND\n"
    "                                         lost elke regel van BESTAND als puzzel op,\n"
    "                                         met een lege regel na elke puzzel\n"
    "  vakkoor-cli convert IN UIT             schrijft de puzzel IN naar UIT\n"
    "  vakkoor-cli analyse [--options] PUZZEL toont de analyse stap voor stap, met --options\n"
    "                                         daarna de opties van elk veld\n"
    "  vakkoor-cli rate PUZZEL                het aantal oplossingen (0, 1 of \"2 of meer\") en\n"
    "                                         bij precies een oplossing het niveau en het\n"
    "                                         aantal stappen van de analyse\n"
    "  vakkoor-cli rate --each BESTAND        beoordeelt elke regel van BESTAND als puzzel,\n"
    "                                         met een lege regel na elke puzzel\n"
    "  vakkoor-cli generate [--level L] [--count N] [--seed S] [--symmetric]\n"
    "                                         maakt N nieuwe puzzels (standaard 1) van\n"
    "                                         niveau L (1 tot 4, standaard 2), minimaal en\n"
    "                                         met een oplossing; --symmetric houdt de\n"
    "                                         cijfers symmetrisch bij een halve draai;\n"
    "                                         dezelfde S geeft dezelfde puzzels\n"
    "  vakkoor-cli --help                     deze tekst\n"
    "\n"
    "PUZZEL is een bestand: een naam op .sdk is een puzzelbestand van 162 bytes, elke\n"
    "andere naam een tekstbestand waarvan de eerste niet-lege regel de puzzel is in 81\n"
    "tekens (1-9 een cijfer, 0 of . een leeg veld); - leest die regel van standaardinvoer.\n"
    "UIT op .sdk wordt een puzzelbestand, elke andere naam een regel van 81 tekens.\n"
    "--literal zoekt stap voor stap, veld na veld, zonder te snoeien (ter vergelijking).\n"
    "\n"
    "niveaus: 1 eenvoudig, 2 gemiddeld, 3 moeilijk, 4 zeer moeilijk, 5 buiten de analyse\n"
    "\n"
    "afsluitstatus: 0 gelukt, 1 verkeerde argumenten, 2 leesfout, 3 schrijffout\n";

// The board, the solver and the file state as at program start.
void resetState() {
    clearBoard();
    solutionCount = 0;
    fileGrid = {};
    fileName.clear();
    resetAnalysisState();
}

unsigned long parseCount(const std::string& text) {
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw UsageError{"--max verwacht een geheel getal groter dan 0"};
    }
    const unsigned long count = std::stoul(text);
    if (count == 0) {
        throw UsageError{"--max verwacht een geheel getal groter dan 0"};
    }
    return count;
}

using Solver = std::uint8_t (*)(std::uint8_t state);

// Presses "oplossen" until maxSolutions solutions were shown or there is none left.
void printSolutions(unsigned long maxSolutions, Solver solver, std::ostream& out) {
    for (unsigned long shown = 0; shown < maxSolutions;) {
        if (solveState == ssFresh) {
            solutionCount = 0;
        }
        solveState = solver(solveState);
        if (solveState != ssFound) {
            out << "geen oplossing\n";
            return;
        }
        ++solutionCount;
        ++shown;
        out << boardToLine('0') << '\n';
    }
}

// Solves each puzzle line of path ("-" for standard input) as a puzzle of its own, each followed
// by an empty line; a bad line is reported and the others are still solved.
int solveEach(const std::string& path, unsigned long maxSolutions, Solver solver, std::istream& in,
              std::ostream& out, std::ostream& err) {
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
        resetState();
        loadImage(image);
        makeOptions();
        printSolutions(maxSolutions, solver, out);
        out << '\n';
    }
    return status;
}

int solveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    unsigned long maxSolutions = 1;
    Solver solver = solve;
    std::string eachPath;
    std::vector<std::string> puzzles;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--max") {
            if (i + 1 >= args.size()) {
                throw UsageError{"--max verwacht een getal"};
            }
            maxSolutions = parseCount(args[++i]);
        } else if (args[i] == "--literal") {
            solver = solveLiteral;
        } else if (args[i] == "--each") {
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
            throw UsageError{"solve verwacht --each of een puzzel, niet beide"};
        }
        return solveEach(eachPath, maxSolutions, solver, in, out, err);
    }
    if (puzzles.size() != 1) {
        throw UsageError{"solve verwacht precies een puzzel"};
    }
    loadPuzzleArgument(puzzles.front(), in);
    printSolutions(maxSolutions, solver, out);
    return exitOk;
}

int convertCommand(const std::vector<std::string>& args, std::istream& in) {
    if (args.size() != 3) {
        throw UsageError{"convert verwacht IN en UIT"};
    }
    loadPuzzleArgument(args[1], in);
    writePuzzle(args[2]);
    return exitOk;
}

int dispatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
    if (args.empty()) {
        throw UsageError{"geen opdracht"};
    }
    const std::string& command = args.front();
    if (command == "solve") {
        return solveCommand(args, in, out, err);
    }
    if (command == "convert") {
        return convertCommand(args, in);
    }
    if (command == "analyse") {
        return analyseCommand(args, in, out);
    }
    if (command == "rate") {
        return rateCommand(args, in, out, err);
    }
    if (command == "generate") {
        return generateCommand(args, out);
    }
    throw UsageError{"onbekende opdracht " + command};
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << usageText;
        return exitOk;
    }
    resetState();
    try {
        return dispatch(args, in, out, err);
    } catch (const UsageError& e) {
        err << "vakkoor-cli: " << e.reason << "\n\n" << usageText;
        return exitUsage;
    } catch (const ReadError& e) {
        err << "leesfout: " << e.what() << '\n';
        return exitReadError;
    } catch (const WriteError& e) {
        err << "schrijffout: " << e.what() << '\n';
        return exitWriteError;
    }
}

}  // namespace vakkoor
