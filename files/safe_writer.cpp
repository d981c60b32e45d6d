// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of every file: a temporary file beside the target, renamed over it when whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "safe_writer.h"

namespace vakkoor {

WriteError::WriteError(const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + reason) {}

namespace {

// The file a write to path lands in: the target of a symbolic link, else path itself.
std::string landingPath(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// Creates a new file beside target, with the permissions of target when it exists.
int createTemporary(const std::string& target, std::string& temporary) {
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    const mode_t permissions = exists ? info.st_mode & 07777 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary =
            target + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        if (fd >= 0) {
            if (exists) {
                ::fchmod(fd, permissions);
            }
            return fd;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return -1;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void writeFileSafely(const std::string& path, const std::string& bytes) {
    const std::string target = landingPath(path);
    std::string temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0) {
        throw WriteError(path, "kan niet aangemaakt worden");
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        throw WriteError(path, "schrijven mislukt");
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw WriteError(path, "kan niet vervangen worden");
    }
}

}  // namespace vakkoor
