/*
 * Takes the plot graph from worksheet data through its dialog to the chart, the inspection popup
 * and the Results Sheet, with pictures along the way. The helpers build on one another: fillRuns
 * supplies the data, plotBothRuns plots it, plotAndInspect adds the inspection commands and
 * showPopup opens the menu over the chart. Each render starts again from fillRuns, so none relies
 * on another having run.
 */
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "analyses/gui/analysis_commands.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "screenshots.h"
#include "graphs/gui/chart_widget.h"
#include "graphs/gui/graph_window.h"
#include "graphs/gui/inspection_popup.h"
#include "results/gui/results_sheet.h"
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
    // Row 1 holds the names, so value i goes to row i + 2 and the ten values fill rows 2 to 11.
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

namespace {
// Both runs plotted over ten rows through the dialog.
GraphWindow* plotBothRuns()
{
    fillRuns();
    AnalysisDialog* dialog = openAnalysisDialog("PlotGraph1Click");
    dialog->findChild<QListWidget*>("ListBox1")->selectAll();
    dialog->findChild<QPushButton*>("Button1")->click();
    // Ten matches the number of value rows fillRuns writes.
    dialog->findChild<QLineEdit*>("Edit2")->setText("10");
    dialog->findChild<QPushButton*>("Button3")->click();
    QApplication::processEvents();
    // Takes the last graph window among the frame's children; back() needs a list that is not
    // empty, so the plot must have opened its window by now.
    return mainFrame().findChildren<GraphWindow*>().back();
}
}  // namespace

static const ScreenshotRender plotGraphWindow("plot_graph_window", [](MainFrame& frame) -> QWidget* {
    plotBothRuns();
    return &frame;
});

namespace {
// Both runs plotted; with `inspect`, markers on points 0 and 3 of the model
// run through the chart's menu event, then Maxima and Inflection Points.
GraphWindow* plotAndInspect(bool inspect)
{
    GraphWindow* window = plotBothRuns();
    if (!inspect)
        return window;
    const InspectionPopup* popup = window->inspection();
    const std::pair<InspectionItem, int> commands[] = {{InspectionItem::Marker1, 0},
                                                       {InspectionItem::Marker2, 3},
                                                       {InspectionItem::Maxima, 1},
                                                       {InspectionItem::InflectionPoints, 1}};
    // Emitting the chart's own signal stands in for a menu click, so no popup has to be open. The
    // commands go out in table order, markers first.
    for (const auto& [item, point] : commands)
        emit window->chart()->menuChosen(popup->commandId(item), 0, point);
    return window;
}
}  // namespace

// Returns the popup itself, so the picture holds the menu without the frame. The inspection
// commands run before it opens.
static QWidget* showPopup(bool inspect)
{
    GraphWindow* window = plotAndInspect(inspect);
    InspectionPopup* popup = window->inspection();
    popup->popup(window->chart()->mapToGlobal(QPoint(120, 120)));
    return popup;
}

static const ScreenshotRender freshMenu("plot_graph_inspection_popup_fresh",
                                        [](MainFrame&) -> QWidget* { return showPopup(false); });
static const ScreenshotRender inspectionMenu("plot_graph_inspection_popup",
                                             [](MainFrame&) -> QWidget* { return showPopup(true); });

static const ScreenshotRender inspectionResults("plot_graph_inspection_results", [](MainFrame& frame) -> QWidget* {
    plotAndInspect(true);
    frame.activateChild(&resultsSheet());
    return &frame;
});
