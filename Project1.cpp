// The program: the one window, with an optional puzzle file named on the command line.
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Unit1.h"

namespace {

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "vakkoor: geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn leeg); "
                     "start zonder scherm met: xvfb-run -a %s [puzzel.sdk]\n",
                     argv[0]);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    const std::vector<std::string> args(argv, argv + argc);
    vakkoor::QtDesktop desktop;
    vakkoor::TForm1 form(desktop, args);
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    return application.exec();
}
