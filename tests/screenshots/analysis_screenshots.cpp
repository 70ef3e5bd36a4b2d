#include <QApplication>

#include "analyses/gui/analysis_commands.h"
#include "common/gui/analysis_dialog.h"
#include "screenshots.h"
#include "app/gui/shell.h"
#include "worksheet/gui/worksheet_window.h"

static const ScreenshotRender momentsDialog("moments_dialog", [](MainFrame&) -> QWidget* {
    WorksheetWindow* sheet = newWorksheet();
    sheet->grid().setCell(1, 1, "Price");
    sheet->grid().setCell(2, 1, "Demand");
    AnalysisDialog* dialog = openAnalysisDialog("Moments1Click");
    QApplication::processEvents();
    return dialog;
});
