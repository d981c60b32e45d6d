// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "full_disk.h"
#include "game.h"
#include "io_unit.h"
#include "ordinary_user.h"
#include "puzzles.h"
#include "short_names.h"
#include "solver.h"

namespace vakkoor {
namespace {

using namespace testing;

// An empty board, as a test fills it in.
Board emptyBoard() {
    Board board{};
    board.clear();
    return board;
}

// Gives each test its own path prefix in the temporary folder, built from the test's name, so that
// tests do not write over each other's files.
class PuzzleFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        prefix_ = ::testing::TempDir() + "vakkoor_io_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // Binary mode keeps every byte as given. The stream is a temporary that closes at the end of
    // its statement, so the file is complete before its path is returned.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = prefix_ + "_" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::string write(const std::string& name, const std::string& text) {
        return write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    std::string prefix_;
};

// Turns characters into unsigned bytes, so that values above 127 compare as numbers and a failed
// comparison prints numbers.
std::vector<std::uint8_t> bytesOf(const std::string& data) {
    return {data.begin(), data.end()};
}

// Cells are numbered row by row from 1, but the file goes column by column with a digit byte and a
// flag byte per cell. The digit of a cell is at 2 * (9 * (column - 1) + row - 1): cell 10 is
// column 1, row 2 and lands at 2; cell 9 is column 9, row 1 and lands at 144.
TEST_F(PuzzleFiles, SavesDigitsAndGivenFlagsColumnByColumn) {
    Board board = emptyBoard();
    board.at(1) = TCell{ckGiven, 5, 0};
    board.at(10) = TCell{ckPlayer, 3, 0};
    board.at(9) = TCell{ckGiven, 7, 0};
    board.at(81) = TCell{ckFree, 4, 0};  // written by the solver

    std::vector<std::uint8_t> expected(162, 0);
    expected[0] = 5, expected[1] = 1;      // column 1, row 1
    expected[2] = 3, expected[3] = 0;      // column 1, row 2
    expected[144] = 7, expected[145] = 1;  // column 9, row 1
    expected[160] = 4, expected[161] = 0;  // column 9, row 9: solver digits are not givens
    EXPECT_EQ(bytesOf(puzzleFileBytes(board)), expected);
}

// The arrays of a Puzzle count row by row from 0, so the first four pairs of the file, which run
// down column 1, come out at the indexes 0, 9, 18 and 27.
TEST_F(PuzzleFiles, ReadsKindsFromThePairs) {
    std::string data(162, '\0');
    data[0] = 5, data[1] = 1;
    data[2] = 3, data[3] = 0;
    data[4] = 0, data[5] = 1;                       // no digit: empty whatever the flag
    data[6] = 4, data[7] = static_cast<char>(200);  // any non-zero flag marks a given
    // An empty fault text means that the data can be read as a puzzle file; this is checked before
    // the data is turned into a puzzle.
    ASSERT_EQ(puzzleFileFault(data), "");
    const Puzzle puzzle = puzzleOfFile(data);

    EXPECT_EQ(puzzle.kinds[0], ckGiven);
    EXPECT_EQ(puzzle.digits[0], 5);
    EXPECT_EQ(puzzle.kinds[9], ckPlayer);
    EXPECT_EQ(puzzle.digits[9], 3);
    EXPECT_EQ(puzzle.kinds[18], ckFree);
    EXPECT_EQ(puzzle.digits[18], 0);
    EXPECT_EQ(puzzle.kinds[27], ckGiven);
    EXPECT_EQ(puzzle.digits[27], 4);
    EXPECT_EQ(puzzle.kinds[40], ckFree) << "every other cell is empty";
    EXPECT_EQ(puzzle.digits[40], 0);
}

// The file has no mark for a solver digit: it is written with flag 0, and a digit with flag 0 is
// read as the player's. The digits survive the round trip, their kind does not.
TEST_F(PuzzleFiles, SolverDigitsComeBackAsPlayerDigits) {
    Board board = testing::boardOfLine(testing::readCollection("norvig_easy50.txt").front());
    ASSERT_EQ(solveLiteral(board, SolveState::ssFresh), SolveState::ssFound);
    const std::string solved = boardDigits(board);
    const std::string path = write("solved.sdk", bytesOf(puzzleFileBytes(board)));

    Game game;
    game.loadPuzzle(readPuzzles(path).at(0), {});
    EXPECT_EQ(boardDigits(game.board()), solved);
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        // The cast prints the cell number; a std::uint8_t would be printed as a character.
        EXPECT_NE(game.board().at(nr).kind, ckFree) << int(nr);
    }
}

