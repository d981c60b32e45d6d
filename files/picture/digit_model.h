// SPDX-License-Identifier: GPL-3.0-or-later
// The trained digit classifier, made at build time and built into the program.
#ifndef VAKKOOR_FILES_PICTURE_DIGIT_MODEL_H
#define VAKKOOR_FILES_PICTURE_DIGIT_MODEL_H

namespace vakkoor {

// The classifier as OpenCV's own stored form (YAML text).
const char* digitModelText();

}  // namespace vakkoor

#endif
