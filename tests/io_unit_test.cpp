#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_unit.h"
#include "io_unit.h"
#include "puzzles.h"

namespace vakkoor {
namespace {

using testing::boardDigits;

class PuzzleFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        clearBoard();
        fileGrid = {};
        fileName.clear();
        prefix_ = ::testing::TempDir() + "vakkoor_io_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = prefix_ + "_" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::string prefix_;
};

std::vector<std::uint8_t> imageBytes() {
    return {fileGrid.begin(), fileGrid.end()};
}

TEST_F(PuzzleFiles, SavesDigitsAndGivenFlagsColumnByColumn) {
    cellAtNr(1) = TCell{ckGiven, 5, 0};
    cellAtNr(10) = TCell{ckPlayer, 3, 0};
    cellAtNr(9) = TCell{ckGiven, 7, 0};
    cellAtNr(81) = TCell{ckFree, 4, 0};  // written by the solver
    boardToGrid();

    std::vector<std::uint8_t> expected(162, 0);
    expected[0] = 5, expected[1] = 1;      // column 1, row 1
    expected[2] = 3, expected[3] = 0;      // column 1, row 2
    expected[144] = 7, expected[145] = 1;  // column 9, row 1
    expected[160] = 4, expected[161] = 0;  // column 9, row 9: solver digits are not givens
    EXPECT_EQ(imageBytes(), expected);
}

TEST_F(PuzzleFiles, ReadsKindsFromThePairs) {
    fileGrid = {};
    fileGrid[0] = 5, fileGrid[1] = 1;
    fileGrid[2] = 3, fileGrid[3] = 0;
    fileGrid[4] = 0, fileGrid[5] = 1;    // no digit: empty whatever the flag
    fileGrid[6] = 4, fileGrid[7] = 200;  // any non-zero flag marks a given
    board[5][5] = TCell{ckPlayer, 9, 0x3FE};
    gridToBoard();

    EXPECT_EQ(cellAtNr(1).kind, ckGiven);
    EXPECT_EQ(cellAtNr(1).digit, 5);
    EXPECT_EQ(cellAtNr(10).kind, ckPlayer);
    EXPECT_EQ(cellAtNr(10).digit, 3);
    EXPECT_EQ(cellAtNr(19).kind, ckFree);
    EXPECT_EQ(cellAtNr(19).digit, 0);
    EXPECT_EQ(cellAtNr(28).kind, ckGiven);
    EXPECT_EQ(cellAtNr(28).digit, 4);
    EXPECT_EQ(board[5][5].kind, ckFree) << "every cell is overwritten";
    EXPECT_EQ(board[5][5].options, 0x3FE) << "options are left to the caller";
}

TEST_F(PuzzleFiles, SolverDigitsComeBackAsPlayerDigits) {
    testing::loadLine(testing::readCollection("norvig_easy50.txt").front());
    ASSERT_EQ(solveLiteral(ssFresh), ssFound);
    const std::string solved = boardDigits();
    boardToGrid();
    const std::string path = write("solved.sdk", imageBytes());

    clearBoard();
    loadImage(readPuzzleFile(path));
    EXPECT_EQ(boardDigits(), solved);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        EXPECT_NE(cellAtNr(nr).kind, ckFree) << int(nr);
    }
}

TEST_F(PuzzleFiles, ReadsOnlyTheFirst162Bytes) {
    std::vector<std::uint8_t> bytes(200, 0);
    bytes[0] = 8, bytes[1] = 1;
    bytes[170] = 99;  // beyond the record
    const PuzzleImage image = readPuzzleFile(write("long.sdk", bytes));
    EXPECT_EQ(image[0], 8);
    EXPECT_EQ(image[1], 1);
}

TEST_F(PuzzleFiles, ReadErrorsNameTheFileAndTheReasonAndChangeNothing) {
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    std::vector<std::uint8_t> badDigit(162, 0);
    badDigit[2 * 13] = 10;  // column 2, row 5
    const Case cases[] = {
        {"short.sdk", std::vector<std::uint8_t>(161, 1), "te kort: 161 van 162 bytes"},
        {"empty.sdk", {}, "te kort: 0 van 162 bytes"},
        {"digit.sdk", badDigit, "cijfer 10 bij kolom 2 rij 5 is groter dan 9"},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.name, c.bytes);
        try {
            readPuzzleFile(path);
            ADD_FAILURE() << c.name << " was read";
        } catch (const ReadError& e) {
            EXPECT_EQ(std::string(e.what()), path + ": " + c.reason);
        }
    }
    EXPECT_THROW(readPuzzleFile(prefix_ + "_missing.sdk"), ReadError);
}

