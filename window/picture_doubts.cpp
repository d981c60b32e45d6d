// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_doubts.h"

namespace vakkoor {

const QColor clDoubtful(255, 226, 160);

void PictureDoubts::read(const Game& game, const PictureReading& reading) {
    puzzles_ = game.collection().puzzles;
    reading_ = reading;
}

bool PictureDoubts::shown(const Game& game) const {
    return puzzles_.lock() == game.collection().puzzles;
}

bool PictureDoubts::doubted(const Game& game, std::uint8_t nr) const {
    const std::size_t i = nr - 1u;
    return reading_.uncertain[i] && shown(game) && game.board().at(nr).digit == reading_.digits[i];
}

QString PictureDoubts::message() const {
    return QString::fromStdString(pictureMessage(reading_));
}

PuzzleInput puzzleOfImage(const QImage& image, const std::string& source) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    return parsePicturePixels(grey.constBits(), grey.width(), grey.height(),
                              static_cast<std::size_t>(grey.bytesPerLine()), source);
}

}  // namespace vakkoor
