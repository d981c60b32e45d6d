// SPDX-License-Identifier: GPL-3.0-or-later
// A face of the fonts that Debian ships, for the programs that draw digits to train and to test
// the picture reading on; a missing font stops the program, since its results would differ.
#ifndef VAKKOOR_FILES_PICTURE_TRAINING_INSTALLED_FACE_H
#define VAKKOOR_FILES_PICTURE_TRAINING_INSTALLED_FACE_H

#include <QFont>
#include <QFontInfo>
#include <cstdio>
#include <cstdlib>

namespace vakkoor {

// family in bold or regular; program names who stops when it is not installed.
inline QFont installedFace(const char* family, bool bold, const char* program) {
    QFont font(QString::fromLatin1(family));
    font.setBold(bold);
    // A family that two foundries ship is named with the foundry: "Nimbus Sans [urw]".
    if (!QFontInfo(font).family().startsWith(QString::fromLatin1(family))) {
        std::fprintf(stderr, "%s: font %s is missing (see scripts/setup.sh)\n", program, family);
        std::exit(1);
    }
    return font;
}

}  // namespace vakkoor

#endif
