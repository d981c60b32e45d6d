// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons, the options switch, help and the logo: the addresses that the last two
// open, and what the message line says when no program opens them.
#ifndef VAKKOOR_WINDOW_BUTTONS_H
#define VAKKOOR_WINDOW_BUTTONS_H

#include <QString>
#include <QUrl>

class QLabel;

namespace vakkoor {

QUrl helpAddress();
QUrl homeAddress();

// What line says when no program opened the page titled title at address: where it is, in a
// form that fits the line. A page's file name stays whole; its folder, or an address on the web,
// is shortened in its middle when the line is too short for it.
QString unopenedPageMessage(const QLabel& line, const QString& title, const QUrl& address);

}  // namespace vakkoor

#endif
