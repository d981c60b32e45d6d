// SPDX-License-Identifier: GPL-3.0-or-later
// The cells a picture's reading was unsure of, tinted and named to a screen reader while the
// puzzle read is on the board and the cell still holds the digit read, until the player has
// checked and corrected them.
#ifndef VAKKOOR_WINDOW_PICTURE_DOUBTS_H
#define VAKKOOR_WINDOW_PICTURE_DOUBTS_H

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

#include "game.h"
#include "picture_reader.h"
#include "puzzle_reader.h"

namespace vakkoor {

class PictureDoubts {
  public:
    // The puzzle of reading is the one the game's collection shows now.
    void read(const Game& game, const PictureReading& reading);

    // The game shows the puzzle read, the one last opened or an undo or redo of it.
    bool shown(const Game& game) const;
    // Cell nr (1-81) is in doubt and holds the digit read (or is still empty).
    bool doubted(const Game& game, std::uint8_t nr) const;
    // pictureMessage of the reading.
    QString message() const;

  private:
    std::weak_ptr<const PuzzleList> puzzles_;
    PictureReading reading_;
};

// The tint of a doubted cell.
extern const QColor clDoubtful;

// The puzzle in a pasted image. Throws ReadError naming source.
PuzzleInput puzzleOfImage(const QImage& image, const std::string& source);

}  // namespace vakkoor

#endif
