// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of every file.
#ifndef VAKKOOR_FILES_SAFE_WRITER_H
#define VAKKOOR_FILES_SAFE_WRITER_H

#include <stdexcept>
#include <string>

namespace vakkoor {

// A file that could not be written; what() names the file and the reason.
class WriteError : public std::runtime_error {
  public:
    WriteError(const std::string& file, const std::string& reason);
};

// Writes bytes to path through a temporary file in the same folder, flushed to disk and renamed
// over path only when every write succeeded: a failure leaves path as it was; the folder is then
// synced, so that the new name lasts. A symbolic link is followed, also to a file that does not
// exist yet; an existing file keeps its permissions, and one the user may not write, or whose
// mode lets nobody write it, is refused and left as it is. Temporary files that a killed earlier
// process of this program left beside the target are removed. A device or a FIFO is written as it
// is, never replaced; a FIFO that nobody reads is an error, not a wait. A folder or a socket is
// refused. Throws WriteError.
void writeFileSafely(const std::string& path, const std::string& bytes);

}  // namespace vakkoor

#endif
