#include <QApplication>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/gui/main_frame.h"

namespace {
bool set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// True when a unix socket at the path (abstract when it starts with '\0') takes a connection.
bool accepts(const std::string& path)
{
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t length = std::min(path.size(), sizeof(address.sun_path) - 1);
    std::memcpy(address.sun_path, path.data(), length);
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), socklen_t(offsetof(sockaddr_un, sun_path) + length)) == 0;
    ::close(fd);
    return connected;
}

// A local X display (":0", "unix:1.0") whose server is gone would make Qt
// abort with several lines; a remote one is left for Qt to try.
bool localX11ServerMissing(const std::string& display)
{
    std::string rest;
    if (display.rfind(':', 0) == 0)
        rest = display.substr(1);
    else if (display.rfind("unix:", 0) == 0)
        rest = display.substr(5);
    else
        return false;
    const std::string number = rest.substr(0, rest.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::string socket = "/tmp/.X11-unix/X" + number;
    return !accepts(socket) && !accepts(std::string(1, '\0') + socket);
}

bool displayAvailable()
{
    if (set("QT_QPA_PLATFORM") || set("WAYLAND_DISPLAY"))
        return true;
    return set("DISPLAY") && !localX11ServerMissing(std::getenv("DISPLAY"));
}
}  // namespace

int main(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "quorvel: no display found (set DISPLAY, or run under xvfb-run)\n");
        return 1;
    }
    QApplication app(argc, argv);
    return runQuorvel(app);
}
