#pragma once

#include <QPointer>

#include "common/workbench.h"
#include "graphs/gui/graph_window.h"

// The Workbench of the running program: the worksheet list, the Results
// Sheet, the New WorkSheet operation and the graph window openers.
class QtWorkbench : public Workbench {
public:
    std::vector<WorksheetRef> worksheets() override;
    std::vector<std::string> variableKeys() override;
    ReportSink& results() override;
    void bringResultsToFront() override;
    WorksheetRef newOutputWorksheet() override;
    ChartModel& openChart(GraphKind kind) override;
    void bringChartToFront() override;

private:
    QPointer<GraphWindow> lastChart_;
};

// The one instance the dialogs of the program work on.
QtWorkbench& programWorkbench();
