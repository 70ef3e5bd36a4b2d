// A linear trend fit of one variable of 1,000,000 data points through the
// real analysis: report lines, output sheet and the filled chart model.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "analyses/trend_regression.h"
#include "common/numbers.h"
#include "common/workbench.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_grid.h"

namespace {

class BenchWorkbench : public Workbench, public ReportSink {
public:
    std::vector<WorksheetRef> worksheets() override { return sheets; }
    ReportSink& results() override { return *this; }
    void appendLine(const std::string& line) override { lines.push_back(line); }
    void bringResultsToFront() override {}
    WorksheetRef newOutputWorksheet() override { return add(); }
    ChartModel& openChart(GraphKind) override { return charts.emplace_back(); }
    void bringChartToFront() override {}

    WorksheetRef add()
    {
        titleNewGrid(grids.emplace_back());
        sheets.push_back({static_cast<int>(sheets.size()) + 1, &grids.back()});
        return sheets.back();
    }

    std::deque<GridStore> grids;
    std::vector<WorksheetRef> sheets;
    std::deque<ChartModel> charts;
    std::vector<std::string> lines;
};

}  // namespace

int main()
{
    constexpr std::size_t points = 1'000'000;
    BenchWorkbench bench;
    WorksheetRef sheet = bench.add();
    sheet.grid->setCell(2, 1, "y");
    for (std::size_t k = 1; k <= points; ++k)
        sheet.grid->setCell(2, k + 1, formatGeneral(0.001L * k + std::sin(0.01L * k)));

    const auto start = std::chrono::steady_clock::now();
    bool finished = false;
    runTrendRegression({bench, [&] { finished = true; }}, {"1", "0", TrendModel::Linear, {"y.W1.B"}});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (!finished || bench.charts.size() != 1 || bench.charts[0].pointCount() != static_cast<int>(points)) {
        std::puts("trend fit did not complete");
        return 1;
    }
    std::printf("linear trend fit, %zu points: %.3f s (limit 1 s)\n", points, seconds);
    std::printf("%s\n%s\n", bench.lines[6].c_str(), bench.lines[7].c_str());
    return seconds < 1.0 ? 0 : 1;
}
