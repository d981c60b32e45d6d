// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons, the options switch, help and the logo: the addresses that the last two
// open.
#ifndef VAKKOOR_WINDOW_BUTTONS_H
#define VAKKOOR_WINDOW_BUTTONS_H

#include <QUrl>

namespace vakkoor {

QUrl helpAddress();
QUrl homeAddress();

}  // namespace vakkoor

#endif
