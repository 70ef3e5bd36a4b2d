/*
 * Collects the registered renders and saves each as a PNG. Static ScreenshotRender objects fill
 * the list before main starts; main then gives each render a new frame, grabs the returned widget
 * and counts failures.
 */
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <string>
#include <vector>

#include "app/gui/main_frame.h"
#include "common/message_boxes.h"
#include "screenshots.h"

namespace {
struct Registered {
    std::string name;
    ScreenshotRender::Arrange arrange;
};

// A function-local static is built on first use, so constructors in other source files can
// register whatever order static initialization takes.
std::vector<Registered>& renders()
{
    static std::vector<Registered> all;
    return all;
}
}  // namespace

ScreenshotRender::ScreenshotRender(const char* name, Arrange arrange) { renders().push_back({name, std::move(arrange)}); }

// Renders every registered picture; run it under xvfb-run.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ScopedRecordingBoxes boxes;  // a render never waits for a question
    const QString dir = QUORVEL_SCREENSHOT_DIR;
    QDir().mkpath(dir);
    int failures = 0;
    for (const Registered& render : renders()) {
        MainFrame frame;
        frame.setWindowState(Qt::WindowNoState);
        frame.resize(1200, 760);
        frame.show();
        QApplication::processEvents();
        QWidget* shown = render.arrange(frame);
        // Several passes, as handling one event can post others.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QString file = dir + "/" + QString::fromStdString(render.name) + ".png";
        if (!shown || !shown->grab().save(file)) {
            std::fprintf(stderr, "screenshot %s failed\n", render.name.c_str());
            ++failures;
            // A failure does not stop the remaining renders; it only turns the exit code to 1.
            continue;
        }
        std::printf("%s\n", file.toLocal8Bit().constData());
    }
    return failures ? 1 : 0;
}
