// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the help page's pictures of the tip's three stages: the window offscreen, the first
// puzzle of the easy collection in play, the board and the message line after each Ctrl+H.
//
//     QT_QPA_PLATFORM=offscreen build/bin/tip_pictures data/help
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

#include "puzzles.h"
#include "window_fixture.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: tip_pictures MAP\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    vakkoor::testing::WindowTest w;
    w.load(vakkoor::testing::readCollection("norvig_easy50.txt").front());
    w.chooseMode(vakkoor::Mode::modePlay);
    // The board and the message line below it.
    const QRect shown(24, 64, 601, 645);
    for (const char* stage : {"tip-waar.png", "tip-wat.png", "tip-tonen.png"}) {
        QTest::keyClick(w.form.get(), Qt::Key_H, Qt::ControlModifier);
        const QString path = folder.filePath(QString::fromLatin1(stage));
        if (!w.form->grab(shown).save(path)) {
            std::fprintf(stderr, "tip_pictures: %s kon niet geschreven worden\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
