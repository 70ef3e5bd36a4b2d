#include "analyses/gui/cross_correlation_dialog.h"

#include <functional>
#include <utility>

#include "analyses/cross_correlation.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"

namespace {

// The program's bench, except that the chart window the run opens takes the
// activation at once, as a new MDI child does: the dialog closes by its rule
// then, also when the run fails after that.
class ActivatingChartBench : public Workbench {
public:
    ActivatingChartBench(Workbench& bench, std::function<void()> chartOpened)
        : bench_(bench), chartOpened_(std::move(chartOpened))
    {
    }
    std::vector<WorksheetRef> worksheets() override { return bench_.worksheets(); }
    std::vector<std::string> variableKeys() override { return bench_.variableKeys(); }
    ReportSink& results() override { return bench_.results(); }
    void bringResultsToFront() override { bench_.bringResultsToFront(); }
    WorksheetRef newOutputWorksheet() override { return bench_.newOutputWorksheet(); }
    ChartModel& openChart(GraphKind kind) override
    {
        ChartModel& chart = bench_.openChart(kind);
        chartOpened_();
        return chart;
    }
    void bringChartToFront() override { bench_.bringChartToFront(); }

private:
    Workbench& bench_;
    std::function<void()> chartOpened_;
};

}  // namespace

CrossCorrelationDialog::CrossCorrelationDialog(Workbench& bench, QWidget* parent)
    : LagDialog(pickerVariant("TCrossCorrelation"), LagSign::Any, FromLagTab::Included, bench, parent)
{
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

void CrossCorrelationDialog::runAnalysis()
{
    // The frame's activation is this dialog's loss of it; the close does not
    // wait for the window system, so a later failure's box finds it closed.
    ActivatingChartBench bench(this->bench(), [this] {
        mainFrame().activateWindow();
        closeDialog();
    });
    runCrossCorrelation({bench}, {fromLagText(), toLagText(), selectedKeys()});
}
