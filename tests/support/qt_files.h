// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing whole files in the window's and the booklet's tests.
#ifndef VAKKOOR_TESTS_QT_FILES_H
#define VAKKOOR_TESTS_QT_FILES_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace vakkoor::testing {

// The bytes of a file; empty when it cannot be read.
inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes to a file, or stops the test program.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

}  // namespace vakkoor::testing

#endif
