// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file the program keeps in its data folder, which may have been damaged or replaced
// by anything: only a regular file is read, never more than a bound, never waiting, and a file
// that fails its check is moved aside so that the next write does not destroy it.
#ifndef VAKKOOR_FILES_DATA_FILE_H
#define VAKKOOR_FILES_DATA_FILE_H

#include <cstddef>
#include <functional>
#include <string>

namespace vakkoor {

// What stood where a data file should be.
struct DataFileRead {
    enum class Found {
        nothing,     // no file: nothing kept yet
        whole,       // a regular file that passed its check: bytes holds it
        notRegular,  // a folder, pipe, device or socket, left as it is
        unreadable,  // a file that could not be opened or read, left as it is
        damaged,     // a file that failed its check, moved aside unless setAside is empty
    };
    Found found = Found::nothing;
    std::string bytes;
    // What was wrong, in words for the user, when found is neither nothing nor whole.
    std::string fault;
    // Where a damaged file went; empty when it could not be moved.
    std::string setAside;
};

// The suffix of the name a damaged data file is moved to, beside its old place.
inline const char* const damagedSuffix = ".beschadigd";

// Reads the data file at path: at most maxBytes, a larger file being damaged. fault gives what
// is wrong with the bytes, or an empty string when they are what the file should hold. A
// damaged file is renamed to path + damagedSuffix, replacing an older one there.
DataFileRead readDataFile(const std::string& path, std::size_t maxBytes,
                          const std::function<std::string(const std::string&)>& fault);

}  // namespace vakkoor

#endif
