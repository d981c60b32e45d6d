// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the board to a puzzle file and opening one, through the file dialogs; puzzles in and
// out through the clipboard and drag and drop; the puzzles of a collection one after another.
#ifndef VAKKOOR_WINDOW_FILE_COMMANDS_H
#define VAKKOOR_WINDOW_FILE_COMMANDS_H

#include <cstdint>
#include <functional>
#include <string>

#include "history.h"
#include "puzzle_reader.h"

namespace vakkoor {

class TForm1;

enum class FileResult : std::uint8_t { frCancelled, frDone, frFailed };

// The label of a puzzle from its file's path, empty for a puzzle of no file: the caption is
// "Vakkoor : " and the file's name, and the file dialogs start in its folder.
FileLabel fileLabel(const std::string& path);

// The guard of the commands that replace the game, which do nothing while the analysis has the
// board: true, with the message why, while an analysis step waits or in analyse mode. Else it
// clears the message and answers false.
bool refusedInAnalysis(TForm1& form);

// The puzzles read become the collection shown, from its first, under label; a picture's
// doubtful cells are kept to be shown. The caller then calls puzzleReplaced.
void openPuzzleInput(TForm1& form, PuzzleInput input, const FileLabel& label);

// "opslaan": the board under the name chosen in the dialog, in the form the name asks for. A
// name whose form drops the player's digits asks first: save anyway, choose a ".sdk" name in
// the dialog again, or cancel. Only a file written becomes the game's label.
FileResult saveGame(TForm1& form);
// "openen": the puzzles of the file chosen in the dialog become the collection shown, from its
// first. A file that cannot be read changes nothing.
FileResult openGame(TForm1& form);

}  // namespace vakkoor

#endif
