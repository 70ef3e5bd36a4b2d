/*
 * Registers the main frame twice: as it starts up, and with one new worksheet.
 */
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "screenshots.h"

static const ScreenshotRender startUp("frame_start", [](MainFrame& frame) -> QWidget* { return &frame; });

static const ScreenshotRender withWorksheet("frame_worksheet", [](MainFrame& frame) -> QWidget* {
    newWorksheet();
    return &frame;
});
