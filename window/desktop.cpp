// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStandardPaths>

namespace vakkoor {

bool QtDesktop::execute(QWidget* parent, TFileDialog& dialog, const QString& startFolder,
                        const QString& offeredName) {
    QFileDialog chooser(parent, dialog.title);
    chooser.setNameFilter(dialog.filter);
    chooser.setFileMode(QFileDialog::AnyFile);
    if (dialog.forSaving) {
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        chooser.setDefaultSuffix(dialog.defaultSuffix);
        // A typed name without an extension gets that of the filter chosen: "*.txt", "*sdk".
        QObject::connect(
            &chooser, &QFileDialog::filterSelected, &chooser, [&chooser](const QString& filter) {
                QString pattern = filter.section(QLatin1Char('('), 1)
                                      .section(QLatin1Char(')'), 0, 0)
                                      .section(QLatin1Char(' '), 0, 0);
                chooser.setDefaultSuffix(pattern.remove(QLatin1Char('*')).remove(QLatin1Char('.')));
            });
    }
    chooser.setDirectory(startFolder);
    if (!offeredName.isEmpty()) {
        chooser.selectFile(offeredName);
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return false;
    }
    dialog.fileName = chooser.selectedFiles().constFirst();
    return true;
}

void QtDesktop::showError(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

int QtDesktop::ask(QWidget* parent, const QString& title, const QString& question,
                   const QStringList& choices) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices) {
        buttons.append(box.addButton(choice, QMessageBox::ActionRole));
    }
    // Qt's own cancel button, in the user's language, also answers the escape key.
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

bool QtDesktop::openUrl(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

bool QtDesktop::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString QtDesktop::dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::chrono::milliseconds QtDesktop::monotonicTime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace vakkoor
