#include <QMdiSubWindow>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "results/gui/results_sheet.h"
#include "screenshots.h"
#include "worksheet/gui/worksheet_window.h"

static const ScreenshotRender startUp("frame_start", [](MainFrame& frame) -> QWidget* {
    resultsSheet().appendLine("Quorvel started");
    return &frame;
});

static const ScreenshotRender withWorksheet("frame_worksheet", [](MainFrame& frame) -> QWidget* {
    newWorksheet();
    frame.tileVertically();
    return &frame;
});
