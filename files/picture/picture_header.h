// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture file says of itself in its first bytes: its format and its size in pixels, read
// before anything is decoded, so that a huge or false picture is refused at no cost.
#ifndef VAKKOOR_FILES_PICTURE_HEADER_H
#define VAKKOOR_FILES_PICTURE_HEADER_H

#include <cstdint>
#include <optional>
#include <string>

namespace vakkoor {

enum class PictureFormat : std::uint8_t { png, jpeg, webp, bmp, tiff };

struct PictureHeader {
    PictureFormat format;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The format whose signature data begins with; none for any other data.
std::optional<PictureFormat> pictureFormatOf(const std::string& data);

// The format and size that data's header gives. Throws std::runtime_error, with the reason in
// Dutch, for a header that is cut short or does not hold together.
PictureHeader readPictureHeader(const std::string& data);

// A JPEG whose picture data ends before the end-of-picture marker: a file cut short.
bool isCutShortJpeg(const std::string& data);

}  // namespace vakkoor

#endif
