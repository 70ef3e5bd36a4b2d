#pragma once

#include "common/workbench.h"

class GraphWindow;

// The Workbench of the running program: the worksheet list, the Results
// Sheet, the New WorkSheet operation and the graph window openers.
class QtWorkbench : public Workbench {
public:
    std::vector<WorksheetRef> worksheets() override;
    ReportSink& results() override;
    void bringResultsToFront() override;
    WorksheetRef newOutputWorksheet() override;
    ChartModel& openChart(GraphKind kind) override;
    void bringChartToFront() override;

private:
    // Opened by the running command, so it is still open when the command
    // brings it to the front.
    GraphWindow* lastChart_ = nullptr;
};

// The one instance the dialogs of the program work on.
QtWorkbench& programWorkbench();
