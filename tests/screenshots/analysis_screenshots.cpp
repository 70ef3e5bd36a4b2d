#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/moments_dialog.h"
#include "app/gui/main_frame.h"
#include "common/gui/analysis_dialog.h"
#include "screenshots.h"
#include "app/gui/shell.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
// Two worksheets of named columns, the second one's after the first one's.
void openTwoWorksheets()
{
    WorksheetWindow* first = newWorksheet();
    first->grid().setCell(1, 1, "Price");
    first->grid().setCell(2, 1, "Demand");
    first->grid().setCell(4, 1, "Inventory level");
    WorksheetWindow* second = newWorksheet();
    second->grid().setCell(2, 1, "y");
    second->grid().setCell(2, 2, "1");
    second->grid().setCell(2, 3, "2");
    second->grid().setCell(2, 4, "4");
}

// Selects the Available rows and presses ">>".
void moveRows(AnalysisDialog* dialog, std::initializer_list<int> rows)
{
    for (int row : rows)
        dialog->availableList()->item(row)->setSelected(true);
    dialog->findChild<QPushButton*>("Button1")->click();
}
}  // namespace

static const ScreenshotRender momentsDialog("moments_dialog", [](MainFrame&) -> QWidget* {
    WorksheetWindow* sheet = newWorksheet();
    sheet->grid().setCell(1, 1, "Price");
    sheet->grid().setCell(2, 1, "Demand");
    AnalysisDialog* dialog = openAnalysisDialog("Moments1Click");
    QApplication::processEvents();
    return dialog;
});

// The picker after a move: entries of two worksheets, one moved to Selected,
// another still selected in Available, all four boxes checked.
static const ScreenshotRender momentsPicker("moments_picker", [](MainFrame&) -> QWidget* {
    openTwoWorksheets();
    auto* dialog = static_cast<MomentsDialog*>(openAnalysisDialog("Moments1Click"));
    moveRows(dialog, {3});
    dialog->availableList()->item(1)->setSelected(true);
    dialog->momentBox(3)->setChecked(true);
    dialog->momentBox(4)->setChecked(true);
    QApplication::processEvents();
    return dialog;
});

// A two-variable picker: its Selected list holds two entries.
static const ScreenshotRender twoVariablePicker("two_variable_picker", [](MainFrame&) -> QWidget* {
    openTwoWorksheets();
    AnalysisDialog* dialog = openAnalysisDialog("DiscrepencyCoefficient1Click");
    moveRows(dialog, {3, 0});
    QApplication::processEvents();
    return dialog;
});

// The frame after Moments of 1, 2, 4 with all four boxes.
static const ScreenshotRender momentsReport("moments_report", [](MainFrame& frame) -> QWidget* {
    openTwoWorksheets();
    auto* dialog = static_cast<MomentsDialog*>(openAnalysisDialog("Moments1Click"));
    moveRows(dialog, {3});
    dialog->momentBox(3)->setChecked(true);
    dialog->momentBox(4)->setChecked(true);
    dialog->okButton()->click();
    QApplication::processEvents();
    return &frame;
});

// The one-variable picker: with its entry selected, ">>" and Available are disabled.
static const ScreenshotRender spectralDensityDialog("spectral_density_dialog", [](MainFrame&) -> QWidget* {
    openTwoWorksheets();
    AnalysisDialog* dialog = openAnalysisDialog("SpectralDensityFunction1Click");
    moveRows(dialog, {1, 2});
    QApplication::processEvents();
    return dialog;
});
