#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "analyses/gui/analysis_commands.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "screenshots.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
// A model run and its real data, side by side in worksheet 1.
void fillRuns()
{
    WorksheetWindow* sheet = newWorksheet();
    const char* model[] = {"1", "3", "2", "4", "5", "4.5", "3", "2.5", "3.5", "4"};
    const char* real[] = {"1.2", "2.6", "2.4", "3.7", "5.2", "4.1", "3.2", "2.2", "3.1", "4.3"};
    sheet->grid().setCell(1, 1, "Model");
    sheet->grid().setCell(2, 1, "Real");
    for (std::size_t i = 0; i < 10; ++i) {
        sheet->grid().setCell(1, i + 2, model[i]);
        sheet->grid().setCell(2, i + 2, real[i]);
    }
    sheet->gridChanged();
}
}  // namespace

static const ScreenshotRender plotGraphDialog("plot_graph_dialog", [](MainFrame&) -> QWidget* {
    fillRuns();
    AnalysisDialog* dialog = openAnalysisDialog("PlotGraph1Click");
    QApplication::processEvents();
    return dialog;
});

static const ScreenshotRender plotGraphWindow("plot_graph_window", [](MainFrame& frame) -> QWidget* {
    fillRuns();
    AnalysisDialog* dialog = openAnalysisDialog("PlotGraph1Click");
    dialog->findChild<QListWidget*>("ListBox1")->selectAll();
    dialog->findChild<QPushButton*>("Button1")->click();
    dialog->findChild<QLineEdit*>("Edit2")->setText("10");
    dialog->findChild<QPushButton*>("Button3")->click();
    QApplication::processEvents();
    return &frame;
});
