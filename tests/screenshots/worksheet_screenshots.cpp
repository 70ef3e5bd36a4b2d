/*
 * Registers a worksheet read from a data file, the open dialog, and the save-as dialog for a new
 * worksheet.
 */
#include <QDir>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "screenshots.h"
#include "worksheet/gui/open_dialog.h"
#include "worksheet/gui/save_as_dialog.h"
#include "worksheet/gui/worksheet_window.h"
#include "worksheet/worksheet_file.h"

static const ScreenshotRender openedWorksheet("worksheet_opened", [](MainFrame& frame) -> QWidget* {
    const std::string path = QUORVEL_TEST_DATA "/sd_vensim_harmonic_oscillator.txt";
    auto input = WorksheetInput::open(path);
    newWorksheet()->readFile(*input, "sd_vensim_harmonic_oscillator.txt", path);
    return &frame;
});

static const ScreenshotRender openDialog("open_dialog", [](MainFrame&) -> QWidget* {
    // Set before the dialog is created. The current directory belongs to the whole process, so it
    // stays changed for the renders that follow.
    QDir::setCurrent(QUORVEL_TEST_DATA);
    return OpenWorksheetDialog::create();
});

static const ScreenshotRender saveAsDialog("save_as_dialog", [](MainFrame&) -> QWidget* {
    QDir::setCurrent(QUORVEL_TEST_DATA);
    return SaveAsDialog::create(newWorksheet());
});
