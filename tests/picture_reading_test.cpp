// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles read from pictures: what the headers say, the pictures refused and why, and the rates
// of cells and pictures read right over the picture set (tests/pictures/make_picture_set.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sstream>

#include "cli_run.h"
#include "digit_features.h"
#include "picture_header.h"
#include "picture_reader.h"
#include "puzzle_reader.h"

namespace vakkoor {
namespace {

using testing::readFile;
using testing::runTool;
using testing::writeFile;

// A grid of cells x cells drawn with OpenCV, with a digit in some of its cells.
cv::Mat drawnGrid(int cells, const std::string& line = std::string(81, '.')) {
    const int side = 450;
    cv::Mat picture(side + 60, side + 60, CV_8U, cv::Scalar(255));
    const double cell = static_cast<double>(side) / cells;
    for (int k = 0; k <= cells; ++k) {
        const int at = 30 + cvRound(k * cell);
        const int thickness = k % 3 == 0 || cells != 9 ? 3 : 1;
        cv::line(picture, {at, 30}, {at, 30 + side}, cv::Scalar(0), thickness);
        cv::line(picture, {30, at}, {30 + side, at}, cv::Scalar(0), thickness);
    }
    for (std::size_t i = 0; i < line.size() && cells == 9; ++i) {
        if (line[i] >= '1' && line[i] <= '9') {
            const cv::Point at(30 + cvRound((i % 9 + 0.3) * cell),
                               30 + cvRound((i / 9 + 0.78) * cell));
            cv::putText(picture, std::string(1, line[i]), at, cv::FONT_HERSHEY_SIMPLEX, 1.1,
                        cv::Scalar(0), 2, cv::LINE_AA);
        }
    }
    return picture;
}

std::string encoded(const cv::Mat& picture, const std::string& extension,
                    const std::vector<int>& options = {}) {
    std::vector<uchar> bytes;
    EXPECT_TRUE(cv::imencode(extension, picture, bytes, options));
    return std::string(bytes.begin(), bytes.end());
}

std::string readFailure(const std::string& data) {
    try {
        PictureReader().read(data);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "read";
}

std::string lineOf(const PictureReading& reading) {
    std::string line;
    for (const std::uint8_t d : reading.digits) {
        line += d == 0 ? '.' : static_cast<char>('0' + d);
    }
    return line;
}

const std::string knownLine =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

TEST(PictureHeader, GivesTheFormatAndSizeOfEveryFormatTheReaderTakes) {
    const cv::Mat picture(37, 53, CV_8U, cv::Scalar(128));
    const struct {
        const char* extension;
        PictureFormat format;
    } formats[] = {{".png", PictureFormat::png},
                   {".jpg", PictureFormat::jpeg},
                   {".webp", PictureFormat::webp},
                   {".bmp", PictureFormat::bmp},
                   {".tif", PictureFormat::tiff}};
    for (const auto& format : formats) {
        const PictureHeader header = readPictureHeader(encoded(picture, format.extension));
        EXPECT_EQ(header.format, format.format) << format.extension;
        EXPECT_EQ(header.width, 53u) << format.extension;
        EXPECT_EQ(header.height, 37u) << format.extension;
    }
    EXPECT_FALSE(pictureFormatOf(knownLine));
}

TEST(PictureReader, RefusesAHugePictureFromItsHeaderAlone) {
    // A PNG that claims 20000 x 20000 pixels and holds none of them.
    std::string png = encoded(cv::Mat(1, 1, CV_8U, cv::Scalar(0)), ".png");
    for (const std::size_t at : {16u, 20u}) {
        png.replace(at, 4, std::string("\x00\x00\x4e\x20", 4));
    }
    EXPECT_EQ(readPictureHeader(png).width, 20000u);
    EXPECT_NE(readFailure(png).find("afbeelding te groot: 20000 x 20000 pixels"), std::string::npos)
        << readFailure(png);
}

TEST(PictureReader, DamagedAndFalsePicturesGiveAReason) {
    const std::string jpeg = encoded(drawnGrid(9, knownLine), ".jpg");
    const std::string png = encoded(drawnGrid(9, knownLine), ".png");
    const struct {
        std::string data;
        const char* reason;
    } cases[] = {
        {jpeg.substr(0, jpeg.size() / 2), "het bestand is afgebroken"},
        {jpeg.substr(0, 10), "beschadigde afbeelding"},
        {png.substr(0, png.size() / 2), "kan niet gedecodeerd worden"},
        {png.substr(0, 40) + std::string(4000, 'x'), "kan niet gedecodeerd worden"},
        {"BM" + std::string(60, '\xff'), "beschadigde afbeelding"},
        {std::string("II*\0", 4) + std::string(8, '\xff'), "beschadigde afbeelding"},
    };
    for (const auto& entry : cases) {
        const std::string failure = readFailure(entry.data);
        EXPECT_NE(failure.find(entry.reason), std::string::npos) << failure;
    }
}

// Bytes that end inside a picture's signature are no picture, and the reader says so of them as
// of any text: a 4-byte "RIFF" once ended the program.
TEST(PictureReader, ACutSignatureIsReadAsText) {
    for (const std::string data : {"RIFF", "RIFF1234WEB", "\x89PN", "II"}) {
        EXPECT_FALSE(pictureFormatOf(data).has_value()) << data;
        EXPECT_THROW(parsePuzzles(data, "stukje"), ReadError) << data;
    }
}

// The cells cut for measuring other digit readers are those the reader reads: ink exactly where
// it reads a digit, light on dark turned dark on light, and a picture it refuses refused alike.
TEST(CutCells, AreTheCellsTheReaderReads) {
    for (const bool lightOnDark : {false, true}) {
        const cv::Mat grid = drawnGrid(9, knownLine);
        const std::string png = encoded(lightOnDark ? cv::Mat(255 - grid) : grid, ".png");
        const PictureReading reading = PictureReader().read(png);
        const std::array<CutCell, 81> cells = cutCells(png);
        for (std::size_t i = 0; i < 81; ++i) {
            EXPECT_EQ(cells[i].pixels.size(), cv::Size(cellSide, cellSide)) << i;
            EXPECT_EQ(cells[i].ink.has_value(), reading.digits[i] != 0) << i;
            if (cells[i].ink) {
                EXPECT_GT(cells[i].ink->paper, cells[i].ink->ink) << i;
            }
        }
    }
    const std::string empty = encoded(cv::Mat(300, 300, CV_8U, cv::Scalar(255)), ".png");
    EXPECT_THROW(cutCells(empty), std::runtime_error);
}

// Cut short or with one byte spoilt anywhere, a picture of every format is read or refused with
// a reason; never a crash (the sanitizer build runs this too).
TEST(PictureReader, SurvivesDamageAnywhereInItsBytes) {
    cv::Mat small;
    cv::resize(drawnGrid(9, knownLine), small, cv::Size(170, 170), 0, 0, cv::INTER_AREA);
    for (const char* extension : {".png", ".jpg", ".webp", ".bmp", ".tif"}) {
        const std::string whole = encoded(small, extension);
        for (std::size_t step = 0; step < 24; ++step) {
            const std::size_t at = whole.size() * step / 24;
            std::string spoilt = whole;
            spoilt[at] = static_cast<char>(spoilt[at] ^ 0x5A);
            for (const std::string& data : {whole.substr(0, at), spoilt}) {
                const std::string failure = readFailure(data);
                EXPECT_FALSE(failure.empty()) << extension << " at " << at;
            }
        }
    }
}

TEST(PictureReader, RefusesPicturesWithoutASudokuGrid) {
    // A grid of letters and signs, not digits.
    cv::Mat signs = drawnGrid(9);
    for (int i = 0; i < 81; i += 4) {
        cv::putText(signs, std::string(1, "AKMWX%&@#"[i % 9]),
                    cv::Point(30 + (i % 9) * 50 + 10, 30 + (i / 9) * 50 + 38),
                    cv::FONT_HERSHEY_COMPLEX, 1.0, cv::Scalar(0), 2, cv::LINE_AA);
    }
    cv::Mat text(300, 500, CV_8U, cv::Scalar(255));
    cv::putText(text, "geen rooster 123", {20, 150}, cv::FONT_HERSHEY_SIMPLEX, 1.2, cv::Scalar(0),
                2);
    const struct {
        cv::Mat picture;
        const char* reason;
    } cases[] = {
        {text, "geen puzzel gevonden in de afbeelding: geen rooster gezien"},
        {drawnGrid(4), "geen puzzel gevonden in de afbeelding: het rooster is geen sudoku van 9x9"},
        {drawnGrid(16),
         "geen puzzel gevonden in de afbeelding: het rooster is geen sudoku van 9x9"},
        {drawnGrid(15),
         "geen puzzel gevonden in de afbeelding: het rooster is geen sudoku van 9x9"},
        {drawnGrid(9), "geen puzzel gevonden in de afbeelding: het rooster heeft geen cijfers"},
        {signs, "geen puzzel gevonden in de afbeelding: de meeste cijfers zijn onleesbaar"},
    };
    for (const auto& entry : cases) {
        const std::string failure = readFailure(encoded(entry.picture, ".png"));
        EXPECT_NE(failure.find(entry.reason), std::string::npos) << failure;
    }
}

TEST(PictureReader, ReadsAGridAndSaysHowSureItIs) {
    EXPECT_EQ(lineOf(PictureReader().read(encoded(drawnGrid(9, knownLine), ".png"))), knownLine);
    PictureReading doubtful;
    doubtful.digits[0] = 4;
    doubtful.digits[5] = 8;
    EXPECT_EQ(pictureMessage(doubtful), "puzzel uit afbeelding: 2 cijfers gelezen, alles zeker");
    doubtful.digits[80] = 3;
    doubtful.uncertain[0] = doubtful.uncertain[80] = true;
    EXPECT_EQ(pictureMessage(doubtful),
              "puzzel uit afbeelding: 3 cijfers gelezen, 2 onzeker: controleer ze");
    EXPECT_EQ(uncertainCellsText(doubtful), "r1k1 (4), r9k9 (3)");
}

// A digit read twice in a unit is named with its cells and doubted, as a typed one is refused.
TEST(PictureReader, NamesADigitReadTwiceInAUnit) {
    std::string line = knownLine;
    line[8] = '4';   // r1k9: a second 4 in row 1
    line[27] = '4';  // r4k1: a third in column 1
    const PictureReading reading = PictureReader().read(encoded(drawnGrid(9, line), ".png"));
    EXPECT_EQ(lineOf(reading), line);
    EXPECT_EQ(repeatedDigitsText(reading.digits),
              "4 dubbel in rij 1 (r1k1, r1k9); 4 dubbel in kolom 1 (r1k1, r4k1)");
    for (const std::size_t i : {0u, 8u, 27u}) {
        EXPECT_TRUE(reading.uncertain[i]) << i;
    }
    EXPECT_NE(
        pictureMessage(reading).find(" onzeker: controleer ze; 4 dubbel in rij 1 (r1k1, r1k9); "
                                     "4 dubbel in kolom 1 (r1k1, r4k1)"),
        std::string::npos)
        << pictureMessage(reading);
}

// Pencilled digits, smaller and paler than the printed ones, are never taken as sure givens.
TEST(PictureReader, DoubtsDigitsUnlikeThePrintedOnes) {
    cv::Mat picture = drawnGrid(9, knownLine);
    const std::size_t pencilled[] = {1, 38, 79};
    for (const std::size_t i : pencilled) {
        const cv::Point at(30 + cvRound((i % 9 + 0.35) * 50), 30 + cvRound((i / 9 + 0.68) * 50));
        cv::putText(picture, "7", at, cv::FONT_HERSHEY_SCRIPT_SIMPLEX, 0.75, cv::Scalar(150), 1,
                    cv::LINE_AA);
    }
    const PictureReading reading = PictureReader().read(encoded(picture, ".png"));
    for (const std::size_t i : pencilled) {
        EXPECT_TRUE(reading.digits[i] == 0 || reading.uncertain[i]) << "cell " << i;
    }
    EXPECT_EQ(lineOf(reading).substr(0, 1), "4");
}

TEST(PictureReader, EveryWayInReadsAPictureFile) {
    const std::string path = writeFile("puzzel.png", encoded(drawnGrid(9, knownLine), ".png"));
    const PuzzleInput input = readPuzzleInput(path);
    ASSERT_TRUE(input.picture);
    ASSERT_EQ(input.puzzles.size(), 1u);
    EXPECT_EQ(input.puzzles[0].givens(), input.picture->digits);

    const testing::CliRun run = runTool({"convert", path, "-"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, knownLine + "\n");
    EXPECT_EQ(run.err.rfind("puzzel uit afbeelding: 17 cijfers gelezen, ", 0), 0u) << run.err;

    const std::string empty = writeFile("leeg.png", encoded(drawnGrid(4), ".png"));
    const testing::CliRun refused = runTool({"solve", empty});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("leesfout: " + empty + ": geen puzzel gevonden in de afbeelding"),
              std::string::npos)
        << refused.err;
}

// The set made by make_picture_set: how many cells and whole pictures of each kind are read
// right, held above the floors measured when the reading was made.
TEST(PictureSet, IsReadAboveTheMeasuredFloors) {
    std::ifstream truth(VAKKOOR_PICTURE_SET "/truth.tsv");
    ASSERT_TRUE(truth) << "the picture set is made by the test picture_set_made";
    struct Tally {
        int pictures = 0;
        int wholly = 0;
        int cells = 0;
        int cellsRight = 0;
        int doubted = 0;
    };
    std::map<std::string, Tally> kinds;
    const PictureReader reader;
    std::string row;
    while (std::getline(truth, row)) {
        std::istringstream fields(row);
        std::string file, kind, font, line;
        std::getline(fields, file, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, font, '\t');
        std::getline(fields, line, '\t');
        Tally& tally = kinds[kind];
        ++tally.pictures;
        tally.cells += 81;
        std::string read(81, '?');
        try {
            const PictureReading reading = reader.read(readFile(VAKKOOR_PICTURE_SET "/" + file));
            read = lineOf(reading);
            tally.doubted += static_cast<int>(reading.uncertain.count());
        } catch (const std::runtime_error& error) {
            std::printf("%s (%s): %s\n", file.c_str(), font.c_str(), error.what());
        }
        int right = 0;
        for (std::size_t i = 0; i < 81; ++i) {
            right += read[i] == line[i] ? 1 : 0;
        }
        tally.cellsRight += right;
        tally.wholly += right == 81 ? 1 : 0;
        if (right != 81 && read[0] != '?') {
            std::printf("%s (%s): %d of 81 right\n  %s\n  %s\n", file.c_str(), font.c_str(), right,
                        line.c_str(), read.c_str());
        }
    }
    // The floors: a little below what was measured, so that a change that makes reading worse
    // fails here.
    const std::map<std::string, std::pair<double, double>> floors = {
        {"scherm", {0.99, 0.9}}, {"donker", {0.99, 0.9}},         {"scan", {0.99, 0.9}},
        {"foto", {0.99, 0.9}},   {"foto-met-tekst", {0.99, 0.9}}, {"klein", {0.99, 0.8}},
    };
    for (const auto& [kind, tally] : kinds) {
        const double cellRate = static_cast<double>(tally.cellsRight) / tally.cells;
        const double pictureRate = static_cast<double>(tally.wholly) / tally.pictures;
        std::printf("%-15s %2d pictures: cells %.1f%%, wholly %.0f%%, %d doubted\n", kind.c_str(),
                    tally.pictures, 100 * cellRate, 100 * pictureRate, tally.doubted);
        ASSERT_TRUE(floors.count(kind)) << kind;
        EXPECT_GE(cellRate, floors.at(kind).first) << kind;
        EXPECT_GE(pictureRate, floors.at(kind).second) << kind;
    }
}

}  // namespace
}  // namespace vakkoor
