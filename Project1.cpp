// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the one window, with an optional puzzle file named on the command line or the game
// of the last session resumed; or, without a window, a booklet of puzzles.
#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "booklet.h"
#include "exit_codes.h"
#include "program_options.h"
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

// True when the options name --boekje, which needs no display; read before the application
// exists, since that is made for the display or without one. Every option with a value belongs
// to the booklet, so "--boekje" is never another option's value in a command line for the window.
bool bookletAsked(int argc, char* argv[]) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--boekje") == 0 || std::strncmp(argv[i], "--boekje=", 9) == 0) {
            return true;
        }
    }
    return false;
}

void setUpParser(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Sudoku's intypen, spelen, oplossen en stap voor stap analyseren.\n"
                       "Handleiding: ") +
        vakkoor::helpAddress().toString());
    parser.addPositionalArgument(QStringLiteral("puzzel"),
                                 QStringLiteral("puzzelbestand (.sdk, 162 bytes), tekst of "
                                                "afbeelding om mee te beginnen"),
                                 QStringLiteral("[puzzel]"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({resumeOption, QStringLiteral("begint met het spel van de vorige keer")});
    vakkoor::addBookletOptions(parser);
}

// Wrong arguments end the program with status 1, the reason and the usage.
[[noreturn]] void refuse(const QCommandLineParser& parser, const QString& reason) {
    std::fprintf(stderr, "vakkoor: %s\n\n%s", qPrintable(reason), qPrintable(parser.helpText()));
    std::exit(vakkoor::exitUsage);
}

// Parses the command line; --help and --version answer here.
void parseArguments(QCommandLineParser& parser, const QCoreApplication& application) {
    if (!parser.parse(application.arguments())) {
        refuse(parser, parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp();
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
    const bool booklet = vakkoor::asksForBooklet(parser);
    const QString onlyInBooklet = vakkoor::bookletOnlyOptionSet(parser);
    if (parser.positionalArguments().size() > 1) {
        refuse(parser, QStringLiteral("te veel argumenten: er is plaats voor een puzzelbestand"));
    } else if (!booklet && !onlyInBooklet.isEmpty()) {
        refuse(parser, onlyInBooklet + QStringLiteral(" hoort bij --boekje"));
    } else if (booklet && !parser.positionalArguments().isEmpty()) {
        refuse(parser, QStringLiteral("--boekje neemt geen puzzelbestand; --each BESTAND wel"));
    } else if (parser.isSet(resumeOption) && (booklet || !parser.positionalArguments().isEmpty())) {
        refuse(parser,
               QStringLiteral("--hervat gaat niet samen met een puzzelbestand of --boekje"));
    }
}

// The command line the window reads: the program's name and the puzzle file, if one is named.
std::vector<std::string> windowArguments(const QCommandLineParser& parser, int argc, char* argv[]) {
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

int runBooklet(const QCommandLineParser& parser) {
    vakkoor::BookletRequest request;
    try {
        request = vakkoor::bookletRequest(parser);
    } catch (const vakkoor::UsageError& error) {
        refuse(parser, QString::fromStdString(error.reason));
    }
    return vakkoor::makeBooklet(request);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("vakkoor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VAKKOOR_VERSION));
    // Ties the window to its desktop entry, for the dock's icon and pinning.
    QGuiApplication::setDesktopFileName(QStringLiteral(VAKKOOR_APP_ID));
    // A booklet is drawn off screen, so it needs no display; without one --help and --version
    // still answer.
    const bool booklet = bookletAsked(argc, argv);
    if (booklet) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const bool withDisplay = displayAvailable();
    std::unique_ptr<QCoreApplication> application;
    if (booklet) {
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else if (withDisplay) {
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    vakkoor::useDutchQtTexts(*application);
    QCommandLineParser parser;
    setUpParser(parser);
    parseArguments(parser, *application);
    if (vakkoor::asksForBooklet(parser)) {
        return runBooklet(parser);
    }
    if (!withDisplay) {
        std::fprintf(stderr,
                     "vakkoor: geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn leeg); "
                     "start zonder scherm met: xvfb-run -a %s [puzzel.sdk]\n",
                     argv[0]);
        return EXIT_FAILURE;
    }
    vakkoor::QtDesktop desktop;
    vakkoor::TForm1 form(desktop, windowArguments(parser, argc, argv));
    if (parser.isSet(resumeOption)) {
        vakkoor::resumePreviousGame(form);
    }
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    return application->exec();
}