TEST_F(PuzzleFiles, OpenParamFileLoadsTheFirstArgument) {
    std::vector<std::uint8_t> bytes(162, 0);
    bytes[0] = 6, bytes[1] = 1;
    const std::string path = write("start.sdk", bytes);
    const char* args[] = {"vakkoor", path.c_str()};
    ASSERT_TRUE(openParamFile(2, args));
    EXPECT_EQ(cellAtNr(1).digit, 6);
    EXPECT_EQ(fileName, baseName(path));
    EXPECT_EQ(fileName.find('/'), std::string::npos);
}

TEST_F(PuzzleFiles, OpenParamFileWithoutAFile) {
    const char* none[] = {"vakkoor"};
    const char* empty[] = {"vakkoor", ""};
    EXPECT_FALSE(openParamFile(1, none));
    EXPECT_FALSE(openParamFile(2, empty));
    EXPECT_EQ(fileName, "");
}

TEST_F(PuzzleFiles, FailedOpenParamFileKeepsBoardAndName) {
    cellAtNr(1) = TCell{ckGiven, 2, 0};
    fileName = "oud.sdk";
    fileGrid[0] = 2;
    const std::string path = write("bad.sdk", std::vector<std::uint8_t>(161, 0));
    const char* args[] = {"vakkoor", path.c_str()};
    EXPECT_THROW(openParamFile(2, args), ReadError);
    EXPECT_EQ(cellAtNr(1).digit, 2);
    EXPECT_EQ(fileName, "oud.sdk");
    EXPECT_EQ(fileGrid[0], 2);
}

TEST(BaseName, FollowsLinuxPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/an/puzzels/een.sdk", "een.sdk"},
        {"een.sdk", "een.sdk"},
        {"map/", ""},
        {"C:\\puzzels\\een.sdk", "C:\\puzzels\\een.sdk"},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(baseName(path), name) << path;
    }
}

TEST(PuzzleLine, ReadsDigitsAsGivens) {
    clearBoard();
    std::string line(81, '.');
    line[0] = '5';
    line[80] = '9';
    line[40] = '0';
    loadImage(parsePuzzleLine(line, "regel"));
    EXPECT_EQ(cellAtNr(1).digit, 5);
    EXPECT_EQ(cellAtNr(1).kind, ckGiven);
    EXPECT_EQ(cellAtNr(81).digit, 9);
    EXPECT_EQ(cellAtNr(41).kind, ckFree);
    EXPECT_EQ(boardToLine(), line.replace(40, 1, "."));
}

TEST(PuzzleLine, StrictAboutLengthAndCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(80, '.'), "regel: de regel heeft 80 tekens, niet 81"},
        {std::string(82, '.'), "regel: de regel heeft 82 tekens, niet 81"},
        {std::string(80, '.') + "x",
         "regel: ongeldig teken op positie 81 (alleen 1-9, 0 en . zijn toegestaan)"},
        {" " + std::string(80, '.'),
         "regel: ongeldig teken op positie 1 (alleen 1-9, 0 en . zijn toegestaan)"},
    };
    for (const auto& [line, message] : cases) {
        try {
            parsePuzzleLine(line, "regel");
            ADD_FAILURE() << line;
        } catch (const ReadError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(PuzzleLine, StreamTakesTheFirstNonEmptyLineStripped) {
    const std::string puzzle = testing::readCollection("norvig_easy50.txt").front();
    std::istringstream in("\n  \t\r\n\v\f " + puzzle + " \t\r\nrommel\n");
    clearBoard();
    loadImage(readPuzzleStream(in, "invoer"));
    EXPECT_EQ(boardToLine(), puzzle);

    std::istringstream blank(" \n\t\n");
    EXPECT_THROW(readPuzzleStream(blank, "invoer"), ReadError);
}

TEST(PuzzleLine, SdkExtensionInAnyCase) {
    for (const char* name : {"a.sdk", "a.SDK", "map/b.Sdk"}) {
        EXPECT_TRUE(hasSdkExtension(name)) << name;
    }
    for (const char* name : {"asdk", "a.sdk.txt", "sdk", "a.txt"}) {
        EXPECT_FALSE(hasSdkExtension(name)) << name;
    }
}

}  // namespace
}  // namespace vakkoor
