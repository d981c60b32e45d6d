// SPDX-License-Identifier: GPL-3.0-or-later
// The record's file: read back whole, and every file that is not a whole record found damaged,
// so that it is set aside rather than read as an empty record.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "record_file.h"

namespace vakkoor::testing {
namespace {

namespace fs = std::filesystem;

const std::string easy =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

SolvedRecord aRecord() {
    SolvedRecord record;
    record.setOlder(2, {40, 30, std::chrono::seconds{95}});
    record.setOlder(5, {3, 0, std::nullopt});
    record.add({"2027-01-01T12:34:56Z", easy, 3, std::chrono::milliseconds{754321}, 2, false});
    record.add({"2027-01-02T00:00:01Z", easy, 0, std::chrono::milliseconds{0}, 0, true});
    return record;
}

// A folder of the test's own, removed with what it holds.
class RecordFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vakkoor-record-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name = "opgeloste-spellen") const {
        return (folder / name).string();
    }
    void write(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }

    fs::path folder;
};

TEST_F(RecordFileTest, AWrittenRecordReadsBackWhole) {
    const SolvedRecord record = aRecord();
    write(recordFileText(record));
    const RecordRead read = readRecordFile(path());
    ASSERT_EQ(read.outcome, RecordRead::Outcome::read);
    EXPECT_EQ(read.record, record);
    EXPECT_EQ(readRecordFile(path("nothing-here")).outcome, RecordRead::Outcome::absent);
}

TEST_F(RecordFileTest, EveryFileThatIsNoWholeRecordIsDamaged) {
    const std::string text = recordFileText(aRecord());
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    std::string tooMany = "vakkoor-opgeloste-spellen 1\n";
    for (std::size_t i = 0; i <= SolvedRecord::keptGames; ++i) {
        tooMany += "spel 2027-01-01T12:34:56Z 3 1000 0 zonder " + easy + "\n";
    }
    tooMany += "einde\n";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"a puzzle line", easy + "\n"},
        {"another version", replaced("spellen 1", "spellen 2")},
        {"a kept game", "vakkoor-spel 2\neinde\n"},
        {"cut off in a line", text.substr(0, text.size() / 2)},
        {"without the end", text.substr(0, text.rfind("einde"))},
        {"a line after the end", text + "spel\n"},
        {"a level beyond 5", replaced(" 3 754321", " 6 754321")},
        {"a negative time", replaced("754321", "-754321")},
        {"a time that is no number", replaced("754321", "12:34")},
        {"a time beyond a century", replaced("754321", "99999999999999")},
        {"neither help nor without", replaced("zonder", "soms")},
        {"a date of another form", replaced("2027-01-01T12:34:56Z", "1-1-2027")},
        {"a puzzle too short", replaced(easy + "\n", easy.substr(1) + "\n")},
        {"a puzzle with a letter", replaced(easy, "x" + easy.substr(1))},
        {"a missing field", replaced(" 2 zonder", " zonder")},
        {"a summary after the games",
         text.substr(0, text.rfind("einde")) + "eerder 1 1 1 5\neinde\n"},
        {"more without help than solved", replaced("eerder 2 40 30", "eerder 2 30 40")},
        {"a best time without a game without help", replaced("eerder 5 3 0 -", "eerder 5 3 0 7")},
        {"more games than are kept", tooMany},
        {"binary bytes", std::string("\0\1\2vakkoor", 10)},
    };
    for (const auto& [name, broken] : cases) {
        write(broken);
        const RecordRead read = readRecordFile(path());
        EXPECT_EQ(read.outcome, RecordRead::Outcome::damaged) << name;
        EXPECT_FALSE(read.reason.empty()) << name;
    }
}

TEST_F(RecordFileTest, WhatIsNoRegularFileOrTooLargeIsDamaged) {
    fs::create_directory(path());
    EXPECT_EQ(readRecordFile(path()).reason, "geen gewoon bestand");
    fs::remove(path());
    ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
    EXPECT_EQ(readRecordFile(path()).reason, "geen gewoon bestand");
    fs::remove(path());
    write(recordFileText(aRecord()));
    fs::resize_file(path(), 64 * 1024 * 1024);
    EXPECT_EQ(readRecordFile(path()).reason.rfind("groter dan ", 0), 0u);
    if (::geteuid() != 0) {
        write(recordFileText(aRecord()));
        fs::permissions(path(), fs::perms::none);
        EXPECT_EQ(readRecordFile(path()).reason, "kan niet geopend worden");
    }
}

// As the kept game: the damaged file goes aside, replacing an older one there, and what is no
// regular file stays where it is.
TEST_F(RecordFileTest, ADamagedFileIsSetAsideAndAFolderLeftAlone) {
    write("eerste");
    EXPECT_EQ(readRecordFile(path()).setAside, path("opgeloste-spellen.beschadigd"));
    write("tweede");
    EXPECT_EQ(readRecordFile(path()).setAside, path("opgeloste-spellen.beschadigd"));
    EXPECT_FALSE(fs::exists(path()));
    std::ifstream aside(path("opgeloste-spellen.beschadigd"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "tweede");
    fs::create_directory(path());
    EXPECT_TRUE(readRecordFile(path()).setAside.empty());
    EXPECT_TRUE(fs::is_directory(path()));
}

}  // namespace
}  // namespace vakkoor::testing
