// SPDX-License-Identifier: GPL-3.0-or-later
// "vakkoor --boekje": a booklet of puzzles as a PDF of A4 pages, made without a window. The
// puzzles are new ones, exactly those of "vakkoor-cli generate" with the same level, count, seed
// and symmetry, or those of a collection. Each is captioned "puzzel K · niveau L (naam)" with
// its 81-character line beneath it; on request the solutions follow, small, on the last pages.
#ifndef VAKKOOR_WINDOW_BOOKLET_H
#define VAKKOOR_WINDOW_BOOKLET_H

#include <QString>
#include <cstdint>
#include <string>

#include "puzzle_series.h"

class QCommandLineParser;

namespace vakkoor {

// What the command line asks for.
struct BookletRequest {
    std::string output;
    std::string collection;  // the file whose puzzles go in; empty: new puzzles
    SeriesSettings series;
    std::uint64_t count = 6;
    int perPage = 6;  // 1, 2, 4 or 6
    bool solutions = false;
    unsigned jobs = 1;  // threads that make and rate the puzzles; any number gives the same booklet
};

// The booklet's options on the program's command line: --boekje OUT and those only a booklet
// takes.
void addBookletOptions(QCommandLineParser& parser);
bool asksForBooklet(const QCommandLineParser& parser);
// The first option that only a booklet takes among those the command line sets, or empty.
QString bookletOnlyOptionSet(const QCommandLineParser& parser);

// The booklet that a command line with --boekje asks for. Throws UsageError with the reason.
BookletRequest bookletRequest(const QCommandLineParser& parser);

// Makes the booklet and writes it through the safe writer, so that a failure leaves an existing
// file as it was. Answers the console tool's exit status, with the reason on standard error: 2
// for a collection that cannot be read or holds a puzzle without one solution, 3 for a booklet
// that cannot be written.
int makeBooklet(const BookletRequest& request);

}  // namespace vakkoor

#endif
