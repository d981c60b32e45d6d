// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the one window, with an optional puzzle file named on the command line or the game
// of the last session resumed.
#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "qt_translations.h"

namespace {

const QString resumeOption = QStringLiteral("hervat");

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return true;
        }
    }
    return false;
}

// The command line the window reads: the program's name and the puzzle file, if one is named,
// and whether the last game is resumed. --help and --version answer here, and wrong arguments end
// the program with status 1.
std::vector<std::string> windowArguments(const QCoreApplication& application, int argc,
                                         char* argv[], bool& resume) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sudoku's intypen, spelen, oplossen en stap voor stap analyseren.\n"
                       "Handleiding: ") +
        vakkoor::helpAddress().toString());
    parser.addPositionalArgument(QStringLiteral("puzzel"),
                                 QStringLiteral("puzzelbestand (.sdk, 162 bytes) om mee te "
                                                "beginnen"),
                                 QStringLiteral("[puzzel]"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({resumeOption, QStringLiteral("begint met het spel van de vorige keer")});
    QString error;
    if (!parser.parse(application.arguments())) {
        error = parser.errorText();
    } else if (parser.positionalArguments().size() > 1) {
        error = QStringLiteral("te veel argumenten: er is plaats voor een puzzelbestand");
    } else if (parser.isSet(resumeOption) && !parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("--hervat gaat niet samen met een puzzelbestand");
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "vakkoor: %s\n\n%s", qPrintable(error), qPrintable(parser.helpText()));
        std::exit(EXIT_FAILURE);
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp();
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
    resume = parser.isSet(resumeOption);
    std::vector<std::string> args{argv[0]};
    if (!parser.positionalArguments().isEmpty()) {
        // The name exactly as given, also when it is not valid in the locale's encoding.
        const QString puzzle = parser.positionalArguments().constFirst();
        for (int i = argc - 1; i > 0; --i) {
            if (QString::fromLocal8Bit(argv[i]) == puzzle) {
                args.emplace_back(argv[i]);
                break;
            }
        }
    }
    return args;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("vakkoor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VAKKOOR_VERSION));
    // Without a display --help and --version still answer.
    const bool withDisplay = displayAvailable();
    std::unique_ptr<QCoreApplication> application;
    if (withDisplay) {
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    vakkoor::useDutchQtTexts(*application);
    bool resume = false;
    const std::vector<std::string> args = windowArguments(*application, argc, argv, resume);
    if (!withDisplay) {
        std::fprintf(stderr,
                     "vakkoor: geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn leeg); "
                     "start zonder scherm met: xvfb-run -a %s [puzzel.sdk]\n",
                     argv[0]);
        return EXIT_FAILURE;
    }
    vakkoor::QtDesktop desktop;
    vakkoor::TForm1 form(desktop, args);
    if (resume) {
        vakkoor::resumePreviousGame(form);
    }
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    return application->exec();
}
