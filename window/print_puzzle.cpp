// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_puzzle.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include "command_guard.h"
#include "form.h"
#include "puzzle_picture.h"
#include "rating.h"

namespace vakkoor {

namespace {

// The caption above a printed board: the file's name, or "puzzel" for a puzzle of no file, and
// the level of the givens when they have one solution.
QString printedCaption(const Board& board, const std::string& fileName) {
    QString caption =
        fileName.empty() ? QStringLiteral("puzzel") : QFile::decodeName(fileName.c_str());
    const Rating rating = ratePuzzle(givensOnBoard(board));
    if (rating.solutions == 1) {
        caption += QStringLiteral(" · ") + levelCaption(rating.level);
    }
    return caption;
}

}  // namespace

void printPuzzle(TForm1& form) {
    if (form.commandGuard->refusesDuringStep()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    const QString caption = printedCaption(form.game.board(), form.game.label().fileName);
    printer.setDocName(caption);
    if (!form.desktop.choosePrinter(&form, printer)) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        form.setMessage(QStringLiteral("afdrukken mislukt"));
        return;
    }
    // The painter starts at the corner of the printable area, which is the printer's size.
    drawPuzzle(painter, QRectF(0, 0, printer.width(), printer.height()), form.game.board(),
               caption);
    const bool printed = painter.end() && printer.printerState() != QPrinter::Error;
    form.setMessage(printed ? QStringLiteral("afgedrukt") : QStringLiteral("afdrukken mislukt"));
}

}  // namespace vakkoor