TEST_F(PuzzleFiles, ReadsOnlyTheFirst162Bytes) {
    std::vector<std::uint8_t> bytes(200, 0);
    bytes[0] = 8, bytes[1] = 1;
    // As a digit 99 would be refused, so reading succeeds only if the bytes after the first 162
    // are left out of the check too.
    bytes[170] = 99;  // beyond the record
    const Puzzle puzzle = readPuzzles(write("long.sdk", bytes)).at(0);
    EXPECT_EQ(puzzle.digits[0], 8);
    EXPECT_EQ(puzzle.kinds[0], ckGiven);
}

TEST_F(PuzzleFiles, ReadErrorsNameTheFileAndTheReasonAndChangeNothing) {
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    std::vector<std::uint8_t> badDigit(162, 0);
    // Pair 13 is column 2, row 5, as 13 = 9 * 1 + 4 with both counted from 0; its digit is the
    // even byte 26.
    badDigit[2 * 13] = 10;  // column 2, row 5
    const Case cases[] = {
        {"short.sdk", std::vector<std::uint8_t>(161, 1), "te kort: 161 van 162 bytes"},
        {"zero.sdk", std::vector<std::uint8_t>(100, 0), "te kort: 100 van 162 bytes"},
        {"digit.sdk", badDigit, "cijfer 10 bij kolom 2 rij 5 is groter dan 9"},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.name, c.bytes);
        try {
            readPuzzles(path);
            // Reached only when nothing was thrown. A plain EXPECT_THROW would check the type of
            // the error but not its text.
            ADD_FAILURE() << c.name << " was read";
        } catch (const ReadError& e) {
            EXPECT_EQ(std::string(e.what()), path + ": " + c.reason);
        }
    }
    EXPECT_THROW(readPuzzles(prefix_ + "_missing.sdk"), ReadError);
}

// A file opened as the program opens one: read whole, then shown under its name.
TEST_F(PuzzleFiles, AnOpenedFileIsShownUnderItsName) {
    std::vector<std::uint8_t> bytes(162, 0);
    bytes[0] = 6, bytes[1] = 1;
    const std::string path = write("start.sdk", bytes);
    Game game;
    // A file with one puzzle opens along the same path as a collection, as a list of one.
    game.openCollection(readPuzzles(path), {baseName(path), "Vakkoor : " + baseName(path)});
    EXPECT_EQ(game.board().at(1).digit, 6);
    EXPECT_EQ(game.label().fileName, baseName(path));
    EXPECT_EQ(game.label().fileName.find('/'), std::string::npos);
}

// The name is what follows the last slash. A path that ends in a slash therefore gives an empty
// name, and backslashes are ordinary characters.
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

TEST_F(PuzzleFiles, AFileOfLinesOpensAsACollection) {
    const std::vector<std::string> lines = testing::readCollection("norvig_easy50.txt");
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    const std::string path = write("verzameling.txt", text);
    const FileLabel label{baseName(path), "Vakkoor : " + baseName(path)};
    Game game;
    game.openCollection(readPuzzles(path), label);
    EXPECT_EQ(givensToLine(game.board()), lines[0]);
    EXPECT_EQ(game.collection().size(), lines.size());
    EXPECT_EQ(game.collection().position, 0u);
    // The collection keeps a label of its own beside the game's label. That is what the game
    // returns to below, after relabel has changed only the label in use.
    EXPECT_EQ(game.collection().label.fileName, baseName(path));

    // Saved under another name, then on to another puzzle of the collection.
    game.relabel({"later.sdk", "Vakkoor : later.sdk"});
    game.showCollectionPuzzle(49);
    EXPECT_EQ(givensToLine(game.board()), lines[49]);
    EXPECT_EQ(game.label().fileName, label.fileName);
    EXPECT_EQ(game.label().caption, label.caption);
    EXPECT_EQ(game.collection().position, 49u);
}

