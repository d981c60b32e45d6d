// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include "analyse_command.h"
#include "command_args.h"
#include "game_unit.h"
#include "generate_command.h"
#include "io_unit.h"
#include "ordered_jobs.h"
#include "rate_command.h"

namespace vakkoor {

namespace {

const char* const usageText =
    "gebruik:\n"
    "  vakkoor-cli solve [--max N] [--literal] PUZZEL\n"
    "                                         toont de eerste N oplossingen (standaard 1)\n"
    "  vakkoor-cli solve [--max N] [--literal] [--jobs J] --each BESTAND\n"
    "                                         lost elke regel van BESTAND als puzzel op,\n"
    "                                         met een lege regel na elke puzzel\n"
    "  vakkoor-cli convert IN UIT             schrijft de puzzel IN naar UIT\n"
    "  vakkoor-cli analyse [--options] PUZZEL toont de analyse stap voor stap, met --options\n"
    "                                         daarna de opties van elk veld\n"
    "  vakkoor-cli rate PUZZEL                het aantal oplossingen van alleen de gegeven\n"
    "                                         cijfers (0, 1 of \"2 of meer\") en bij precies\n"
    "                                         een oplossing het niveau en het aantal stappen\n"
    "                                         van de analyse\n"
    "  vakkoor-cli rate [--jobs J] --each BESTAND\n"
    "                                         beoordeelt elke regel van BESTAND als puzzel,\n"
    "                                         met een lege regel na elke puzzel\n"
    "  vakkoor-cli generate [--level L] [--count N] [--seed S] [--symmetric] [--jobs J]\n"
    "                                         maakt N nieuwe puzzels (standaard 1) van\n"
    "                                         niveau L (1 tot 4, standaard 2), minimaal en\n"
    "                                         met een oplossing; --symmetric houdt de\n"
    "                                         cijfers symmetrisch bij een halve draai;\n"
    "                                         dezelfde S geeft dezelfde puzzels\n"
    "  vakkoor-cli --help                     deze tekst\n"
    "  vakkoor-cli --version                  de versie van het programma\n"
    "\n"
    "opties:\n"
    "  --max N, --max=N   hoeveel oplossingen ten hoogste (1 tot 999999999)\n"
    "  --literal          zoekt stap voor stap, veld na veld, zonder te snoeien (ter\n"
    "                     vergelijking)\n"
    "  --each BESTAND     elke regel van BESTAND (- is standaardinvoer) is een puzzel;\n"
    "                     lege regels en regels die met # beginnen tellen niet mee\n"
    "  --jobs J           werkt met --each en generate aan J puzzels tegelijk (1 tot 256,\n"
    "                     standaard een per processor); de uitvoer blijft dezelfde, in\n"
    "                     dezelfde volgorde\n"
    "  --options          na de analyse de opties van elk veld, een regel per rij\n"
    "  --                 einde van de opties: wat volgt is een puzzel of bestand\n"
    "\n"
    "PUZZEL is een bestand in een van deze vormen: een puzzelbestand van 162 bytes; een\n"
    "regel van 81 tekens (1-9 een cijfer; . 0 - * of _ een leeg veld; wat na witruimte\n"
    "volgt telt niet mee); een rooster van 9 rijen van 9 velden, met of zonder spaties en\n"
    "randen van | + - =; regels die met # beginnen en regels als [Puzzle] tellen niet mee.\n"
    "Van een bestand met meer puzzels telt de eerste. Een afbeelding (PNG, JPEG, WebP,\n"
    "BMP, TIFF) van een sudoku wordt gelezen; wat onzeker is, staat op standaardfout.\n"
    "- leest de puzzel van\n"
    "standaardinvoer; bestaat er geen bestand met die naam, dan mag PUZZEL ook zelf een\n"
    "regel van 81 tekens zijn.\n"
    "UIT op .sdk wordt een puzzelbestand, elke andere naam een regel van 81 tekens;\n"
    "- schrijft die regel naar standaarduitvoer.\n"
    "\n"
    "niveaus: 1 eenvoudig, 2 gemiddeld, 3 moeilijk, 4 zeer moeilijk, 5 buiten de analyse\n"
    "\n"
    "afsluitstatus: 0 gelukt, 1 verkeerde argumenten, 2 leesfout, 3 schrijffout\n";

unsigned long parseCount(const std::string& text) {
    // Nine digits at most, so that every count fits.
    const char* const allowed = "--max verwacht een geheel getal van 1 tot 999999999";
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw UsageError{allowed};
    }
    const unsigned long count = std::stoul(text);
    if (count == 0) {
        throw UsageError{allowed};
    }
    return count;
}

// The console never takes a step back, so its games keep no history.
constexpr std::size_t noUndo = 0;

// Presses "oplossen" until maxSolutions solutions were shown, there is none left, or standard
// output fails.
void printSolutions(Game& game, unsigned long maxSolutions, std::ostream& out) {
    for (unsigned long shown = 0; shown < maxSolutions && out; ++shown) {
        if (game.solveNext() != SolveState::ssFound) {
            out << "geen oplossing\n";
            return;
        }
        out << boardToLine(game.board(), '0') << '\n';
    }
}

// Solves each puzzle line of path ("-" for standard input) as a puzzle of its own, each followed
// by an empty line, on jobs threads; a bad line is reported and the others are still solved.
int solveEach(const std::string& path, unsigned long maxSolutions, Search search, unsigned jobs,
              std::istream& in, std::ostream& out, std::ostream& err) {
    // One game for all of a thread's puzzles, as the window keeps one for every puzzle it
    // loads, and one stream for their text: making either anew costs more than many a search.
    struct Solving {
        explicit Solving(Search search) : game(search, noUndo) {}
        Game game;
        std::ostringstream text;
    };
    return forEachPuzzleLine(path, in, out, err, jobs, [&]() -> PuzzleText {
        return [solving = std::make_shared<Solving>(search), maxSolutions](const Puzzle& puzzle) {
            solving->game.loadPuzzle(puzzle, {});
            solving->text.str({});
            printSolutions(solving->game, maxSolutions, solving->text);
            solving->text << '\n';
            return solving->text.str();
        };
    });
}

int solveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    const CommandArgs parsed = parseCommandArgs(args, {{"--max", "een getal"},
                                                       {"--literal", ""},
                                                       {"--each", "een bestand"},
                                                       {"--jobs", "een getal"}});
    unsigned long maxSolutions = 1;
    Search search = Search::fast;
    std::string eachPath;
    for (const auto& [name, value] : parsed.options) {
        if (name == "--max") {
            maxSolutions = parseCount(value);
        } else if (name == "--literal") {
            search = Search::literal;
        } else if (name == "--jobs") {
            continue;
        } else {
            eachPath = value;
        }
    }
    const bool each = parsed.has("--each");
    const unsigned jobs = eachJobsOption(parsed, each);
    if (each) {
        if (!parsed.operands.empty()) {
            throw UsageError{"solve verwacht --each of een puzzel, niet beide"};
        }
        return solveEach(eachPath, maxSolutions, search, jobs, in, out, err);
    }
    if (parsed.operands.size() != 1) {
        throw UsageError{"solve verwacht precies een puzzel"};
    }
    Game game(search, noUndo);
    game.loadPuzzle(readPuzzleArgument(parsed.operands.front(), in, err), {});
    printSolutions(game, maxSolutions, out);
    return exitOk;
}

int convertCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    const CommandArgs parsed = parseCommandArgs(args, {});
    if (parsed.operands.size() != 2) {
        throw UsageError{"convert verwacht IN en UIT"};
    }
    const Game game = gameOfArgument(parsed.operands[0], in, err);
    if (parsed.operands[1] == "-") {
        out << savedForm(game.board(), parsed.operands[1]);
    } else {
        writePuzzle(game.board(), parsed.operands[1]);
    }
    return exitOk;
}

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err);
};

const Command commands[] = {
    {"solve", solveCommand},
    {"convert", convertCommand},
    {"analyse", [](const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) { return analyseCommand(args, in, out, err); }},
    {"rate", rateCommand},
    {"generate", [](const std::vector<std::string>& args, std::istream&, std::ostream& out,
                    std::ostream&) { return generateCommand(args, out); }},
};

int dispatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
    if (args.empty()) {
        throw UsageError{"geen opdracht"};
    }
    const std::string& command = args.front();
    if (command == "--help" || command == "-h") {
        out << usageText;
        return exitOk;
    }
    if (command == "--version") {
        out << "vakkoor-cli " << VAKKOOR_VERSION << '\n';
        return exitOk;
    }
    for (const Command& known : commands) {
        if (command == known.name) {
            return known.run(args, in, out, err);
        }
    }
    throw UsageError{(command[0] == '-' ? "onbekende optie " : "onbekende opdracht ") + command};
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    int status = exitOk;
    try {
        status = dispatch(args, in, out, err);
    } catch (const UsageError& e) {
        err << "vakkoor-cli: " << e.reason << "\n\n" << usageText;
        status = exitUsage;
    } catch (const ReadError& e) {
        err << "leesfout: " << e.what() << '\n';
        status = exitReadError;
    } catch (const WriteError& e) {
        err << "schrijffout: " << e.what() << '\n';
        status = exitWriteError;
    }
    if (!out.flush()) {
        err << "schrijffout: standaarduitvoer: schrijven mislukt\n";
        return exitWriteError;
    }
    return status;
}

}  // namespace vakkoor
