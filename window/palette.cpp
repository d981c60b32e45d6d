// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

namespace vakkoor {

QPalette lightPalette() {
    return QPalette(clBtnFace);
}

}  // namespace vakkoor
