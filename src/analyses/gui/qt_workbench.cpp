/*
 * Connects the analyses to the program's windows through the Workbench calls. Worksheets go out as
 * a tag and a grid address, while charts are opened as windows, of which the latest is remembered
 * for bringChartToFront.
 */
#include "analyses/gui/qt_workbench.h"

#include <QMdiSubWindow>

#include "app/gui/shell.h"
#include "graphs/gui/graph_openers.h"
#include "results/gui/results_sheet.h"
#include "worksheet/variable_picker.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
WorksheetRef refOf(WorksheetWindow* sheet) { return {static_cast<int>(sheet->tag()), &sheet->grid()}; }
}  // namespace

std::vector<WorksheetRef> QtWorkbench::worksheets()
{
    std::vector<WorksheetRef> refs;
    for (WorksheetWindow* sheet : openWorksheets())
        refs.push_back(refOf(sheet));
    return refs;
}

std::vector<std::string> QtWorkbench::variableKeys() { return availableKeys(*this); }

ReportSink& QtWorkbench::results() { return resultsSheet(); }

void QtWorkbench::bringResultsToFront() { resultsSheet().bringToFront(); }

WorksheetRef QtWorkbench::newOutputWorksheet()
{
    WorksheetWindow* sheet = newWorksheet();
    if (QMdiSubWindow* frame = sheet->subWindow())
        frame->showMinimized();
    return refOf(sheet);
}

ChartModel& QtWorkbench::openChart(GraphKind kind)
{
    GraphWindow* window = openGraphWindow(kind);
    lastChart_ = window;
    return graphChart(*window);
}

void QtWorkbench::bringChartToFront()
{
    // The QPointer turns null once the window is destroyed, and the call then does nothing.
    if (lastChart_)
        showGraphWindow(*lastChart_);
}

QtWorkbench& programWorkbench()
{
    // Built on the first call and shared by later ones, so lastChart_ is common to them.
    static QtWorkbench bench;
    return bench;
}
