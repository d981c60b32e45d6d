// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle read from a picture: a photo, a scan or a screenshot of a printed 9x9 grid. The grid
// is found, straightened, and the printed digit of each cell read, with the cells whose reading
// is in doubt named, for the player to check.
#ifndef VAKKOOR_FILES_PICTURE_READER_H
#define VAKKOOR_FILES_PICTURE_READER_H

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "filling.h"
#include "picture_header.h"

namespace vakkoor {

// Pictures are refused before decoding from this size on, either side, or above this many
// pixels in all; files from this many bytes on are not read.
constexpr std::uint32_t maxPictureSide = 20000;
constexpr std::uint64_t maxPicturePixels = 100'000'000;
constexpr std::size_t maxPictureSourceBytes = 64 * 1024 * 1024;

struct PictureReading {
    Filling digits{};           // by cell number - 1; 0 for an empty cell
    std::bitset<81> uncertain;  // cells whose digit may be wrong, repeated digits among them

    int digitCount() const;
};

// A digit read twice in one row, column or group: "5 dubbel in rij 3 (r3k2, r3k7)"; empty when
// every unit holds each digit once at most.
std::string repeatedDigitsText(const Filling& digits);

// "puzzel uit afbeelding: 27 cijfers gelezen, 2 onzeker: controleer ze", or "..., alles zeker",
// followed by "; " and repeatedDigitsText when a digit was read twice in a unit.
std::string pictureMessage(const PictureReading& reading);
// The uncertain cells as "r3k5 (7)", comma-separated.
std::string uncertainCellsText(const PictureReading& reading);

class DigitClassifier;

// Reads puzzles from pictures; holds the digit classifier, loaded once.
class PictureReader {
  public:
    PictureReader();
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    // The puzzle in an encoded picture (PNG, JPEG, WebP, BMP, TIFF). Throws std::runtime_error
    // with the reason in Dutch: a picture too large, damaged or not a picture, or
    // "geen puzzel gevonden in de afbeelding" and why.
    PictureReading read(const std::string& data) const;
    // The same for 8-bit grey pixels, rows stride bytes apart.
    PictureReading readPixels(const std::uint8_t* grey, int width, int height,
                              std::size_t stride) const;

  private:
    std::unique_ptr<DigitClassifier> classifier_;
};

}  // namespace vakkoor

#endif
