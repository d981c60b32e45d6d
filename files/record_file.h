// SPDX-License-Identifier: GPL-3.0-or-later
// The record of solved games as it is kept in its file: a header, the summary of the older games
// per level, one line per game, and an end line. A file that is anything else is set aside
// rather than read as an empty record or written over.
#ifndef VAKKOOR_FILES_RECORD_FILE_H
#define VAKKOOR_FILES_RECORD_FILE_H

#include <optional>
#include <string>

#include "solved_games.h"

namespace vakkoor {

std::string recordFileText(const SolvedRecord& record);

// The record that text keeps; none when text is not a whole record of this version.
std::optional<SolvedRecord> parseRecordFile(const std::string& text);

struct RecordRead {
    enum class Outcome { absent, read, damaged };
    Outcome outcome = Outcome::absent;
    SolvedRecord record;   // when read
    std::string reason;    // when damaged: in Dutch, for the message line
    std::string setAside;  // when damaged: where the file went; empty when it stays
};

// Reads the record kept at path as every data file is read (see data_file.h): none there, the
// record, or a file that is no record (not a regular file, too large, unreadable or not whole);
// a file that is not whole is moved aside.
RecordRead readRecordFile(const std::string& path);

}  // namespace vakkoor

#endif
