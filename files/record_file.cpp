// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_file.h"

#include "data_file.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace vakkoor {

namespace {

const char* const header = "vakkoor-opgeloste-spellen 1";
const char* const trailer = "einde";

// Far beyond the longest record that is ever written.
constexpr std::size_t maxRecordBytes = 16 * 1024 * 1024;
// A time beyond a century of play is no time.
constexpr long long maxTimeMs = 100LL * 366 * 24 * 3600 * 1000;
// More games than anyone solves.
constexpr long long maxGames = 1000LL * 1000 * 1000 * 1000;

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// A whole decimal number of 0..most.
std::optional<long long> number(const std::string& word, long long most) {
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || word[0] == '-' || error != std::errc() || stop != end || value > most) {
        return std::nullopt;
    }
    return value;
}

// "2027-01-01T12:34:56Z": digits where digits stand, the separators where they stand.
bool isDate(const std::string& word) {
    const std::string pattern = "dddd-dd-ddTdd:dd:ddZ";
    if (word.size() != pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool digit = word[i] >= '0' && word[i] <= '9';
        if (pattern[i] == 'd' ? !digit : word[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

bool isPuzzleLine(const std::string& word) {
    return word.size() == 81 && word.find_first_not_of(".123456789") == std::string::npos;
}

std::string timeField(const std::optional<Milliseconds>& time) {
    return time ? std::to_string(time->count()) : "-";
}

// "eerder LEVEL SOLVED UNAIDED BEST", BEST "-" for none.
bool readOlder(const std::vector<std::string>& words, SolvedRecord& record) {
    if (words.size() != 5) {
        return false;
    }
    const auto level = number(words[1], recordLevels - 1);
    const auto solved = number(words[2], maxGames);
    const auto unaided = number(words[3], maxGames);
    const auto best = words[4] == "-" ? std::optional<long long>(-1) : number(words[4], maxTimeMs);
    if (!level || !solved || !unaided || !best || *unaided > *solved ||
        (*best < 0) != (*unaided == 0)) {
        return false;
    }
    OlderGames older{*solved, *unaided, std::nullopt};
    if (*best >= 0) {
        older.best = Milliseconds{*best};
    }
    record.setOlder(static_cast<int>(*level), older);
    return true;
}

// "spel DATE LEVEL TIME TIPS hulp|zonder PUZZLE".
std::optional<SolvedGame> readGame(const std::vector<std::string>& words) {
    if (words.size() != 7 || !isDate(words[1]) || !isPuzzleLine(words[6]) ||
        (words[5] != "hulp" && words[5] != "zonder")) {
        return std::nullopt;
    }
    const auto level = number(words[2], recordLevels - 1);
    const auto time = number(words[3], maxTimeMs);
    const auto tips = number(words[4], 999999);
    if (!level || !time || !tips) {
        return std::nullopt;
    }
    return SolvedGame{words[1],
                      words[6],
                      static_cast<int>(*level),
                      Milliseconds{*time},
                      static_cast<int>(*tips),
                      words[5] == "hulp"};
}

RecordRead damaged(const std::string& reason) {
    return {RecordRead::Outcome::damaged, {}, reason, {}};
}

}  // namespace

std::string recordFileText(const SolvedRecord& record) {
    std::ostringstream out;
    out << header << '\n';
    for (int level = 0; level < recordLevels; ++level) {
        const OlderGames& older = record.older()[level];
        if (older.solved > 0) {
            out << "eerder " << level << ' ' << older.solved << ' ' << older.unaided << ' '
                << timeField(older.best) << '\n';
        }
    }
    for (const SolvedGame& game : record.games()) {
        out << "spel " << game.date << ' ' << game.level << ' ' << game.time.count() << ' '
            << game.tips << ' ' << (game.helped ? "hulp" : "zonder") << ' ' << game.puzzle << '\n';
    }
    out << trailer << '\n';
    return out.str();
}

std::optional<SolvedRecord> parseRecordFile(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != header) {
        return std::nullopt;
    }
    SolvedRecord record;
    bool ended = false;
    while (std::getline(in, line)) {
        if (ended) {
            return std::nullopt;
        }
        const std::vector<std::string> words = wordsOf(line);
        if (line == trailer) {
            ended = true;
        } else if (!words.empty() && words[0] == "eerder" && record.games().empty()) {
            if (!readOlder(words, record)) {
                return std::nullopt;
            }
        } else if (!words.empty() && words[0] == "spel" &&
                   record.games().size() < SolvedRecord::keptGames) {
            const std::optional<SolvedGame> game = readGame(words);
            if (!game) {
                return std::nullopt;
            }
            record.add(*game);
        } else {
            return std::nullopt;
        }
    }
    if (!ended || !in.eof()) {
        return std::nullopt;
    }
    return record;
}

RecordRead readRecordFile(const std::string& path) {
    std::optional<SolvedRecord> record;
    const DataFileRead read =
        readDataFile(path, maxRecordBytes, [&record](const std::string& bytes) {
            record = parseRecordFile(bytes);
            return record ? std::string() : std::string("geen lijst van opgeloste spellen");
        });
    switch (read.found) {
        case DataFileRead::Found::nothing:
            return {};
        case DataFileRead::Found::whole:
            return {RecordRead::Outcome::read, std::move(*record), {}, {}};
        case DataFileRead::Found::notRegular:
            return damaged("geen gewoon bestand");
        case DataFileRead::Found::unreadable:
        case DataFileRead::Found::damaged:
            break;
    }
    return {RecordRead::Outcome::damaged, {}, read.fault, read.setAside};
}

}  // namespace vakkoor
