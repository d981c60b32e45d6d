// SPDX-License-Identifier: GPL-3.0-or-later
#include "booklet.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>

#include "exit_codes.h"
#include "game.h"
#include "io_unit.h"
#include "ordered_jobs.h"
#include "program_options.h"
#include "puzzle_picture.h"

namespace vakkoor {

namespace {

constexpr std::uint64_t maxBookletPuzzles = 1000;
constexpr int solutionsPerPage = 12;

const QString bookletOption = QStringLiteral("boekje");

struct OnlyOption {
    const char* name;
    const char* valueName;  // empty for a switch
    const char* description;
};

const OnlyOption bookletOnlyOptions[] = {
    {"level", "L", "met --boekje: niveau van de nieuwe puzzels, 1 tot 4 (standaard 2)"},
    {"count", "N", "met --boekje: aantal nieuwe puzzels, 1 tot 1000 (standaard 6)"},
    {"seed", "S",
     "met --boekje: dezelfde S geeft dezelfde puzzels als vakkoor-cli generate --seed S "
     "(standaard willekeurig)"},
    {"symmetric", "", "met --boekje: cijfers symmetrisch bij een halve draai"},
    {"per-page", "N", "met --boekje: puzzels per bladzijde, 1, 2, 4 of 6 (standaard 6)"},
    {"solutions", "", "met --boekje: de oplossingen klein op de laatste bladzijden"},
    {"each", "BESTAND", "met --boekje: de puzzels van BESTAND in plaats van nieuwe"},
    {"jobs", "J",
     "met --boekje: maakt en beoordeelt J puzzels tegelijk (1 tot 256, standaard een per "
     "processor); het boekje blijft hetzelfde"},
};

// The columns and rows of a page with perPage pictures.
struct PageGrid {
    int perPage;
    int columns;
    int rows;
};

constexpr PageGrid pageGrids[] = {{1, 1, 1}, {2, 1, 2}, {4, 2, 2}, {6, 2, 3}, {12, 3, 4}};

const PageGrid& pageGridFor(int perPage) {
    return *std::find_if(std::begin(pageGrids), std::end(pageGrids),
                         [perPage](const PageGrid& grid) { return grid.perPage == perPage; });
}

struct BookletPuzzle {
    Filling givens;
    int level;  // 1..5
    Filling solution;
};

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

Board boardOf(const Puzzle& puzzle) {
    Game game;
    game.loadPuzzle(puzzle, {});
    return game.board();
}

// The solution as the window shows it after "oplossen": the givens as givens, the rest as the
// solver's digits.
Puzzle solvedPuzzle(const BookletPuzzle& puzzle) {
    Puzzle solved = Puzzle::ofGivens(puzzle.givens);
    solved.digits = puzzle.solution;
    return solved;
}

// Puts count pictures on pages of perPage, row by row, from a new page on; draw(i, area) draws
// picture i within area.
template <typename Draw>
void layOutPages(QPdfWriter& writer, std::size_t count, int perPage, bool& pageUsed, Draw draw) {
    const PageGrid& grid = pageGridFor(perPage);
    const QSizeF slot(qreal(writer.width()) / grid.columns, qreal(writer.height()) / grid.rows);
    // Neighbouring pictures keep a little paper between them.
    const qreal margin = 0.04 * std::min(slot.width(), slot.height());
    for (std::size_t i = 0; i < count; ++i) {
        const int place = static_cast<int>(i % static_cast<std::size_t>(perPage));
        if (place == 0 && pageUsed) {
            writer.newPage();
        }
        pageUsed = true;
        const QRectF area(
            QPointF(place % grid.columns * slot.width(), place / grid.columns * slot.height()),
            slot);
        draw(i, area.adjusted(margin, margin, -margin, -margin));
    }
}

BookletPuzzle ratedPuzzle(const Filling& givens, const std::string& source, std::size_t number) {
    const Rating rating = ratePuzzle(givens);
    if (rating.solutions != 1) {
        throw ReadError(source, "puzzel " + std::to_string(number) +
                                    (rating.solutions == 0 ? " heeft geen oplossing"
                                                           : " heeft meer dan één oplossing"));
    }
    return {givens, rating.level, rating.solution};
}

// The puzzles rated on jobs threads, in their order; the first without one solution, in that
// order, is the fault.
std::vector<BookletPuzzle> ratedPuzzles(const std::vector<Filling>& givens,
                                        const std::string& source, unsigned jobs) {
    std::vector<BookletPuzzle> puzzles;
    std::size_t drawn = 0;
    runInOrder(
        jobs, 4 * std::size_t{jobs},
        [&]() -> std::optional<std::size_t> {
            return drawn < givens.size() ? std::optional(drawn++) : std::nullopt;
        },
        [&] { return [&](std::size_t i) { return ratedPuzzle(givens[i], source, i + 1); }; },
        [&](BookletPuzzle puzzle) {
            puzzles.push_back(std::move(puzzle));
            return true;
        });
    return puzzles;
}

std::vector<BookletPuzzle> newPuzzles(const SeriesSettings& settings, std::uint64_t count,
                                      unsigned jobs) {
    std::vector<Filling> givens;
    makeSeries(settings, count, jobs, [&givens](const Filling& puzzle) {
        givens.push_back(puzzle);
        return true;
    });
    return ratedPuzzles(givens, "nieuwe puzzel", jobs);
}

std::vector<BookletPuzzle> collectionPuzzles(const std::string& path, unsigned jobs) {
    const PuzzleList collection = readPuzzles(path, maxBookletPuzzles + 1);
    if (collection.size() > maxBookletPuzzles) {
        throw ReadError(path, "meer dan " + std::to_string(maxBookletPuzzles) +
                                  " puzzels; een boekje heeft er ten hoogste " +
                                  std::to_string(maxBookletPuzzles));
    }
    std::vector<Filling> givens;
    for (const Puzzle& puzzle : collection) {
        givens.push_back(puzzle.givens());
    }
    return ratedPuzzles(givens, path, jobs);
}

// The booklet's PDF: the puzzles perPage to a page, then with solutions asked their solutions.
QByteArray bookletPdf(const std::vector<BookletPuzzle>& puzzles, int perPage, bool solutions) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Vakkoor: puzzelboekje"));
    writer.setCreator(QStringLiteral("Vakkoor"));
    QPainter painter(&writer);
    bool pageUsed = false;
    layOutPages(writer, puzzles.size(), perPage, pageUsed, [&](std::size_t i, const QRectF& area) {
        const BookletPuzzle& puzzle = puzzles[i];
        drawPuzzle(painter, area, boardOf(Puzzle::ofGivens(puzzle.givens)),
                   QStringLiteral("puzzel %1 · ").arg(i + 1) + levelCaption(puzzle.level),
                   QString::fromStdString(fillingLine(puzzle.givens)));
    });
    if (solutions) {
        layOutPages(writer, puzzles.size(), solutionsPerPage, pageUsed,
                    [&](std::size_t i, const QRectF& area) {
                        drawPuzzle(painter, area, boardOf(solvedPuzzle(puzzles[i])),
                                   QStringLiteral("oplossing %1").arg(i + 1));
                    });
    }
    painter.end();
    return buffer.data();
}

}  // namespace