// Reads the file whole and unchanged. A file that cannot be opened gives an empty string, the same
// as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads stay within their bound and never wait: a huge file, an endless device, FIFOs.
TEST_F(PuzzleFiles, ReadsAreBounded) {
    const std::string line = testing::readCollection("norvig_easy50.txt").front() + "\n";
    // Whole lines are added until the text is just past the bound. Its beginning serves again
    // below: with 82 characters a line, 50000 * 82 / 1000 is 4100 characters, which is exactly 50
    // lines.
    std::string huge;
    while (huge.size() <= maxPuzzleSourceBytes) {
        huge += line;
    }
    const std::string big = write("groot.txt", huge);
    try {
        readPuzzles(big);
        ADD_FAILURE() << "a file above the bound was read";
    } catch (const ReadError& e) {
        EXPECT_EQ(std::string(e.what()), big + ": te groot: meer dan 4 MB");
    }
    // Within the bound a big collection is read whole.
    EXPECT_EQ(readPuzzles(write("net.txt", huge.substr(0, 50000 * line.size() / 1000))).size(),
              50u);

    // Endless zeros begin with a puzzle file of an empty board; the rest is never read.
    const PuzzleList zeros = readPuzzles("/dev/zero");
    ASSERT_EQ(zeros.size(), 1u);
    EXPECT_EQ(zeros[0], Puzzle{});

    // The first call checks the type of the error; the second catches it to look at its message.
    EXPECT_THROW(readPuzzles(::testing::TempDir()), ReadError);
    try {
        readPuzzles(::testing::TempDir());
    } catch (const ReadError& e) {
        EXPECT_NE(std::string(e.what()).find("is een map, geen bestand"), std::string::npos);
    }
}

TEST_F(PuzzleFiles, FifosAreReadWithoutWaiting) {
    const std::string fifo = prefix_ + "_fifo";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nobody writes: empty at once.
    EXPECT_THROW(readPuzzles(fifo), ReadError);

    // An endless writer of text: refused at the bound. The spare reader lets the writer open
    // first; closing it last stops the writer.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // Opening a FIFO for reading with O_NONBLOCK succeeds at once, even without a writer. Without
    // this reader the blocking open for writing on the next line would wait forever.
    const int spareReader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writeEnd = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writeEnd, 0);
    // Once the pipe is full, write blocks until someone reads. When the last reader has closed, it
    // returns -1, since SIGPIPE is ignored, and the loop ends.
    std::thread writer([writeEnd] {
        const std::string chunk(4096, '5');
        while (::write(writeEnd, chunk.data(), chunk.size()) > 0) {
        }
        ::close(writeEnd);
    });
    try {
        readPuzzles(fifo);
        ADD_FAILURE() << "an endless FIFO was read";
    } catch (const ReadError& e) {
        EXPECT_EQ(std::string(e.what()), fifo + ": te groot: meer dan 4 MB");
    }
    ::close(spareReader);
    // The join has to come after the spare reader is closed: until then the writer may be blocked
    // on a full pipe and would not end.
    writer.join();
    // The old handler returns only after the writer has ended; a write to the broken pipe before
    // that could kill the test program.
    std::signal(SIGPIPE, previous);
    ::unlink(fifo.c_str());
}

TEST_F(PuzzleFiles, StreamsAreReadLikeFiles) {
    const std::string puzzle = testing::readCollection("norvig_easy50.txt").front();
    // A byte order mark in front and a Windows line end behind must not keep the line from being
    // read as one puzzle.
    std::istringstream text("\xEF\xBB\xBF" + puzzle + "\r\n");
    EXPECT_EQ(parsePuzzles(readPuzzleSource(text, "invoer"), "invoer").size(), 1u);

    // Ten characters past the bound, all of them valid in a puzzle line, so that the size is what
    // gets the text refused.
    std::istringstream endless(std::string(maxPuzzleSourceBytes + 10, '.'));
    EXPECT_THROW(readPuzzleSource(endless, "invoer"), ReadError);
}

TEST_F(PuzzleFiles, LineReaderGivesLinesWithinTheirBound) {
    // Four lines: one behind a byte order mark and with a Windows line end, an empty one, a plain
    // one and one of 5000 characters, above the bound of 4096.
    const std::string path = write("regels.txt",
                                   "\xEF\xBB\xBF"
                                   "een\r\n\ntwee\n" +
                                       std::string(5000, 'x') + "\n");
    PuzzleLineReader reader(path);
    std::string line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "een");
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "twee");
    try {
        reader.next(line);
        ADD_FAILURE() << "a line of 5000 was read";
    } catch (const ReadError& e) {
        EXPECT_EQ(std::string(e.what()), path + ", regel 4: te lang: meer dan 4096 tekens");
    }

    // A last line without a line end is still given. The call after it returns false and leaves
    // the line number at 1.
    std::istringstream noEnd("laatste");
    PuzzleLineReader stream(noEnd, "invoer");
    ASSERT_TRUE(stream.next(line));
    EXPECT_EQ(line, "laatste");
    EXPECT_FALSE(stream.next(line));
    EXPECT_EQ(stream.lineNumber(), 1u);

    // The device opens, but its zeros contain no line end, so the bound on a line is what stops
    // the read. A folder is refused earlier, by the constructor.
    PuzzleLineReader zeros("/dev/zero");
    EXPECT_THROW(zeros.next(line), ReadError);
    EXPECT_THROW(PuzzleLineReader{::testing::TempDir()}, ReadError);
}

