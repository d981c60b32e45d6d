// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_puzzle.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "command_guard.h"
#include "form.h"
#include "puzzle_picture.h"
#include "rating.h"

namespace vakkoor {

namespace {

// Most printers reach closer to the edge, but not all, and a board up to the edge looks cut.
constexpr qreal leastMarginMm = 10;

// The caption above a printed board: the file's name, or "puzzel" for a puzzle of no file, and
// the level of the givens when they have one solution.
struct PrintedCaption {
    QString name;
    QString level;  // " · niveau ..." or empty
};

PrintedCaption printedCaption(const Board& board, const std::string& fileName) {
    PrintedCaption caption{
        fileName.empty() ? QStringLiteral("puzzel") : QFile::decodeName(fileName.c_str()),
        QString()};
    const Rating rating = ratePuzzle(givensOnBoard(board));
    if (rating.solutions == 1) {
        caption.level = QStringLiteral(" · ") + levelCaption(rating.level);
    }
    return caption;
}

// The margins of the printer's page layout, each at least leastMarginMm.
void keepOffTheEdges(QPrinter& printer) {
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
    printer.setPageMargins(
        QMarginsF(std::max(chosen.left(), leastMarginMm), std::max(chosen.top(), leastMarginMm),
                  std::max(chosen.right(), leastMarginMm),
                  std::max(chosen.bottom(), leastMarginMm)),
        QPageLayout::Millimeter);
}

}  // namespace

void printPuzzle(TForm1& form) {
    if (form.commandGuard->refusesDuringStep()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    const PrintedCaption caption = printedCaption(form.game.board(), form.game.label().fileName);
    printer.setDocName(caption.name + caption.level);
    if (!form.desktop.choosePrinter(&form, printer)) {
        return;
    }
    keepOffTheEdges(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        form.setMessage(QStringLiteral("afdrukken mislukt"));
        return;
    }
    // The painter starts at the corner of the area inside the margins, which is the printer's
    // size.
    drawPuzzle(painter, QRectF(0, 0, printer.width(), printer.height()), form.game.board(),
               fittedCaption(caption.name, caption.level));
    const bool printed = painter.end() && printer.printerState() != QPrinter::Error;
    form.setMessage(printed ? QStringLiteral("afgedrukt") : QStringLiteral("afdrukken mislukt"));
}

}  // namespace vakkoor
