#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/gui/main_frame.h"

static bool displayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int main(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "quorvel: no display found (set DISPLAY, or run under xvfb-run)\n");
        return 1;
    }
    QApplication app(argc, argv);
    return runQuorvel(app);
}
