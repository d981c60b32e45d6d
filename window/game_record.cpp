// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_record.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include "form.h"
#include "record_file.h"
#include "safe_writer.h"

namespace vakkoor {

namespace {

std::string localName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Held while the record is read and written back; another window waits a little for it.
class RecordLock {
  public:
    explicit RecordLock(const QString& recordPath) : lock_(recordPath + QStringLiteral(".lock")) {
        held_ = lock_.tryLock(5000);
    }
    bool held() const { return held_; }

  private:
    QLockFile lock_;
    bool held_ = false;
};

}  // namespace

QString GameRecord::filePath() const {
    const QString folder = form_.desktop.dataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/opgeloste-spellen");
}

bool GameRecord::add(const SolvedGame& game) {
    const QString path = filePath();
    const RecordLock lock(path);
    std::optional<SolvedRecord> record = lock.held() ? readWithWaiting() : std::nullopt;
    if (!record) {
        // The best time is judged by what this window knows: its waiting games.
        const SolvedRecord known = waitingRecord();
        waiting_.push_back(game);
        if (!lock.held()) {
            tellOnce(QStringLiteral("een ander venster houdt de lijst bezet"));
        }
        return known.isBestTime(game);
    }
    const bool best = record->isBestTime(game);
    record->add(game);
    waiting_.push_back(game);
    write(*record);
    return best;
}

void GameRecord::writeWaiting() {
    if (waiting_.empty()) {
        return;
    }
    const RecordLock lock(filePath());
    if (!lock.held()) {
        return;
    }
    if (const std::optional<SolvedRecord> record = readWithWaiting()) {
        write(*record);
    }
}

SolvedRecord GameRecord::current() {
    const RecordLock lock(filePath());
    std::optional<SolvedRecord> record = lock.held() ? readWithWaiting() : std::nullopt;
    return record ? *record : waitingRecord();
}

SolvedRecord GameRecord::waitingRecord() const {
    SolvedRecord record;
    for (const SolvedGame& game : waiting_) {
        record.add(game);
    }
    return record;
}

std::optional<SolvedRecord> GameRecord::readWithWaiting() {
    const QString path = filePath();
    if (path.isEmpty() || !QDir().mkpath(form_.desktop.dataFolder())) {
        tellOnce(QStringLiteral("er is geen map om ze in te bewaren"));
        return std::nullopt;
    }
    RecordRead read = readRecordFile(localName(path));
    if (read.outcome == RecordRead::Outcome::damaged) {
        if (read.setAside.empty()) {
            tellOnce(QStringLiteral("het bestand %1 is beschadigd (%2) en kan niet opzij gezet "
                                    "worden")
                         .arg(path, QString::fromStdString(read.reason)));
            return std::nullopt;
        }
        form_.desktop.showError(
            &form_, QStringLiteral("Vakkoor"),
            QStringLiteral("De lijst van opgeloste spellen was beschadigd (%1).\nHij is bewaard "
                           "als %2; er begint een nieuwe lijst.")
                .arg(QString::fromStdString(read.reason),
                     QFile::decodeName(read.setAside.c_str())));
    }
    for (const SolvedGame& game : waiting_) {
        read.record.add(game);
    }
    return read.record;
}

void GameRecord::write(const SolvedRecord& record) {
    try {
        writeFileSafely(localName(filePath()), recordFileText(record));
    } catch (const WriteError& error) {
        tellOnce(QString::fromStdString(error.what()));
        return;
    }
    waiting_.clear();
}

void GameRecord::tellOnce(const QString& text) {
    if (failureTold_) {
        return;
    }
    failureTold_ = true;
    form_.desktop.showError(
        &form_, QStringLiteral("Vakkoor"),
        QStringLiteral("De opgeloste spellen kunnen niet bewaard worden: ") + text);
}

}  // namespace vakkoor
