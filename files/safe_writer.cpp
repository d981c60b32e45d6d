// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of every file: a temporary file beside the target, renamed over it when whole;
// a device or a FIFO is written as it stands, since renaming over it would replace it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "safe_writer.h"

namespace vakkoor {

WriteError::WriteError(const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + reason) {}

namespace {

// The file a write to path lands in: the end of a chain of symbolic links, also when that end
// does not exist yet, else path itself.
std::string landingPath(const std::string& path) {
    // As many links as the system itself follows before it gives up.
    constexpr int mostLinks = 40;
    std::filesystem::path landing = path;
    for (int links = 0; links <= mostLinks; ++links) {
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(landing, notALink);
        if (notALink) {
            return landing.string();
        }
        landing = target.is_absolute() ? target : landing.parent_path() / target;
    }
    throw WriteError(path, "te veel symbolische koppelingen na elkaar");
}

// The name of the temporary file that process pid makes beside target at its attempt-th try.
std::string temporaryName(const std::string& target, pid_t pid, int attempt) {
    return target + "." + std::to_string(pid) + "-" + std::to_string(attempt) + ".tmp";
}

// The process that made the temporary file name beside a target named base, when name is one.
std::optional<pid_t> temporaryMaker(const std::string& name, const std::string& base) {
    const std::string suffix = ".tmp";
    if (name.size() <= base.size() + 1 + suffix.size() ||
        name.compare(0, base.size() + 1, base + ".") != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    const std::string middle =
        name.substr(base.size() + 1, name.size() - base.size() - 1 - suffix.size());
    const std::size_t dash = middle.find('-');
    const auto allDigits = [](const std::string& text) {
        return !text.empty() && text.size() <= 9 &&
               text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !allDigits(middle.substr(0, dash)) ||
        !allDigits(middle.substr(dash + 1))) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(middle.substr(0, dash)));
}

// Removes the temporary files beside target that an earlier process of this program made and
// left when it was killed: only files of our own name pattern, owned by this user, whose process
// is gone.
void removeStaleTemporaries(const std::string& target) {
    const std::filesystem::path landing = target;
    const std::string base = landing.filename().string();
    std::error_code unreadable;
    std::filesystem::directory_iterator entries(
        landing.has_parent_path() ? landing.parent_path() : std::filesystem::path("."), unreadable);
    for (; !unreadable && entries != std::filesystem::directory_iterator();
         entries.increment(unreadable)) {
        const std::string name = entries->path().string();
        const std::optional<pid_t> maker =
            temporaryMaker(entries->path().filename().string(), base);
        struct stat info {};
        if (maker && *maker != ::getpid() && ::lstat(name.c_str(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && ::kill(*maker, 0) != 0 &&
            errno == ESRCH) {
            ::unlink(name.c_str());
        }
    }
}

// True when the user may not replace the existing file at target: as cp would, and a file
// whose mode lets nobody write it, since even an editor asks before it replaces that.
bool writeProtected(const std::string& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        return false;
    }
    return (info.st_mode & 0222) == 0 ||
           ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0;
}

// Makes a rename in the folder of target last through a power cut. A folder that cannot be
// synced does not undo the rename, so that is no failure of the write.
void syncFolderOf(const std::string& target) {
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Creates a new file beside target, with the permissions of target when it exists.
int createTemporary(const std::string& target, std::string& temporary) {
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    const mode_t permissions = exists ? info.st_mode & 07777 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryName(target, ::getpid(), attempt);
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
    if (writeProtected(target)) {
        throw WriteError(path, "geen schrijfrecht");
    }
    removeStaleTemporaries(target);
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
    syncFolderOf(target);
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
