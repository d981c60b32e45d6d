// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vakkoor {

bool useDutchQtTexts(QCoreApplication& application) {
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    QLocale::setDefault(dutch);
    auto* translator = new QTranslator(&application);
    if (!translator->load(dutch, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace vakkoor
