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
                     QStringLiteral("/../share/vakkoor/help"));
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
    if (solveState == ssFresh) {
        solutionCount = 0;
    }
    solveState = solve(solveState);
    if (solveState == ssNone) {
        setMessage(QStringLiteral("geen oplossing"));
    } else if (solveState == ssFound) {
        ++solutionCount;
        setMessage(QStringLiteral("oplossing  ") + QString::number(solutionCount));
    }
    paintBoard();
}

void TForm1::recalcbuttonClick() {
    if (analyseBusy([this] { recalcbuttonClick(); })) {
        return;
    }
    makeOptions();
    paintBoard();
}

void TForm1::orgBtnClick() {
    if (analyseBusy([this] { orgBtnClick(); })) {
        return;
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        TCell& cell = cellAtNr(nr);
        if (cell.kind == ckPlayer || cell.kind == ckFree) {
            cell.kind = ckFree;
            cell.digit = 0;
        }
    }
    makeOptions();
    paintBoard();
    solveState = ssFresh;
    setMessage(QString());
}

void TForm1::userBtnClick() {
    if (analyseBusy([this] { userBtnClick(); })) {
        return;
    }
    for (std::uint8_t nr = 1; nr <= 81; ++nr) {
        TCell& cell = cellAtNr(nr);
        if (cell.kind == ckFree) {
            cell.digit = 0;
        }
    }
    paintBoard();
    solveState = ssFresh;
    setMessage(QString());
}

void TForm1::clearBtnClick() {
    if (analyseBusy([this] { clearBtnClick(); })) {
        return;
    }
    clearBoard();
    paintBoard();
    selectCell(0);
    if (mode == modeNew || mode == modePlay) {
        selectCell(1);
    }
    solveState = ssFresh;
    setMessage(QString());
    setWindowTitle(QStringLiteral("Vakkoor : "));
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