// Gives each test an empty folder of its own, so that counting its entries shows whether a write
// left a temporary file behind.
class SafeWriter : public PuzzleFiles {
  protected:
    void SetUp() override {
        // The base class has to go first: folder() is built from the prefix that it sets. Removing
        // the folder before creating it clears what an interrupted run left.
        PuzzleFiles::SetUp();
        std::filesystem::remove_all(folder());
        std::filesystem::create_directory(folder());
    }
    void TearDown() override { std::filesystem::remove_all(folder()); }

    std::string folder() const { return prefix_ + "_map"; }
    // Counts the entries directly in the folder, whatever their kind: links, FIFOs, sockets and
    // subfolders count too.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder()),
                                                      std::filesystem::directory_iterator()));
    }
};

TEST_F(SafeWriter, ReplacesTheFileWhole) {
    const std::string path = folder() + "/uit.sdk";
    writeFileSafely(path, "eerste");
    writeFileSafely(path, "tweede versie");
    EXPECT_EQ(readFile(path), "tweede versie");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(SafeWriter, AFailedWriteLeavesTheOldFile) {
    const std::string path = folder() + "/bewaard.sdk";
    // The old and the new contents are equally long and differ in every byte, so comparing
    // contents also shows a file that was overwritten in part.
    const std::string old(162, '\2');
    writeFileSafely(path, old);
    {
        // The inner block limits the life of this object: it is gone before the old file is read
        // back and before the next write is tried.
        const testing::FullDisk full;
        try {
            writeFileSafely(path, std::string(162, '\3'));
            ADD_FAILURE() << "a write past the limit succeeded";
        } catch (const WriteError& e) {
            EXPECT_EQ(std::string(e.what()), path + ": schrijven mislukt");
        }
        // The same failure has to come through writePuzzle, which is given the same path, so the
        // check after the block covers both attempts.
        Board board = emptyBoard();
        board.at(1) = TCell{ckGiven, 5, 0};
        EXPECT_THROW(writePuzzle(board, path), WriteError);
    }
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(filesInFolder(), 1u) << "the temporary file is removed";

    try {
        // Here the file cannot even be created, and the message says so instead of reporting a
        // failed write.
        writeFileSafely(folder() + "/geen-map/uit.sdk", "x");
        ADD_FAILURE() << "a file in a missing folder was written";
    } catch (const WriteError& e) {
        EXPECT_EQ(std::string(e.what()),
                  folder() + "/geen-map/uit.sdk: kan niet aangemaakt worden");
    }
}

TEST_F(SafeWriter, KeepsPermissionsAndFollowsLinks) {
    const std::string path = folder() + "/eigen.sdk";
    writeFileSafely(path, "oud");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::string link = folder() + "/link.sdk";
    std::filesystem::create_symlink(path, link);

    // The write goes through the link. If the new file took the place of the link itself, the link
    // would be gone and the target would still hold the old text.
    writeFileSafely(link, "nieuw");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(path), "nieuw");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask takes off the bits for the file type and keeps the permissions with the set-id and
    // sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SafeWriter, ALinkToNoFileYetIsWrittenThrough) {
    const std::string target = folder() + "/nieuw.sdk";
    const std::string link = folder() + "/link.sdk";
    std::filesystem::create_symlink("nieuw.sdk", link);
    writeFileSafely(link, "door de koppeling");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(target), "door de koppeling");
    EXPECT_EQ(filesInFolder(), 2u);

    const std::string loop = folder() + "/rond";
    std::filesystem::create_symlink("rond", loop);
    EXPECT_THROW(writeFileSafely(loop, "x"), WriteError);
    EXPECT_TRUE(std::filesystem::is_symlink(loop));
}

