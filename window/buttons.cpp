// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "command_guard.h"
#include "form.h"
#include "modes.h"
#include "painting.h"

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

// A page in the desktop's program for web pages; where none opens it, the message line says so
// and where the page is, so that it can be opened by hand.
void openPage(TForm1& form, const QUrl& address, const QString& title) {
    if (!form.desktop.openUrl(address)) {
        form.setMessage(unopenedPageMessage(*form.msglabel, title, address));
    }
}

}  // namespace

QString unopenedPageMessage(const QLabel& line, const QString& title, const QUrl& address) {
    QString lead = QStringLiteral("%1: geen webbrowser; open zelf ").arg(title);
    QString where = address.toString();
    if (address.isLocalFile()) {
        const QFileInfo page(address.toLocalFile());
        lead += page.fileName() + QStringLiteral(" in ");
        where = QDir::toNativeSeparators(page.path());
    }
    const QFontMetrics metrics(line.font());
    const int room = line.contentsRect().width() - metrics.horizontalAdvance(lead);
    return lead + metrics.elidedText(where, Qt::ElideMiddle, std::max(room, 0));
}

QUrl helpAddress() {
    return addressOrPage(VAKKOOR_HELP_URL, "index.html");
}
QUrl homeAddress() {
    return addressOrPage(VAKKOOR_HOME_URL, "over.html");
}

void TForm1::solveBtnClick() {
    if (mode != Mode::modePlay) {
        setMessage(QStringLiteral("niet in PLAY mode"));
        return;
    }
    if (commandGuard->refusesDuringStep()) {
        return;
    }
    const SolveState found = game.solveNext();
    if (found == SolveState::ssNone) {
        setMessage(QStringLiteral("geen oplossing"));
    } else if (found == SolveState::ssFound) {
        setMessage(QStringLiteral("oplossing  ") + QString::number(game.solutionCount()));
    }
    boardChanged();
}

void TForm1::recalcbuttonClick() {
    if (commandGuard->refusesDuringStep()) {
        return;
    }
    game.resetOptions();
    boardChanged();
}

void TForm1::orgBtnClick() {
    if (commandGuard->refusesDuringStep()) {
        return;
    }
    game.original();
    boardChanged();
    setMessage(QString());
}

void TForm1::userBtnClick() {
    if (commandGuard->refusesDuringStep()) {
        return;
    }
    game.playerOriginal();
    boardChanged();
    setMessage(QString());
}

void TForm1::clearBtnClick() {
    if (commandGuard->refusesDuringStep()) {
        return;
    }
    selectCell(*this, 0);
    // The option under the pointer went with the board: a click places nothing until it moves.
    hoverCell = 0;
    hoverOption = 0;
    game.wipe("Vakkoor : ");
    boardChanged();
    if (handEdited(mode)) {
        selectCell(*this, 1);
    }
    setMessage(QString());
}

void TForm1::optionboxClick() {
    setFocus();
    if (mode != Mode::modeAnalyse) {
        paintBoard(*this);
        return;
    }
    optionbox->setChecked(true);
}

void TForm1::helpBtnClick() {
    setFocus();
    if (commandGuard->refusesDuringStep()) {
        return;
    }
    openPage(*this, helpAddress(), QStringLiteral("help"));
}

void TForm1::morvelClick() {
    openPage(*this, homeAddress(), QStringLiteral("over Vakkoor"));
}

}  // namespace vakkoor
