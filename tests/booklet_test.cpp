// SPDX-License-Identifier: GPL-3.0-or-later
// "vakkoor --boekje" run as a user runs it, with no display: the puzzles of "vakkoor-cli
// generate" or of a collection on A4 pages, as many a page as asked, with their captions, lines
// and solutions; wrong arguments, unreadable collections and failed writes with the console
// tool's statuses, an existing booklet left as it was.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "full_disk.h"
#include "pdf_text.h"
#include "puzzle_series.h"
#include "puzzles.h"
#include "qt_files.h"
#include "rating.h"

namespace vakkoor::testing {

namespace {

struct Run {
    int status;  // -1 when the program did not end by itself
    QString out;
    QString err;
};

// Runs program as from a terminal without a display, its home and runtime folder in home.
Run runProgram(const QString& program, const QStringList& args, const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CACHE_HOME",
                             "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    const bool ended = process.waitForFinished(240000);
    return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

Run runVakkoor(const QStringList& args, const QTemporaryDir& home) {
    return runProgram(QStringLiteral(VAKKOOR_PATH), args, home);
}

// Every whole line of text that matches pattern.
QStringList linesMatching(const QString& text, const QString& pattern) {
    QStringList found;
    const QRegularExpression expression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : expression.globalMatch(text)) {
        found << match.captured();
    }
    return found;
}

// The 81-character lines beneath the puzzles, each written as three lines of one band.
QStringList puzzleLinesIn(const QString& text) {
    QStringList found;
    const QRegularExpression bands(QStringLiteral("^([1-9.]{27})\n([1-9.]{27})\n([1-9.]{27})$"),
                                   QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : bands.globalMatch(text)) {
        found << match.captured(1) + match.captured(2) + match.captured(3);
    }
    return found;
}

// The captions of a page in order, "p3" for "puzzel 3 · ..." and "o3" for "oplossing 3".
QString captionsOn(const QString& pageText) {
    QStringList captions;
    for (const QString& caption :
         linesMatching(pageText, QStringLiteral("(puzzel \\d+ · .*|oplossing \\d+)"))) {
        captions << caption.at(0) + caption.section(QLatin1Char(' '), 1, 1);
    }
    return captions.join(QLatin1Char(' '));
}

QString puzzleCaption(int number, int level) {
    return QStringLiteral("puzzel %1 · niveau %2 (%3)")
        .arg(number)
        .arg(level)
        .arg(QString::fromStdString(levelName(level)));
}

// The digits of each solution in the text, in order: the 81 digits after each caption.
QStringList solutionsIn(const QString& text) {
    QStringList solutions;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("oplossing \\d+\n")));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        solutions << QString(parts[i]).remove(QRegularExpression(QStringLiteral("\\s")));
    }
    return solutions;
}

// True when solution fills in every given of the puzzle line and is a valid grid.
bool solves(const QString& solution, const QString& line) {
    if (solution.size() != 81 || !isValidSolution(solution.toStdString())) {
        return false;
    }
    for (int c = 0; c < 81; ++c) {
        if (line[c] != QLatin1Char('.') && line[c] != solution[c]) {
            return false;
        }
    }
    return true;
}

// The bytes of a PDF file without the time it was made, the only part that differs between two
// runs.
QByteArray timelessPdf(const QString& path) {
    QByteArray bytes = contents(path);
    const QByteArray key("/CreationDate (");
    const qsizetype start = bytes.indexOf(key);
    if (start >= 0) {
        bytes.remove(start, bytes.indexOf(')', start) + 1 - start);
    }
    return bytes;
}

}  // namespace

class BookletTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void newPuzzlesAreThoseOfTheConsoleTool() {
        QTemporaryDir home;
        const QString pdf = home.filePath(QStringLiteral("b.pdf"));
        const Run booklet = runVakkoor({"--boekje", pdf, "--level", "2", "--count", "12", "--seed",
                                        "5", "--per-page", "6", "--solutions"},
                                       home);
        QCOMPARE(booklet.status, 0);
        QVERIFY(pdfPageCount(pdf) >= 3);
        const Run generated =
            runProgram(QStringLiteral(VAKKOOR_CLI_PATH),
                       {"generate", "--level", "2", "--count", "12", "--seed", "5"}, home);
        QCOMPARE(generated.status, 0);
        const QStringList lines = generated.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 12);

        const QString text = pdfText(pdf);
        QStringList captions;
        for (int k = 1; k <= 12; ++k) {
            captions << puzzleCaption(k, 2);
        }
        QCOMPARE(linesMatching(text, QStringLiteral("puzzel .*")), captions);
        QCOMPARE(puzzleLinesIn(text), lines);
        const QStringList solutions = solutionsIn(text);
        QCOMPARE(solutions.size(), 12);
        for (int k = 0; k < 12; ++k) {
            QVERIFY2(solves(solutions[k], lines[k]), qPrintable(QString::number(k + 1)));
        }
    }

    void eachPageHoldsAsManyAsAsked_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("defaults") << QStringList() << 2 << QStringList{"p1 p2 p3 p4 p5 p6"};
        QTest::newRow("1 a page") << QStringList{"--per-page", "1", "--count", "2", "--level", "1"}
                                  << 1 << QStringList{"p1", "p2"};
        QTest::newRow("2 a page, symmetric")
            << QStringList{"--per-page", "2", "--count", "3", "--symmetric"} << 2
            << QStringList{"p1 p2", "p3"};
        QTest::newRow("4 a page with solutions")
            << QStringList{"--per-page=4", "--count=5", "--solutions", "--level=3"} << 3
            << QStringList{"p1 p2 p3 p4", "p5", "o1 o2 o3 o4 o5"};
        QTest::newRow("6 a page with solutions")
            << QStringList{"--count", "13", "--solutions"} << 2
            << QStringList{"p1 p2 p3 p4 p5 p6", "p7 p8 p9 p10 p11 p12", "p13",
                           "o1 o2 o3 o4 o5 o6 o7 o8 o9 o10 o11 o12", "o13"};
    }

    void eachPageHoldsAsManyAsAsked() {
        QFETCH(QStringList, options);
        QFETCH(int, level);
        QFETCH(QStringList, pages);
        QTemporaryDir home;
        const QString pdf = home.filePath(QStringLiteral("b.pdf"));
        QCOMPARE(runVakkoor(QStringList{"--boekje", pdf, "--seed", "11"} + options, home).status,
                 0);
        QCOMPARE(pdfPageCount(pdf), pages.size());
        for (int page = 1; page <= pages.size(); ++page) {
            QCOMPARE(captionsOn(pdfText(pdf, page, page)), pages[page - 1]);
        }
        const QString text = pdfText(pdf);
        const QStringList captions = linesMatching(text, QStringLiteral("puzzel .*"));
        for (int k = 1; k <= captions.size(); ++k) {
            QCOMPARE(captions[k - 1], puzzleCaption(k, level));
        }
        if (options.contains(QStringLiteral("--symmetric"))) {
            for (const QString& line : puzzleLinesIn(text)) {
                for (int c = 0; c < 81; ++c) {
                    QCOMPARE(line[c] == QLatin1Char('.'), line[80 - c] == QLatin1Char('.'));
                }
            }
        }
    }

    // Six a page, the puzzle's line is still large enough to count its dots: its type reaches
    // 8 pt (a box of ascent and descent, 1.12 em in this face, of at least 9 pt), and it stays
    // within its puzzle's half of the page.
    void theLineBeneathAPuzzleIsAtLeastEightPoints() {
        QTemporaryDir home;
        const QString pdf = home.filePath(QStringLiteral("b.pdf"));
        QCOMPARE(runVakkoor({"--boekje", pdf, "--count", "6", "--seed", "4"}, home).status, 0);
        int bands = 0;
        constexpr qreal halfA4 = 595.0 / 2;
        for (const PdfWord& word : pdfWords(pdf, 1)) {
            if (!QRegularExpression(QStringLiteral("^[1-9.]{27}$")).match(word.text).hasMatch()) {
                continue;
            }
            ++bands;
            QVERIFY2(word.box.height() >= 9, qPrintable(QString::number(word.box.height())));
            QVERIFY(word.box.right() <= halfA4 || word.box.left() >= halfA4);
        }
        QCOMPARE(bands, 6 * 3);
    }

    void theSameSeedGivesTheSameBookletAndAnotherSeedAnother() {
        QTemporaryDir home;
        const auto linesOf = [&home](const QString& name, const char* seed) {
            const QString pdf = home.filePath(name);
            runVakkoor({"--boekje", pdf, "--count", "2", "--seed", seed}, home);
            return puzzleLinesIn(pdfText(pdf));
        };
        const QStringList first = linesOf(QStringLiteral("een.pdf"), "8");
        QCOMPARE(first.size(), 2);
        QCOMPARE(linesOf(QStringLiteral("twee.pdf"), "8"), first);
        QVERIFY(linesOf(QStringLiteral("drie.pdf"), "9") != first);
    }

    void aCollectionKeepsItsOrderAndEachPuzzleItsLevel() {
        QTemporaryDir home;
        const std::vector<std::string> lines = {readCollection("norvig_top95.txt")[3],
                                                readCollection("norvig_easy50.txt")[7],
                                                readCollection("norvig_hardest.txt")[0]};
        const QString collection = home.filePath(QStringLiteral("lijst.txt"));
        writeBytes(collection, QByteArray::fromStdString(lines[0] + "\n" + lines[1] +
                                                         "\r\n# opmerking\n" + lines[2] + "\n"));
        const QString pdf = home.filePath(QStringLiteral("b.pdf"));
        const Run run = runVakkoor(
            {"--boekje", pdf, "--each", collection, "--per-page", "2", "--solutions"}, home);
        QCOMPARE(run.status, 0);
        QCOMPARE(pdfPageCount(pdf), 3);
        QStringList captions;
        QStringList puzzleLines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Filling givens = givensOnBoard(boardOfLine(lines[i]));
            captions << puzzleCaption(static_cast<int>(i) + 1, ratePuzzle(givens).level);
            puzzleLines << QString::fromStdString(fillingLine(givens));
        }
        const QString text = pdfText(pdf);
        QCOMPARE(linesMatching(text, QStringLiteral("puzzel .*")), captions);
        QCOMPARE(puzzleLinesIn(text), puzzleLines);
        const QStringList solutions = solutionsIn(text);
        QCOMPARE(solutions.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(solves(solutions[k], puzzleLines[k]));
        }
    }

    void oneAndEightThreadsMakeTheSameBooklet() {
        QTemporaryDir home;
        const QString collection = home.filePath(QStringLiteral("lijst.txt"));
        std::string lines;
        for (const std::string& line : readCollection("norvig_top95.txt")) {
            lines += line + "\n";
        }
        writeBytes(collection, QByteArray::fromStdString(lines));
        const QStringList bookletArgs[] = {
            {"--level", "3", "--count", "24", "--seed", "4", "--solutions"},
            {"--level", "1", "--count", "9", "--seed", "5", "--symmetric", "--per-page", "4"},
            {"--each", collection, "--solutions"},
        };
        for (const QStringList& args : bookletArgs) {
            const QString one = home.filePath(QStringLiteral("een.pdf"));
            const QString eight = home.filePath(QStringLiteral("acht.pdf"));
            QCOMPARE(runVakkoor(QStringList{"--boekje", one, "--jobs", "1"} + args, home).status,
                     0);
            QCOMPARE(runVakkoor(QStringList{"--boekje", eight, "--jobs=8"} + args, home).status, 0);
            QVERIFY(pdfPageCount(one) >= 2);
            QCOMPARE(timelessPdf(eight), timelessPdf(one));
        }
        // The first puzzle without one solution is the one reported, whatever the threads.
        const std::vector<std::string> multi = readCollection("multi_solution.txt");
        const std::vector<std::string> none = readCollection("no_solution.txt");
        writeBytes(collection, QByteArray::fromStdString(lines.substr(0, 82 * 5) + multi[0] + "\n" +
                                                         none[0] + "\n" + lines));
        for (const char* jobs : {"1", "8"}) {
            const Run run = runVakkoor({"--boekje", home.filePath(QStringLiteral("fout.pdf")),
                                        "--each", collection, "--jobs", jobs},
                                       home);
            QCOMPARE(run.status, 2);
            QCOMPARE(run.err, QStringLiteral("leesfout: ") + collection +
                                  QStringLiteral(": puzzel 6 heeft meer dan één oplossing\n"));
        }
    }

    void refusalsLeaveAnExistingBookletAlone_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char* name, const QStringList& args, int status,
                            const char* reason) {
            QTest::newRow(name) << args << status << QString::fromUtf8(reason);
        };
        // UIT is the booklet, LIJST a collection, TWEE a puzzle with two solutions, ONTBREEKT a
        // file that is not there.
        row("count 0", {"--boekje", "UIT", "--count", "0"}, 1,
            "vakkoor: --count verwacht een geheel getal van 1 tot 1000\n\n");
        row("count 1001", {"--boekje", "UIT", "--count", "1001"}, 1,
            "vakkoor: --count verwacht een geheel getal van 1 tot 1000\n\n");
        row("jobs 0", {"--boekje", "UIT", "--jobs", "0"}, 1,
            "vakkoor: --jobs verwacht een geheel getal van 1 tot 256\n\n");
        row("jobs without a booklet", {"--jobs", "2"}, 1, "vakkoor: --jobs hoort bij --boekje\n\n");
        row("per page 3", {"--boekje", "UIT", "--per-page", "3"}, 1,
            "vakkoor: --per-page verwacht 1, 2, 4 of 6\n\n");
        row("level 5", {"--boekje", "UIT", "--level", "5"}, 1,
            "vakkoor: --level verwacht 1, 2, 3 of 4 (niveau 5 wordt alleen beoordeeld)\n\n");
        row("seed -1", {"--boekje", "UIT", "--seed", "-1"}, 1, "vakkoor: --seed verwacht ");
        row("no file name", {"--boekje", ""}, 1,
            "vakkoor: --boekje verwacht de naam van het PDF-bestand\n\n");
        row("each with count", {"--boekje", "UIT", "--each", "LIJST", "--count", "3"}, 1,
            "vakkoor: --each gaat niet samen met --level, --count, --seed of --symmetric\n\n");
        row("a puzzle file too", {"--boekje", "UIT", "LIJST"}, 1,
            "vakkoor: --boekje neemt geen puzzelbestand; --each BESTAND wel\n\n");
        row("resume too", {"--boekje", "UIT", "--hervat"}, 1,
            "vakkoor: --hervat gaat niet samen met een puzzelbestand of --boekje\n\n");
        row("resume a puzzle file", {"--hervat", "LIJST"}, 1,
            "vakkoor: --hervat gaat niet samen met een puzzelbestand of --boekje\n\n");
        row("count without a booklet", {"--count", "3"}, 1,
            "vakkoor: --count hoort bij --boekje\n\n");
        row("unknown option", {"--boekje", "UIT", "--kleur"}, 1, "vakkoor: ");
        row("missing collection", {"--boekje", "UIT", "--each", "ONTBREEKT"}, 2, "leesfout: ");
        row("two solutions", {"--boekje", "UIT", "--each", "TWEE"}, 2,
            ": puzzel 1 heeft meer dan één oplossing\n");
    }

    void refusalsLeaveAnExistingBookletAlone() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, reason);
        QTemporaryDir home;
        const QString pdf = home.filePath(QStringLiteral("b.pdf"));
        writeBytes(pdf, "oud boekje");
        writeBytes(home.filePath(QStringLiteral("lijst.txt")),
                   QByteArray::fromStdString(readCollection("norvig_easy50.txt").front()));
        writeBytes(home.filePath(QStringLiteral("twee.txt")),
                   QByteArray::fromStdString(readCollection("multi_solution.txt").front()));
        const QMap<QString, QString> placeholders = {
            {"UIT", pdf},
            {"LIJST", home.filePath(QStringLiteral("lijst.txt"))},
            {"TWEE", home.filePath(QStringLiteral("twee.txt"))},
            {"ONTBREEKT", home.filePath(QStringLiteral("ontbreekt.txt"))}};
        for (QString& arg : args) {
            arg = placeholders.value(arg, arg);
        }
        const Run run = runVakkoor(args, home);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.startsWith(reason) || (status == 2 && run.err.contains(reason)),
                 qPrintable(run.err));
        // Wrong arguments come with the usage, which names the booklet's options.
        QCOMPARE(run.err.contains(QStringLiteral("--per-page <N>")), status == 1);
        QCOMPARE(contents(pdf), QByteArray("oud boekje"));
        QCOMPARE(QDir(home.path()).entryList({"b.pdf*"}, QDir::Files | QDir::Hidden),
                 QStringList{"b.pdf"});
    }

    void aBookletIntoAFolderThatIsNotThereFails() {
        QTemporaryDir home;
        const QString pdf = home.filePath(QStringLiteral("geen map/b.pdf"));
        const Run run = runVakkoor({"--boekje", pdf, "--count", "1", "--seed", "3"}, home);
        QCOMPARE(run.status, 3);
        QVERIFY2(run.err.startsWith(QStringLiteral("schrijffout: ") + pdf + QStringLiteral(": ")),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(pdf));
    }

    void aReadOnlyBookletIsNotReplaced() {
        QTemporaryDir home;
        const QString pdf = home.filePath(QStringLiteral("b.pdf"));
        writeBytes(pdf, "oud boekje");
        QVERIFY(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const Run run = runVakkoor({"--boekje", pdf, "--count", "1", "--seed", "3"}, home);
        QCOMPARE(run.status, 3);
        QCOMPARE(run.err,
                 QStringLiteral("schrijffout: ") + pdf + QStringLiteral(": geen schrijfrecht\n"));
        QCOMPARE(contents(pdf), QByteArray("oud boekje"));
    }

    void aBookletOnAFullDiskLeavesTheOldOne() {
        QTemporaryDir home;
        const QString pdf = home.filePath(QStringLiteral("b.pdf"));
        writeBytes(pdf, "oud boekje");
        Run run;
        {
            // The program inherits the limit: its booklet cannot grow beyond 16 bytes.
            const FullDisk full;
            run = runVakkoor({"--boekje", pdf, "--count", "1", "--seed", "3"}, home);
        }
        QCOMPARE(run.status, 3);
        QVERIFY2(run.err.startsWith(QStringLiteral("schrijffout: ") + pdf + QStringLiteral(": ")),
                 qPrintable(run.err));
        QCOMPARE(contents(pdf), QByteArray("oud boekje"));
        QCOMPARE(QDir(home.path()).entryList({"b.pdf*"}, QDir::Files | QDir::Hidden),
                 QStringList{"b.pdf"});
    }
};

}  // namespace vakkoor::testing

QTEST_GUILESS_MAIN(vakkoor::testing::BookletTest)
#include "booklet_test.moc"