// A file the user may not write stays as it is, with a "schrijffout" of its own.
TEST_F(SafeWriter, AFileTheUserMayNotWriteIsRefusedAndKept) {
    const std::string readOnly = folder() + "/alleen-lezen.sdk";
    writeFileSafely(readOnly, "oud");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string others = folder() + "/van-een-ander.sdk";
    writeFileSafely(others, "van een ander");
    ASSERT_EQ(::chmod(folder().c_str(), 0777), 0);
    const auto refused = [](const std::string& path) {
        try {
            writeFileSafely(path, "nieuw");
        } catch (const WriteError& e) {
            return std::string(e.what()) == path + ": geen schrijfrecht";
        }
        return false;
    };
    EXPECT_TRUE(refused(readOnly));
    EXPECT_EQ(readFile(readOnly), "oud");
    const std::optional<int> asUser = asOrdinaryUser([&] {
        return refused(readOnly) && (::geteuid() != nobodyUser || refused(others)) ? 0 : 1;
    });
    if (!asUser) {
        GTEST_SKIP() << "no ordinary user to run as";
    }
    EXPECT_EQ(*asUser, 0);
    EXPECT_EQ(readFile(readOnly), "oud");
    EXPECT_EQ(readFile(others), "van een ander");
    EXPECT_EQ(filesInFolder(), 2u);
}

// The pid of a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SafeWriter, TemporaryFilesOfAKilledWriterAreRemoved) {
    const std::string path = folder() + "/vorig-spel";
    const std::string ended = std::to_string(endedProcess());
    const std::string stale = path + "." + ended + "-0.tmp";
    const std::vector<std::string> kept = {
        path + ".1-0.tmp",                        // its process lives
        path + "." + ended + ".tmp",              // not a name of ours
        path + "." + ended + "-x.tmp",            // nor this
        folder() + "/ander." + ended + "-0.tmp",  // beside another file
    };
    for (const std::string& file : kept) {
        writeFileSafely(file, "x");
    }
    writeFileSafely(stale, "half");
    writeFileSafely(path, "heel");
    EXPECT_FALSE(std::filesystem::exists(stale));
    for (const std::string& file : kept) {
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    EXPECT_EQ(readFile(path), "heel");
}

