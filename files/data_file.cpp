// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vakkoor {

namespace {

// What a file that is no regular file is, in words.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "een map";
    }
    if (S_ISFIFO(mode)) {
        return "een pijp";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "een apparaat";
    }
    return "geen bestand";
}

// Reads at most limit bytes of fd and one more, so that a caller sees a file beyond the limit;
// false on a read error.
bool readBounded(int fd, std::size_t limit, std::string& bytes) {
    char buffer[65536];
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            return true;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

DataFileRead setAside(const std::string& path, const std::string& fault) {
    const std::string aside = path + damagedSuffix;
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    return {DataFileRead::Found::damaged, {}, fault, moved ? aside : std::string()};
}

}  // namespace

DataFileRead readDataFile(const std::string& path, std::size_t maxBytes,
                          const std::function<std::string(const std::string&)>& fault) {
    // Without O_NONBLOCK a pipe nobody writes would keep open() waiting for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        return {DataFileRead::Found::unreadable, {}, "kan niet geopend worden", {}};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const std::string kind = kindOf(info.st_mode);
        ::close(fd);
        return {DataFileRead::Found::notRegular, {}, kind, {}};
    }
    std::string bytes;
    const bool read = readBounded(fd, maxBytes, bytes);
    ::close(fd);
    if (!read) {
        return {DataFileRead::Found::unreadable, {}, "kan niet gelezen worden", {}};
    }
    if (bytes.size() > maxBytes) {
        return setAside(path, "groter dan " + std::to_string(maxBytes) + " bytes");
    }
    const std::string wrong = fault(bytes);
    if (!wrong.empty()) {
        return setAside(path, wrong);
    }
    return {DataFileRead::Found::whole, std::move(bytes), {}, {}};
}

}  // namespace vakkoor
