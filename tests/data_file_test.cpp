// SPDX-License-Identifier: GPL-3.0-or-later
// A data file is read only when it is a regular file within its bound; one that fails its check
// is moved aside, replacing an older one, and anything else is left as it stands. A lock on a
// data folder or file is held by one taker at a time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "data_file.h"
#include "file_lock.h"
#include "ordinary_user.h"

namespace vakkoor::testing {
namespace {

class DataFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/vakkoor-data-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        // An ordinary user works in it too.
        ::chmod(pattern, 0777);
        path = folder + "/bestand";
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string contents(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    DataFileRead read(std::size_t maxBytes = 16) const {
        return readDataFile(path, maxBytes, [](const std::string& bytes) {
            return bytes.rfind("goed", 0) == 0 ? std::string() : std::string("niet goed");
        });
    }

    std::string folder;
    std::string path;
};

TEST_F(DataFileTest, AWholeFileIsReadAndNoFileIsNothing) {
    EXPECT_EQ(read().found, DataFileRead::Found::nothing);
    write(path, "goed en wel");
    const DataFileRead whole = read();
    EXPECT_EQ(whole.found, DataFileRead::Found::whole);
    EXPECT_EQ(whole.bytes, "goed en wel");
    EXPECT_EQ(contents(path), "goed en wel");
}

TEST_F(DataFileTest, ADamagedFileGoesAsideReplacingAnOlderOne) {
    const std::string aside = path + damagedSuffix;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"slecht", "niet goed"},
        {"goed, maar te lang om waar te zijn", "groter dan 16 bytes"},
    };
    for (const auto& [bytes, fault] : cases) {
        write(aside, "ouder");
        write(path, bytes);
        const DataFileRead damaged = read();
        EXPECT_EQ(damaged.found, DataFileRead::Found::damaged) << bytes;
        EXPECT_EQ(damaged.fault, fault);
        EXPECT_EQ(damaged.setAside, aside);
        EXPECT_EQ(contents(aside), bytes);
        EXPECT_NE(::access(path.c_str(), F_OK), 0) << bytes;
    }
}

TEST_F(DataFileTest, AnEndlessDeviceIsLeftAloneAtOnce) {
    ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    const DataFileRead device = read(64 * 1024 * 1024);
    EXPECT_EQ(device.found, DataFileRead::Found::notRegular);
    EXPECT_EQ(device.fault, "een apparaat");
    EXPECT_EQ(::access((path + damagedSuffix).c_str(), F_OK), -1);
}

TEST_F(DataFileTest, AFileThatCannotBeReadIsLeftAlone) {
    write(path, "goed");
    ::chmod(path.c_str(), 0);
    const std::optional<int> found =
        asOrdinaryUser([this] { return static_cast<int>(read().found); });
    if (!found) {
        GTEST_SKIP() << "no ordinary user to run as";
    }
    EXPECT_EQ(*found, static_cast<int>(DataFileRead::Found::unreadable));
    EXPECT_EQ(contents(path), "goed");
}

TEST_F(DataFileTest, ALockIsHeldByOneAtATime) {
    for (const std::string& held : {folder, folder + "/spel.lock"}) {
        {
            FileLock::Attempt first = FileLock::take(held);
            ASSERT_TRUE(first.lock.has_value()) << held;
            const FileLock::Attempt second = FileLock::take(held);
            EXPECT_FALSE(second.lock.has_value()) << held;
            EXPECT_TRUE(second.heldElsewhere) << held;
        }
        EXPECT_TRUE(FileLock::take(held).lock.has_value()) << held << " is let go";
    }
    const FileLock::Attempt nowhere = FileLock::take(folder + "/geen-map/spel.lock");
    EXPECT_FALSE(nowhere.lock.has_value());
    EXPECT_FALSE(nowhere.heldElsewhere);
}

}  // namespace
}  // namespace vakkoor::testing