void addBookletOptions(QCommandLineParser& parser) {
    parser.addOption({bookletOption,
                      QStringLiteral("maakt zonder venster een boekje van puzzels als PDF-bestand "
                                     "UIT, A4"),
                      QStringLiteral("UIT")});
    for (const OnlyOption& option : bookletOnlyOptions) {
        parser.addOption({QString::fromLatin1(option.name), QString::fromUtf8(option.description),
                          QString::fromLatin1(option.valueName)});
    }
}

bool asksForBooklet(const QCommandLineParser& parser) {
    return parser.isSet(bookletOption);
}

QString bookletOnlyOptionSet(const QCommandLineParser& parser) {
    for (const OnlyOption& option : bookletOnlyOptions) {
        if (parser.isSet(QString::fromLatin1(option.name))) {
            return QStringLiteral("--") + QString::fromLatin1(option.name);
        }
    }
    return {};
}

BookletRequest bookletRequest(const QCommandLineParser& parser) {
    const auto text = [&parser](const char* name) {
        return parser.value(QString::fromLatin1(name)).toStdString();
    };
    const auto isSet = [&parser](const char* name) {
        return parser.isSet(QString::fromLatin1(name));
    };
    BookletRequest request;
    request.output = localPath(parser.value(bookletOption));
    if (request.output.empty()) {
        throw UsageError{"--boekje verwacht de naam van het PDF-bestand"};
    }
    if (isSet("each")) {
        if (isSet("level") || isSet("count") || isSet("seed") || isSet("symmetric")) {
            throw UsageError{"--each gaat niet samen met --level, --count, --seed of --symmetric"};
        }
        request.collection = localPath(parser.value(QStringLiteral("each")));
        if (request.collection.empty()) {
            throw UsageError{"--each verwacht een bestand"};
        }
    }
    if (isSet("level")) {
        request.series.level = levelOption(text("level"));
    }
    if (isSet("count")) {
        request.count = countOption(text("count"), maxBookletPuzzles);
    }
    request.series.seed = isSet("seed") ? seedOption(text("seed")) : freshSeed();
    request.series.symmetric = isSet("symmetric");
    if (isSet("per-page")) {
        const std::string perPage = text("per-page");
        if (perPage != "1" && perPage != "2" && perPage != "4" && perPage != "6") {
            throw UsageError{"--per-page verwacht 1, 2, 4 of 6"};
        }
        request.perPage = std::stoi(perPage);
    }
    request.solutions = isSet("solutions");
    request.jobs = isSet("jobs") ? jobsOption(text("jobs")) : processorCount();
    return request;
}

int makeBooklet(const BookletRequest& request) {
    try {
        const std::vector<BookletPuzzle> puzzles =
            request.collection.empty() ? newPuzzles(request.series, request.count, request.jobs)
                                       : collectionPuzzles(request.collection, request.jobs);
        writeFileSafely(request.output,
                        bookletPdf(puzzles, request.perPage, request.solutions).toStdString());
    } catch (const ReadError& e) {
        std::fprintf(stderr, "leesfout: %s\n", e.what());
        return exitReadError;
    } catch (const WriteError& e) {
        std::fprintf(stderr, "schrijffout: %s\n", e.what());
        return exitWriteError;
    }
    return exitOk;
}

}  // namespace vakkoor