// What a FIFO's read end receives until its writer closes; waits at most ten seconds for each
// part, so that a writer that never comes cannot hang the test.
std::string drain(int readEnd) {
    std::string received;
    char buffer[4096];
    pollfd ready{readEnd, POLLIN, 0};
    // Poll comes before each read because the read end does not block: a read before a writer has
    // opened the FIFO would return 0 and look like the end. A timeout gives 0 and an error -1, and
    // both end the loop with what has arrived so far.
    while (::poll(&ready, 1, 10000) > 0) {
        const ssize_t got = ::read(readEnd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return received;
}

TEST_F(SafeWriter, AFifoIsWrittenThroughAndStaysAFifo) {
    const std::string fifo = folder() + "/pijp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        // Nobody has the FIFO open for reading, so the write has to fail at once instead of
        // waiting for a reader.
        writeFileSafely(fifo, "x");
        ADD_FAILURE() << "a FIFO without a reader was written";
    } catch (const WriteError& e) {
        EXPECT_EQ(std::string(e.what()), fifo + ": niemand leest uit deze pijp");
    }

    // More than a pipe holds, so that the writer has to wait for the reader in turn.
    std::string bytes(256 * 1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The digits 1 to 9 repeat with a period that does not divide 4096, so a block that is
        // lost or out of place changes the contents.
        bytes[i] = static_cast<char>('1' + i % 9);
    }
    // The read end is open before the writer starts, so the writer finds a reader whichever thread
    // runs first.
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(readEnd, 0);
    std::string received;
    std::thread reader([&received, readEnd] { received = drain(readEnd); });
    EXPECT_NO_THROW(writeFileSafely(fifo, bytes));
    // The received text belongs to the reader thread until this join; it may be looked at only
    // afterwards.
    reader.join();
    ::close(readEnd);
    EXPECT_EQ(received.size(), bytes.size());
    // Comparing inside EXPECT_TRUE keeps a failure from printing 256 KB of digits twice.
    EXPECT_TRUE(received == bytes);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(SafeWriter, AReaderThatGoesAwayIsAWriteError) {
    const std::string fifo = folder() + "/pijp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(readEnd, 0);
    // Closes at the first bytes, while the writer waits with the pipe full.
    std::thread reader([readEnd] {
        pollfd ready{readEnd, POLLIN, 0};
        ::poll(&ready, 1, 10000);
        ::close(readEnd);
    });
    try {
        // One megabyte is more than the pipe takes at once, so the write is still going on when
        // the read end closes, and it fails with a broken pipe.
        writeFileSafely(fifo, std::string(1024 * 1024, '5'));
        ADD_FAILURE() << "a write without a reader succeeded";
    } catch (const WriteError& e) {
        EXPECT_EQ(std::string(e.what()), fifo + ": schrijven mislukt");
    }
    // The error is caught above so that the test gets here: destroying a thread that has not been
    // joined ends the whole program.
    reader.join();
    // A broken pipe also raises SIGPIPE, which must neither kill the program nor leave a trace in
    // this thread. With a null set pthread_sigmask only reads the current mask.
    sigset_t blocked;
    sigset_t pending;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &blocked), 0);
    ASSERT_EQ(sigpending(&pending), 0);
    EXPECT_EQ(sigismember(&blocked, SIGPIPE), 0) << "SIGPIPE is left blocked";
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "SIGPIPE is left pending";
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST_F(SafeWriter, ADeviceIsWrittenAndStaysADevice) {
    if (::access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "/dev/full is not writable here";
    }
    // Every write to /dev/full fails for lack of space, which gives a write error on a device
    // without filling a disk.
    try {
        writeFileSafely("/dev/full", "x");
        ADD_FAILURE() << "a write to /dev/full succeeded";
    } catch (const WriteError& e) {
        EXPECT_EQ(std::string(e.what()), "/dev/full: schrijven mislukt");
    }
    const std::string link = folder() + "/leeg";
    std::filesystem::create_symlink("/dev/null", link);
    EXPECT_NO_THROW(writeFileSafely(link, "x"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // The one entry is the link itself; no temporary file may stay beside it.
    EXPECT_EQ(filesInFolder(), 1u);
    for (const char* device : {"/dev/full", "/dev/null"}) {
        EXPECT_TRUE(std::filesystem::is_character_file(device)) << device;
    }
}

TEST_F(SafeWriter, AFolderOrASocketIsRefusedAndKept) {
    const std::string map = folder() + "/map";
    std::filesystem::create_directory(map);
    const std::string socketPath = folder() + "/sok";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly smaller, so that a zero is left behind the path: the address starts zeroed and copy
    // adds no terminator.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the socket's entry in the folder. Closing the socket later does not
    // remove it, so the checks at the end still find it.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const std::pair<std::string, std::string> cases[] = {
        {map, map + ": is een map, geen bestand"},
        {socketPath, socketPath + ": is geen bestand, apparaat of pijp"},
    };
    for (const auto& [path, message] : cases) {
        try {
            writeFileSafely(path, "x");
            ADD_FAILURE() << path << " was written";
        } catch (const WriteError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    ::close(listener);
    EXPECT_TRUE(std::filesystem::is_directory(map));
    EXPECT_TRUE(std::filesystem::is_socket(socketPath));
    EXPECT_EQ(filesInFolder(), 2u) << "no temporary file is left";
}

// The puzzle file keeps the player's digits; the line is the puzzle, its givens alone.
TEST_F(SafeWriter, WritePuzzleChoosesTheFormByName) {
    Board board = emptyBoard();
    board.at(1) = TCell{ckGiven, 5, 0};
    board.at(10) = TCell{ckPlayer, 3, 0};
    writePuzzle(board, folder() + "/a.SDK");
    writePuzzle(board, folder() + "/a.txt");
    std::string expected(162, '\0');
    // The flag of the player's 3, at index 3, stays zero. In the line below, the same cell 10 is a
    // dot because it is not a given.
    expected[0] = 5, expected[1] = 1, expected[2] = 3;
    EXPECT_EQ(readFile(folder() + "/a.SDK"), expected);
    EXPECT_EQ(readFile(folder() + "/a.txt"), "5" + std::string(80, '.') + "\n");
    // savedForm gives the same contents without writing a file. A name without an extension gets
    // the form of a line, as .txt does.
    EXPECT_EQ(savedForm(board, "b.sdk"), expected);
    EXPECT_EQ(savedForm(board, "b"), readFile(folder() + "/a.txt"));
}

TEST(FileNames, ExtensionsInAnyCase) {
    for (const char* name : {"a.sdk", "a.SDK", "map/b.Sdk"}) {
        EXPECT_TRUE(hasSdkExtension(name)) << name;
    }
    // The name has to end in the extension with its dot: "asdk" and "sdk" have no dot, and
    // "a.sdk.txt" ends in another extension.
    for (const char* name : {"asdk", "a.sdk.txt", "sdk", "a.txt"}) {
        EXPECT_FALSE(hasSdkExtension(name)) << name;
    }
}

}  // namespace
}  // namespace vakkoor
