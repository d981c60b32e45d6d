// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_keeper.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "file_commands.h"
#include "form.h"
#include "game_clock.h"
#include "game_file.h"
#include "safe_writer.h"

namespace vakkoor {

namespace {

// Far beyond a kept game with the largest collection that opens; a bigger file is no kept game.
constexpr qint64 maxKeptBytes = 64 * 1024 * 1024;

std::optional<KeptGame> readKeptGame(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxKeptBytes) {
        return std::nullopt;
    }
    std::optional<KeptGame> kept = parseGameFile(file.readAll().toStdString());
    if (!kept || !worthResuming(kept->game.board)) {
        return std::nullopt;
    }
    return kept;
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

QString GameKeeper::filePath() const {
    const QString folder = form_.desktop.dataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/vorig-spel");
}

void GameKeeper::start() {
    previous_ = readKeptGame(filePath());
    unchangedStart_ = form_.game.state();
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
    if (unchangedStart_) {
        return;
    }
    const KeptGame now{form_.game.state(), form_.gameClock->kept()};
    if (written_ && now == *written_) {
        return;
    }
    if (writeKeptGame(form_.desktop.dataFolder(), filePath(), now)) {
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
    const std::optional<KeptGame>& previous = form.gameKeeper->previous();
    if (!previous) {
        form.setMessage(QStringLiteral("er is geen vorig spel"));
        return;
    }
    form.game.resume(previous->game);
    form.puzzleReplaced();
    form.gameClock->resume(previous->clock);
    form.setMessage(QStringLiteral("vorig spel hervat"));
}

}  // namespace vakkoor
