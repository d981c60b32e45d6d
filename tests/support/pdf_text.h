// SPDX-License-Identifier: GPL-3.0-or-later
// Reads back the PDF files that printing and the booklet make, with the tools of poppler-utils.
#ifndef VAKKOOR_TESTS_PDF_TEXT_H
#define VAKKOOR_TESTS_PDF_TEXT_H

#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

namespace vakkoor::testing {

// The number of pages pdfinfo finds in file; -1 when it reads no PDF there.
int pdfPageCount(const QString& file);

// The text of the pages first to last (every page for 0) in the order it was drawn, as
// pdftotext -raw gives it, each page ending in a line end; empty when it reads no PDF there.
QString pdfText(const QString& file, int first = 0, int last = 0);

// A word that pdftotext finds on a page, with its box in points.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of page (from 1) of file, as pdftotext -bbox gives them; empty when it reads no PDF
// there.
std::vector<PdfWord> pdfWords(const QString& file, int page);

// The first page of file in grey at dpi dots an inch, as pdftoppm renders it; a null image when
// it reads no PDF there.
QImage pdfPageImage(const QString& file, int dpi);

}  // namespace vakkoor::testing

#endif
