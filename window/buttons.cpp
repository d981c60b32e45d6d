// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons, the options switch, help and the logo.
#include <QCoreApplication>
#include <QDir>

#include "Unit1.h"
#include "analysis.h"
#include "game_unit.h"

namespace vakkoor {

namespace {

// An address set at build time, or else the installed page of ours beside the program.
QUrl addressOrPage(const char* configured, const char* page) {
    const QString address = QString::fromUtf8(configured);
    if (!address.isEmpty()) {
        return QUrl(address);
    }
    const QDir pages(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/" VAKKOOR_DATA_FROM_BINDIR "/help"));
    return QUrl::fromLocalFile(QDir::cleanPath(pages.absoluteFilePath(QString::fromUtf8(page))));
}

}  // namespace

QUrl helpAddress() {
    return addressOrPage(VAKKOOR_HELP_URL, "index.html");
}
QUrl homeAddress() {
    return addressOrPage(VAKKOOR_HOME_URL, "over.html");
}

void TForm1::solveBtnClick() {
    if (mode != modePlay) {
        setMessage(QStringLiteral("niet in PLAY mode"));
        return;
    }
    if (analyseBusy([this] { solveBtnClick(); })) {
        return;
    }
    const std::uint8_t found = recordStep(solveNext);
    if (found == ssNone) {
        setMessage(QStringLiteral("geen oplossing"));
    } else if (found == ssFound) {
        setMessage(QStringLiteral("oplossing  ") + QString::number(solutionCount));
    }
    paintBoard();
}

void TForm1::recalcbuttonClick() {
    if (analyseBusy([this] { recalcbuttonClick(); })) {
        return;
    }
    recordStep([] { makeOptions(); });
    paintBoard();
}

void TForm1::orgBtnClick() {
    if (analyseBusy([this] { orgBtnClick(); })) {
        return;
    }
    recordStep(keepGivens);
    paintBoard();
    setMessage(QString());
}

void TForm1::userBtnClick() {
    if (analyseBusy([this] { userBtnClick(); })) {
        return;
    }
    recordStep(keepGivensAndPlayer);
    paintBoard();
    setMessage(QString());
}

void TForm1::clearBtnClick() {
    if (analyseBusy([this] { clearBtnClick(); })) {
        return;
    }
    recordStep([this] {
        clearBoard();
        setWindowTitle(QStringLiteral("Vakkoor : "));
    });
    paintBoard();
    selectCell(0);
    if (mode == modeNew || mode == modePlay) {
        selectCell(1);
    }
    setMessage(QString());
}

void TForm1::optionboxClick() {
    setFocus();
    if (mode != modeAnalyse) {
        paintBoard();
        return;
    }
    optionbox->setChecked(true);
}

void TForm1::helpBtnClick() {
    setFocus();
    if (analyseBusy([this] { helpBtnClick(); })) {
        return;
    }
    desktop.openUrl(helpAddress());
}

void TForm1::morvelClick() {
    desktop.openUrl(homeAddress());
}

}  // namespace vakkoor
