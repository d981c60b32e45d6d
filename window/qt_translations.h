// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the window's language: the file dialogs, the message boxes and the
// command-line parser speak Dutch.
#ifndef VAKKOOR_WINDOW_QT_TRANSLATIONS_H
#define VAKKOOR_WINDOW_QT_TRANSLATIONS_H

#include <QCoreApplication>

namespace vakkoor {

// Installs Qt's Dutch translations from where Qt keeps them and makes Dutch the default locale;
// false, with Qt's English left in place, when the translations are not installed.
bool useDutchQtTexts(QCoreApplication& application);

}  // namespace vakkoor

#endif
