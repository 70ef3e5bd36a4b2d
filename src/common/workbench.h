#pragma once

#include <functional>
#include <string>
#include <vector>

class ChartModel;
class GridStore;
class ReportSink;

// One open worksheet as the analyses see it.
struct WorksheetRef {
    int number = 0;           // its Tag: the worksheet number
    GridStore* grid = nullptr;
};

// The chart window kinds an analysis can open. Spectral density shares the
// autocorrelation kind's list, trend in amplitude the amplitude kind's.
enum class GraphKind {
    Regression,
    AutoCorrelation,
    SpectralDensity,
    CrossCorrelation,
    PartialAutoCorrelation,
    AutoCorrelationTest,
    PartialAutoCorrelationTest,
    PlotGraph,
    Amplitude,
    TrendInAmplitude,
};

// What an analysis run may touch of the program: the worksheets it reads,
// the Results Sheet it reports to, the output worksheets and chart windows it
// makes. The Qt layer implements it over the real windows; tests use a fake.
class Workbench {
public:
    virtual ~Workbench() = default;
    // The open worksheets in the order they were made (the walk of the list).
    virtual std::vector<WorksheetRef> worksheets() = 0;
    // The keys of their variables, as the pickers' Available lists show them.
    virtual std::vector<std::string> variableKeys() = 0;
    virtual ReportSink& results() = 0;
    virtual void bringResultsToFront() = 0;
    // The New WorkSheet operation, the new sheet minimised; it is the Tail.
    virtual WorksheetRef newOutputWorksheet() = 0;
    // Opens, numbers, registers and shows a chart window of the kind.
    virtual ChartModel& openChart(GraphKind kind) = 0;
    // Brings the chart window last opened by this run to the front.
    virtual void bringChartToFront() = 0;
};

// What an analysis's OK run works with besides its input struct: the program
// it reads and writes, and the dialog's close, which each analysis calls at
// its own point of the order.
struct AnalysisRun {
    Workbench& bench;
    std::function<void()> closeDialog = [] {};
};
