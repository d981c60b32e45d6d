// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_header.h"

#include <stdexcept>

namespace vakkoor {

namespace {

const std::string pngSignature = "\x89PNG\r\n\x1a\n";

std::runtime_error damaged(const std::string& what) {
    return std::runtime_error("beschadigde afbeelding: " + what);
}

// The bytes of data as an unsigned integer of size bytes, big- or little-endian; throws when
// data ends before them.
std::uint32_t number(const std::string& data, std::size_t at, std::size_t size, bool bigEndian) {
    if (at + size > data.size()) {
        throw damaged("de kop is onvolledig");
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[bigEndian ? at + i : at + size - 1 - i]);
        value = (value << 8) | byte;
    }
    return value;
}

std::uint32_t bigEndian(const std::string& data, std::size_t at, std::size_t size) {
    return number(data, at, size, true);
}

std::uint32_t littleEndian(const std::string& data, std::size_t at, std::size_t size) {
    return number(data, at, size, false);
}

// True when data holds text at at; false, not an exception, where data ends before it.
bool startsWith(const std::string& data, std::size_t at, const std::string& text) {
    return at <= data.size() && data.compare(at, text.size(), text) == 0;
}

PictureHeader pngHeader(const std::string& data) {
    if (!startsWith(data, 12, "IHDR")) {
        throw damaged("PNG zonder IHDR");
    }
    return {PictureFormat::png, bigEndian(data, 16, 4), bigEndian(data, 20, 4)};
}

// The segment markers that begin a frame and give its size: SOF0..SOF15 but DHT, JPG and DAC.
bool isFrameMarker(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Where the first scan of the main picture begins, and its frame size; the segments before it
// (a thumbnail in the EXIF data among them) are stepped over by their lengths.
struct JpegFrame {
    PictureHeader header{PictureFormat::jpeg};
    std::size_t scanAt = 0;
};

JpegFrame jpegFrame(const std::string& data) {
    JpegFrame frame;
    bool sized = false;
    std::size_t at = 2;
    for (;;) {
        if (at >= data.size()) {
            throw damaged("JPEG zonder beeldgegevens");
        }
        if (static_cast<unsigned char>(data[at]) != 0xFF) {
            throw damaged("JPEG-segment zonder kenmerk");
        }
        while (at < data.size() && static_cast<unsigned char>(data[at]) == 0xFF) {
            ++at;  // fill bytes
        }
        const auto marker = static_cast<unsigned char>(at < data.size() ? data[at] : 0);
        ++at;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue;  // markers without a length
        }
        const std::uint32_t length = bigEndian(data, at, 2);
        if (length < 2) {
            throw damaged("JPEG-segment van lengte " + std::to_string(length));
        }
        if (isFrameMarker(marker)) {
            frame.header.height = bigEndian(data, at + 3, 2);
            frame.header.width = bigEndian(data, at + 5, 2);
            sized = true;
        }
        if (marker == 0xDA) {
            if (!sized) {
                throw damaged("JPEG zonder beeldformaat");
            }
            frame.scanAt = at + length;
            return frame;
        }
        at += length;
    }
}

PictureHeader webpHeader(const std::string& data) {
    if (startsWith(data, 12, "VP8X")) {
        return {PictureFormat::webp, littleEndian(data, 24, 3) + 1, littleEndian(data, 27, 3) + 1};
    }
    if (startsWith(data, 12, "VP8L")) {
        const std::uint32_t bits = littleEndian(data, 21, 4);
        return {PictureFormat::webp, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    }
    if (startsWith(data, 12, "VP8 ")) {
        return {PictureFormat::webp, littleEndian(data, 26, 2) & 0x3FFF,
                littleEndian(data, 28, 2) & 0x3FFF};
    }
    throw damaged("WebP zonder bekend beeldblok");
}

PictureHeader bmpHeader(const std::string& data) {
    const std::uint32_t infoSize = littleEndian(data, 14, 4);
    if (infoSize == 12) {
        return {PictureFormat::bmp, littleEndian(data, 18, 2), littleEndian(data, 20, 2)};
    }
    if (infoSize < 40) {
        throw damaged("BMP-kop van " + std::to_string(infoSize) + " bytes");
    }
    const auto width = static_cast<std::int32_t>(littleEndian(data, 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(data, 22, 4));
    if (width <= 0) {
        throw damaged("BMP van breedte " + std::to_string(width));
    }
    // A negative height is a picture stored from the top down.
    const std::uint32_t rows =
        height < 0 ? 0u - static_cast<std::uint32_t>(height) : static_cast<std::uint32_t>(height);
    return {PictureFormat::bmp, static_cast<std::uint32_t>(width), rows};
}

PictureHeader tiffHeader(const std::string& data) {
    const bool big = data[0] == 'M';
    const std::uint32_t directory = number(data, 4, 4, big);
    const std::uint32_t entries = number(data, directory, 2, big);
    PictureHeader header{PictureFormat::tiff};
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + std::size_t{12} * i;
        const std::uint32_t tag = number(data, entry, 2, big);
        if (tag != 256 && tag != 257) {
            continue;
        }
        const std::uint32_t type = number(data, entry + 2, 2, big);
        if (type != 3 && type != 4) {
            throw damaged("TIFF-formaat van type " + std::to_string(type));
        }
        const std::uint32_t value = number(data, entry + 8, type == 3 ? 2 : 4, big);
        (tag == 256 ? header.width : header.height) = value;
    }
    return header;
}

}  // namespace

std::optional<PictureFormat> pictureFormatOf(const std::string& data) {
    if (startsWith(data, 0, pngSignature)) {
        return PictureFormat::png;
    }
    if (startsWith(data, 0, "\xFF\xD8\xFF")) {
        return PictureFormat::jpeg;
    }
    if (startsWith(data, 0, "RIFF") && startsWith(data, 8, "WEBP")) {
        return PictureFormat::webp;
    }
    if (startsWith(data, 0, "BM") && data.size() >= 26) {
        return PictureFormat::bmp;
    }
    if (startsWith(data, 0, std::string("II*\0", 4)) ||
        startsWith(data, 0, std::string("MM\0*", 4))) {
        return PictureFormat::tiff;
    }
    return std::nullopt;
}

PictureHeader readPictureHeader(const std::string& data) {
    const std::optional<PictureFormat> format = pictureFormatOf(data);
    if (!format) {
        throw std::runtime_error(
            "geen afbeelding van een bekend formaat (PNG, JPEG, WebP, BMP, "
            "TIFF)");
    }
    PictureHeader header{*format};
    switch (*format) {
        case PictureFormat::png:
            header = pngHeader(data);
            break;
        case PictureFormat::jpeg:
            header = jpegFrame(data).header;
            break;
        case PictureFormat::webp:
            header = webpHeader(data);
            break;
        case PictureFormat::bmp:
            header = bmpHeader(data);
            break;
        case PictureFormat::tiff:
            header = tiffHeader(data);
            break;
    }
    if (header.width == 0 || header.height == 0) {
        throw damaged("de kop geeft geen formaat");
    }
    return header;
}

bool isCutShortJpeg(const std::string& data) {
    return data.find("\xFF\xD9", jpegFrame(data).scanAt) == std::string::npos;
}

}  // namespace vakkoor
