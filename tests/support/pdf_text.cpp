// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>

namespace vakkoor::testing {

namespace {

// The standard output of a program that ended with status 0, else nothing.
QString outputOf(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

int pdfPageCount(const QString& file) {
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                           QRegularExpression::MultilineOption)
            .match(outputOf(QStringLiteral(VAKKOOR_PDFINFO), {file}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QString pdfText(const QString& file, int first, int last) {
    QStringList args{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (first > 0) {
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
             << QString::number(last);
    }
    // A page ends in a form feed, which would stick to the first line of the next.
    return outputOf(QStringLiteral(VAKKOOR_PDFTOTEXT), args << file << QStringLiteral("-"))
        .replace(QLatin1Char('\f'), QLatin1Char('\n'));
}

std::vector<PdfWord> pdfWords(const QString& file, int page) {
    const QString pageNumber = QString::number(page);
    const QString boxes = outputOf(QStringLiteral(VAKKOOR_PDFTOTEXT),
                                   {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                    QStringLiteral("UTF-8"), QStringLiteral("-f"), pageNumber,
                                    QStringLiteral("-l"), pageNumber, file, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(boxes)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

QImage pdfPageImage(const QString& file, int dpi) {
    QProcess process;
    process.start(QStringLiteral(VAKKOOR_PDFTOPPM),
                  {QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                   QString::number(dpi), file});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return QImage::fromData(process.readAllStandardOutput(), "PGM");
}

}  // namespace vakkoor::testing
