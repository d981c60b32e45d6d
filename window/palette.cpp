#include "palette.h"

namespace vakkoor {

QPalette lightPalette() {
    return QPalette(clBtnFace);
}

}  // namespace vakkoor
