// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_commands.h"

#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <filesystem>

#include "command_guard.h"
#include "form.h"
#include "game_clock.h"
#include "io_unit.h"
#include "modes.h"
#include "picture_doubts.h"
#include "puzzle.h"
#include "repeated_given.h"

namespace vakkoor {

namespace {

// The folder of the puzzle's file while it is still there, else the user's home folder.
QString startFolder(const FileLabel& label) {
    const QString folder = QFile::decodeName(label.folder.c_str());
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

bool chooseFile(TForm1& form, TFileDialog& dialog, const QString& offeredName) {
    const CommandGuard::DialogOpen shown(*form.commandGuard);
    return form.desktop.execute(&form, dialog, startFolder(form.game.label()), offeredName);
}

// The answers to the question before a save that would drop the player's digits.
constexpr int dropMoves = 0;
constexpr int saveAsPuzzleFile = 1;

int askBeforeDroppingMoves(TForm1& form) {
    const CommandGuard::DialogOpen shown(*form.commandGuard);
    return form.desktop.ask(
        &form, form.SaveDialog1.title,
        QStringLiteral("alleen de gegeven cijfers worden bewaard; de eigen zetten gaan verloren"),
        {QStringLiteral("toch opslaan"), QStringLiteral("als .sdk opslaan")});
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The first local file among the dropped ones; empty when there is none.
QString droppedFile(const QMimeData& data) {
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

// A puzzle just opened, pasted or dropped is taken as it is, but two equal givens in a unit are
// named at once: it has no solution. A puzzle read from a picture names them in its own message.
void warnOfRepeatedGivens(TForm1& form) {
    if (form.pictureDoubts.shown(form.game)) {
        return;
    }
    if (const std::optional<RepeatedGiven> repeated =
            firstRepeatedGiven(givensOnBoard(form.game.board()))) {
        form.setMessage(QStringLiteral("let op: ") +
                        QString::fromStdString(repeatedGivenText(*repeated)));
    }
}

// Text or an image from the clipboard or a drop: its puzzles are shown, or the message says why
// not.
template <typename Read>
void openPasted(TForm1& form, Read read) {
    try {
        openPuzzleInput(form, read(), fileLabel(""));
    } catch (const ReadError& error) {
        form.setMessage(QStringLiteral("geen puzzel: ") + QString::fromStdString(error.what()));
        return;
    }
    form.puzzleReplaced();
    warnOfRepeatedGivens(form);
}

void openPuzzleText(TForm1& form, const QString& text, const std::string& source) {
    openPasted(form, [&] { return parsePuzzleInput(text.toStdString(), source); });
}

void openDroppedFile(TForm1& form, const QString& path) {
    const std::string localName = localPath(path);
    try {
        openPuzzleInput(form, readPuzzleInput(localName), fileLabel(localName));
    } catch (const ReadError& error) {
        // The reason without the file's folder.
        const std::string reason = std::string(error.what()).substr(localName.size());
        form.setMessage(QStringLiteral("leesfout: ") + path.section(QLatin1Char('/'), -1) +
                        QFile::decodeName(reason.c_str()));
        return;
    }
    form.puzzleReplaced();
    warnOfRepeatedGivens(form);
}

// A dropped file is opened, else the dropped text pasted.
void openDropped(TForm1& form, const QString& file, const QString& text) {
    if (refusedInAnalysis(form)) {
        return;
    }
    if (!file.isEmpty()) {
        openDroppedFile(form, file);
    } else {
        openPuzzleText(form, text, "tekst");
    }
}

}  // namespace

bool refusedInAnalysis(TForm1& form) {
    form.setFocus();
    if (form.commandGuard->refusesDuringStep()) {
        return true;
    }
    if (form.mode == Mode::modeAnalyse) {
        form.setMessage(QStringLiteral("werkt niet in analyse mode"));
        return true;
    }
    form.setMessage(QString());
    return false;
}

void openPuzzleInput(TForm1& form, PuzzleInput input, const FileLabel& label) {
    form.game.openCollection(std::move(input.puzzles), label);
    if (input.picture) {
        form.pictureDoubts.read(form.game, *input.picture);
    }
}

FileLabel fileLabel(const std::string& path) {
    const std::string name = baseName(path);
    const QString caption = QStringLiteral("Vakkoor : ") + QFile::decodeName(name.c_str());
    // From the path's own bytes, so that a name not valid in the locale's encoding keeps its
    // folder; without a working folder to resolve a relative path against, there is none.
    std::error_code noWorkingFolder;
    const std::filesystem::path absolute =
        path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, noWorkingFolder);
    return {name, caption.toStdString(), absolute.lexically_normal().parent_path().string()};
}

FileResult saveGame(TForm1& form) {
    QString offeredName = QFile::decodeName(form.game.label().fileName.c_str());
    std::string path;
    for (;;) {
        if (!chooseFile(form, form.SaveDialog1, offeredName)) {
            return FileResult::frCancelled;
        }
        path = localPath(form.SaveDialog1.fileName);
        if (!savingDropsPlayersDigits(form.game.board(), path)) {
            break;
        }
        const int choice = askBeforeDroppingMoves(form);
        if (choice == dropMoves) {
            break;
        }
        if (choice != saveAsPuzzleFile) {
            return FileResult::frCancelled;
        }
        // The dialog again, so that it asks before it replaces a puzzle file of that name.
        offeredName =
            QFileInfo(form.SaveDialog1.fileName).completeBaseName() + QStringLiteral(".sdk");
    }
    try {
        writePuzzle(form.game.board(), path);
    } catch (const WriteError&) {
        return FileResult::frFailed;
    }
    form.game.relabel(fileLabel(path));
    return FileResult::frDone;
}

FileResult openGame(TForm1& form) {
    if (!chooseFile(form, form.OpenDialog1, QString())) {
        return FileResult::frCancelled;
    }
    const std::string path = localPath(form.OpenDialog1.fileName);
    try {
        openPuzzleInput(form, readPuzzleInput(path), fileLabel(path));
    } catch (const ReadError&) {
        return FileResult::frFailed;
    }
    return FileResult::frDone;
}

void TForm1::puzzleReplaced() {
    gameClock->newPuzzle();
    boardChanged();
    // A puzzle read from a picture is checked and corrected first, as a puzzle typed in.
    const bool fromPicture = pictureDoubts.shown(game);
    setMode(*this, fromPicture ? Mode::modeNew : Mode::modePlay);
    if (fromPicture) {
        setMessage(pictureDoubts.message());
    }
}

void TForm1::saveBtnClick() {
    if (refusedInAnalysis(*this)) {
        return;
    }
    switch (saveGame(*this)) {
        case FileResult::frDone:
            setMessage(QStringLiteral("opgeslagen : ") +
                       QFile::decodeName(game.label().fileName.c_str()));
            boardChanged();
            break;
        case FileResult::frFailed:
            setMessage(QStringLiteral("opslaan mislukt"));
            break;
        case FileResult::frCancelled:
            break;
    }
}

void TForm1::openBtnClick() {
    if (refusedInAnalysis(*this)) {
        return;
    }
    switch (openGame(*this)) {
        case FileResult::frDone:
            puzzleReplaced();
            warnOfRepeatedGivens(*this);
            break;
        case FileResult::frFailed:
            setMessage(QStringLiteral("leesfout"));
            break;
        case FileResult::frCancelled:
            // A cancelled open keeps the puzzle, with its options worked out afresh.
            game.resetOptions();
            boardChanged();
            break;
    }
}

void TForm1::pastePuzzle() {
    if (refusedInAnalysis(*this)) {
        return;
    }
    // A screenshot tool's copy is an image.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data != nullptr && data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        openPasted(*this, [&] { return puzzleOfImage(image, "klembord"); });
    } else {
        openPuzzleText(*this, QGuiApplication::clipboard()->text(), "klembord");
    }
}

void TForm1::copyPuzzle(bool everyDigit) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(
        everyDigit ? boardToLine(game.board()) : givensToLine(game.board())));
    // The message line of the analysis is left alone.
    if (mode != Mode::modeAnalyse) {
        setMessage(everyDigit ? QStringLiteral("alle cijfers gekopieerd")
                              : QStringLiteral("puzzel gekopieerd"));
    }
}

void TForm1::showCollectionPuzzle(int step) {
    if (refusedInAnalysis(*this)) {
        return;
    }
    const PuzzleCollection& collection = game.collection();
    const std::size_t count = collection.size();
    if (count < 2) {
        setMessage(QStringLiteral("geen verzameling: open of plak eerst meer puzzels"));
        return;
    }
    const std::size_t position = collection.position;
    if ((step < 0 && position == 0) || (step > 0 && position + 1 == count)) {
        setMessage((step < 0 ? QStringLiteral("dit is de eerste puzzel (%1 van %2)")
                             : QStringLiteral("dit is de laatste puzzel (%1 van %2)"))
                       .arg(position + 1)
                       .arg(count));
        return;
    }
    game.showCollectionPuzzle(step < 0 ? position - 1 : position + 1);
    puzzleReplaced();
    setMessage(QStringLiteral("puzzel %1 van %2").arg(collection.position + 1).arg(count));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(*event->mimeData()).isEmpty() || event->mimeData()->hasText()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    if (commandGuard->refuses()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    openDropped(*this, droppedFile(*event->mimeData()), event->mimeData()->text());
}

}  // namespace vakkoor
