#include "analyses/autocorrelation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "analyses/lag_fields.h"
#include "analyses/stats/column_statistics.h"
#include "analyses/stats/lagged_sums.h"
#include "common/command_error.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"

namespace {

// The chart's point count is packed into 16 bits.
constexpr int kMaxPoints = 32767;

struct Variable {
    PickedVariable picked;
    std::vector<long double> values;
    double mean = 0.0;
    double c0 = 0.0;
};

// Every picked variable with its c(0); a variable without variance is
// reported and stops the run.
std::optional<std::vector<Variable>> loadVariables(const std::vector<PickedVariable>& walk,
                                                   const std::vector<std::string>& selected)
{
    std::vector<Variable> variables;
    for (const PickedVariable& picked : walk) {
        Variable v{picked, columnValues(*picked.sheet.grid, picked.column)};
        v.mean = columnMean(v.values).mean;
        v.c0 = autoCovariances(v.values, v.mean, 0, 0)[0];
        if (v.c0 == 0.0) {
            messageBoxes().error(selected[picked.selectedIndex] + " Has No Variance");
            return std::nullopt;
        }
        variables.push_back(std::move(v));
    }
    return variables;
}

// c(|L|) for every lag of lo..top that lies within the data (|L| < n), as
// one table starting at the smallest |L|.
struct CovarianceTable {
    int first = 0;
    std::vector<double> values;
    double at(int lag, int n) const { return std::abs(lag) < n ? values[std::abs(lag) - first] : 0.0; }
};

CovarianceTable covariances(const Variable& v, int lo, int top)
{
    const int n = static_cast<int>(v.values.size());
    CovarianceTable table;
    table.first = lo <= 0 && top >= 0 ? 0 : std::min(std::abs(lo), std::abs(top));
    const int last = std::min(std::max(std::abs(lo), std::abs(top)), n - 1);
    if (table.first <= last)
        table.values = autoCovariances(v.values, v.mean, table.first, last);
    return table;
}

void reportVariable(const Variable& v, const LagRange& lags, ReportSink& report, ChartModel& chart)
{
    appendHeading(report, "AutoCorrelation Calculations");
    appendVariableLines(report, v.picked);
    report.appendLine(" ");
    const int n = static_cast<int>(v.values.size());
    chart.setThisSerie(static_cast<int>(v.picked.selectedIndex));
    report.appendLine("# Of Data Points\t" + std::to_string(n));
    report.appendLine(" ");
    // Lags above n - 1 get no line and keep their 0 point.
    const int top = std::min(lags.hi, n - 1);
    if (lags.lo <= top) {
        const CovarianceTable c = covariances(v, lags.lo, top);
        for (int lag = lags.lo; lag <= top; ++lag) {
            const double r = storeDouble(c.at(lag, n) / static_cast<long double>(v.c0));
            report.appendLine("Lag:\t" + std::to_string(lag) + "\tr(k):\t" + formatFixed(r));
            chart.setPointValue(lag - lags.lo, r);
        }
    }
    report.appendLine("");
}

}  // namespace

bool runAutocorrelation(const AnalysisRun& run, const AutocorrelationInput& input)
{
    if (!lagFieldsValid(input.fromLag, input.toLag, LagSign::Any))
        return false;
    const std::vector<PickedVariable> walk = selectedVariableWalk(run.bench, input.selected);
    if (!checkPickedColumns(walk) || input.selected.empty())
        return false;
    const LagRange lags = convertLagRange(input.fromLag, input.toLag);
    if (lags.points() > kMaxPoints)
        throw CommandError("Range check error");
    const std::optional<std::vector<Variable>> variables = loadVariables(walk, input.selected);
    if (!variables)
        return false;

    ChartModel& chart = run.bench.openChart(GraphKind::AutoCorrelation);
    const int series = static_cast<int>(input.selected.size());
    chart.dataOpen(series, lags.points());
    for (int s = 0; s < series; ++s) {
        chart.setThisSerie(s);
        for (int p = 0; p < lags.points(); ++p)
            chart.setPointValue(p, 0.0L);
    }
    for (int lag = lags.lo; lag <= lags.hi; ++lag)
        chart.setPointLabel(lag - lags.lo, std::to_string(lag));
    for (const Variable& v : *variables)
        reportVariable(v, lags, run.bench.results(), chart);

    run.closeDialog();
    run.bench.bringResultsToFront();
    chart.dataClose();
    run.bench.bringChartToFront();
    return true;
}
