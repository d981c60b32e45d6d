// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_keeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "data_file.h"
#include "file_commands.h"
#include "form.h"
#include "game_clock.h"
#include "game_file.h"
#include "safe_writer.h"

namespace vakkoor {

namespace {

// Far beyond a kept game with the largest collection that opens; a bigger file is no kept game.
constexpr std::size_t maxKeptBytes = 64 * 1024 * 1024;

// What the start found in the kept game's place.
struct KeptGameFound {
    std::optional<KeptGame> game;  // a game worth resuming, with its time
    QString report;                // what the player is told at the start; empty when all is well
    bool leftAlone = false;        // the file is no kept game and must not be written over
};

KeptGameFound readKeptGame(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    const DataFileRead read =
        readDataFile(QFile::encodeName(path).toStdString(), maxKeptBytes,
                     [](const std::string& bytes) { return readGameFile(bytes).fault; });
    const QString why = QString::fromStdString(read.fault);
    const QString notKept = QStringLiteral("; dit spel wordt niet bewaard");
    switch (read.found) {
        case DataFileRead::Found::nothing:
            return {};
        case DataFileRead::Found::notRegular:
            return {std::nullopt,
                    QStringLiteral("vorig spel is geen gewoon bestand: ") + path +
                        QStringLiteral(" is ") + why + notKept,
                    true};
        case DataFileRead::Found::unreadable:
            return {std::nullopt,
                    QStringLiteral("vorig spel ") + why + QStringLiteral(": ") + path + notKept,
                    true};
        case DataFileRead::Found::damaged:
            if (read.setAside.empty()) {
                return {std::nullopt,
                        QStringLiteral("vorig spel is beschadigd (") + why +
                            QStringLiteral(") en blijft staan") + notKept,
                        true};
            }
            return {std::nullopt,
                    QStringLiteral("vorig spel is beschadigd (") + why +
                        QStringLiteral("), bewaard als ") +
                        QFile::decodeName(read.setAside.c_str()),
                    false};
        case DataFileRead::Found::whole:
            break;
    }
    const GameFileRead kept = readGameFile(read.bytes);
    KeptGameFound found;
    if (kept.solverAfresh) {
        found.report =
            QStringLiteral("vorig spel: de oplosser klopt niet met het bord en begint opnieuw");
    }
    if (worthResuming(kept.kept->game.board)) {
        found.game = kept.kept;
    }
    return found;
}

// True when the game is in the file, whole; else the file is as it was.
bool writeKeptGame(const QString& folder, const QString& path, const KeptGame& game) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return false;
    }
    try {
        writeFileSafely(QFile::encodeName(path).toStdString(), gameFileText(game));
    } catch (const WriteError&) {
        return false;
    }
    return true;
}

}  // namespace

GameKeeper::GameKeeper(TForm1& form) : form_(form) {
    timer_.setSingleShot(true);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A waiting analysis step has the board and the message line: the game is written once
        // the analysis is over.
        if (form_.analysisRun->waits()) {
            timer_.start();
            return;
        }
        writeNow();
    });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            [this] { writeNow(); });
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, [this] { writeNow(); });
    }
}

QString GameKeeper::sharedPath() const {
    const QString folder = form_.desktop.dataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/vorig-spel");
}

void GameKeeper::start() {
    ownPath_ = sharedPath();
    if (!ownPath_.isEmpty() && QDir().mkpath(form_.desktop.dataFolder())) {
        // The first window holds the folder, so that a lone window leaves no lock file beside
        // its game.
        FileLock::Attempt shared =
            FileLock::take(QFile::encodeName(form_.desktop.dataFolder()).toStdString());
        sharesFile_ = !shared.heldElsewhere;
        lock_ = std::move(shared.lock);
    }
    if (!sharesFile_) {
        keepUnderOwnName();
    } else {
        KeptGameFound found = readKeptGame(ownPath_);
        previous_ = std::move(found.game);
        leftAlone_ = found.leftAlone;
        if (!found.report.isEmpty()) {
            form_.setMessage(found.report);
        }
    }
    unchangedStart_ = form_.game.state();
}

void GameKeeper::keepUnderOwnName() {
    // Beyond this many windows at once on one folder the game is not kept.
    constexpr int mostWindows = 100;
    for (int number = 2; number <= mostWindows; ++number) {
        const QString path = sharedPath() + QStringLiteral("-") + QString::number(number);
        // A name in use holds the game of another window, now or before.
        if (QFileInfo::exists(path)) {
            continue;
        }
        FileLock::Attempt own =
            FileLock::take(QFile::encodeName(path + QStringLiteral(".lock")).toStdString());
        if (own.lock) {
            lock_ = std::move(own.lock);
            ownPath_ = path;
            form_.setMessage(
                QStringLiteral(
                    "een ander venster bewaart het vorige spel; dit spel wordt bewaard als ") +
                path);
            return;
        }
    }
    leftAlone_ = true;
    form_.setMessage(
        QStringLiteral("een ander venster bewaart het vorige spel; dit spel wordt niet bewaard"));
}

bool GameKeeper::mayResume() const {
    return sharesFile_ ? previous_.has_value() : QFileInfo::exists(sharedPath());
}

void GameKeeper::resumePrevious() {
    // The window that keeps the file wrote over the earlier game: that game is the one read at
    // the start. Another window finds the game as that window keeps it now.
    const KeptGameFound found =
        sharesFile_ ? KeptGameFound{previous_, {}, false} : readKeptGame(sharedPath());
    if (!found.game) {
        form_.setMessage(found.report.isEmpty() ? QStringLiteral("er is geen vorig spel")
                                                : found.report);
        return;
    }
    form_.game.resume(found.game->game);
    form_.puzzleReplaced();
    form_.gameClock->resume(found.game->clock);
    form_.setMessage(found.report.isEmpty() ? QStringLiteral("vorig spel hervat") : found.report);
}

void GameKeeper::gameChanged() {
    if (unchangedStart_) {
        if (form_.game.state() == *unchangedStart_) {
            return;
        }
        unchangedStart_.reset();
    }
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void GameKeeper::writeNow() {
    timer_.stop();
    if (unchangedStart_ || leftAlone_) {
        return;
    }
    const KeptGame now{form_.game.state(), form_.gameClock->kept()};
    if (written_ && now == *written_) {
        return;
    }
    if (writeKeptGame(form_.desktop.dataFolder(), ownPath_, now)) {
        written_ = now;
    } else if (!failureTold_) {
        failureTold_ = true;
        form_.setMessage(QStringLiteral("vorig spel kan niet bewaard worden"));
    }
}

void resumePreviousGame(TForm1& form) {
    if (refusedInAnalysis(form)) {
        return;
    }
    form.gameKeeper->resumePrevious();
}

}  // namespace vakkoor
