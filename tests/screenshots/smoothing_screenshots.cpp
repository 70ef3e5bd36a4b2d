/*
 * Shows the moving average, exponential smoothing and multistep dialogs with Hudson Bay series
 * already chosen, and the stepper that follows the multistep picker. Each render loads the data
 * file first, because the entries it then picks by exact text name that worksheet's columns.
 */
#include <QApplication>
#include <QPushButton>

#include "analyses/gui/analysis_commands.h"
#include "app/gui/main_frame.h"
#include "common/gui/analysis_dialog.h"
#include "screenshots.h"

static const ScreenshotRender movingAverageDialog("moving_average_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    AnalysisDialog* dialog = chooseEntries(openAnalysisDialog("MovingAverage1Click"), {"Lynx pelts (thousands).W1.B"});
    QApplication::processEvents();
    return dialog;
});

static const ScreenshotRender exponentialSmoothingDialog("exponential_smoothing_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    AnalysisDialog* dialog =
        chooseEntries(openAnalysisDialog("Exponentialsmoothing1Click"), {"Lynx pelts (thousands).W1.B"});
    QApplication::processEvents();
    return dialog;
});

// Picks two series where the smoothing dialogs above get one; lynx goes to Selected before hare,
// in the order of the keys.
static const ScreenshotRender multistepPicker("multistep_picker", [](MainFrame&) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    AnalysisDialog* dialog = chooseEntries(openAnalysisDialog("MultiStepValdationTest1Click"),
                                           {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"});
    QApplication::processEvents();
    return dialog;
});

// The stepper at the top right of the client area, after the picker's OK.
static const ScreenshotRender multistepStepper("multistep_stepper", [](MainFrame& frame) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    AnalysisDialog* picker = chooseEntries(openAnalysisDialog("MultiStepValdationTest1Click"),
                                           {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"});
    // Pressing OK ends the picker's part, so the frame is returned here instead of the dialog.
    picker->okButton()->click();
    QApplication::processEvents();
    return &frame;
});
