// Opening the 105 MB worksheet file through the Open dialog: the time from
// OK until the worksheet window is drawn (limit 0.3 s), best of 5.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "simulation_file.h"
#include "worksheet/gui/open_dialog.h"
#include "worksheet/gui/worksheet_window.h"

// Opens the same generated file five times in one main window and keeps the fastest time from the
// OK click to the drawn sheet. Each round presses the toolbar button, enters the path in the
// newest dialog, confirms, and closes the sheet again before the next. The limit is printed but
// does not affect the exit code.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const std::string path = "/tmp/quorvel_bench_open.txt";
    writeSimulationFile(path);
    MainFrame frame;
    frame.resize(1024, 768);
    frame.show();
    QApplication::processEvents();

    double best = 1e9;
    std::size_t rows = 0;
    for (int run = 0; run < 5; ++run) {
        frame.speedButton("SpeedButton10")->click();
        OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
        open->findChild<QLineEdit*>("Edit1")->setText(QString::fromStdString(path));
        // Started after the path is entered, so creating the dialog is not counted.
        auto start = std::chrono::steady_clock::now();
        open->findChild<QPushButton*>("Button3")->click();
        WorksheetWindow* sheet = activeWorksheet();
        // Pending events are handled before the grab, so their cost counts as part of opening.
        QApplication::processEvents();
        sheet->grab(); // draws the window now
        rows = sheet->grid().rowCount();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        sheet->parentWidget()->close();
        QApplication::processEvents();
    }
    std::printf("open the 1,000,000 x 10 worksheet (%zu grid rows), OK to drawn: %.3f s (limit 0.3 s, best of 5)\n",
                rows, best);
    std::filesystem::remove(path);
    return 0;
}
