// SPDX-License-Identifier: GPL-3.0-or-later
// A lock that one process at a time holds on a folder or a lock file, so that two windows do not
// keep their games in one file. The system lets go of it when the process ends, however.
#ifndef VAKKOOR_FILES_FILE_LOCK_H
#define VAKKOOR_FILES_FILE_LOCK_H

#include <optional>
#include <string>

namespace vakkoor {

class FileLock {
  public:
    struct Attempt;

    // The lock on the folder or file at path; a missing file is made, empty. Never waits.
    static Attempt take(const std::string& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

  private:
    explicit FileLock(int fd) : fd_(fd) {}

    int fd_;
};

struct FileLock::Attempt {
    std::optional<FileLock> lock;  // none when another process holds it or it cannot be made
    bool heldElsewhere = false;    // another process holds it
};

}  // namespace vakkoor

#endif
