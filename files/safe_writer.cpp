// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of every file: a temporary file beside the target, renamed over it when whole;
// a device or a FIFO is written as it stands, since renaming over it would replace it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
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

// While it lives, a reader of a pipe that goes away makes a write fail with EPIPE instead of
// ending the program with SIGPIPE.
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &saved_);
    }
    ~PipeSignalHeld() {
        if (!wasPending_) {
            const timespec now{};
            sigtimedwait(&pipeSignal_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

  private:
    sigset_t pipeSignal_{};
    sigset_t saved_{};
    bool wasPending_ = false;
};

// Writes into a device or a FIFO as it is, as cp does: never created, truncated or replaced.
void writeInPlace(const std::string& path, const std::string& bytes, bool isFifo) {
    // Without O_NONBLOCK a FIFO that nobody reads would keep open() waiting for ever.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        throw WriteError(path, isFifo && errno == ENXIO ? "niemand leest uit deze pijp"
                                                        : "kan niet geopend worden");
    }
    bool written = ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
    {
        const PipeSignalHeld held;
        written = written && writeAll(fd, bytes);
    }
    if (::close(fd) != 0 || !written) {
        throw WriteError(path, "schrijven mislukt");
    }
}

// Writes a regular file, new or old, through a temporary file renamed over it.
void replaceFile(const std::string& path, const std::string& bytes) {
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

}  // namespace

void writeFileSafely(const std::string& path, const std::string& bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        replaceFile(path, bytes);
    } else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode)) {
        writeInPlace(path, bytes, S_ISFIFO(info.st_mode));
    } else {
        throw WriteError(path, S_ISDIR(info.st_mode) ? "is een map, geen bestand"
                                                     : "is geen bestand, apparaat of pijp");
    }
}

}  // namespace vakkoor
