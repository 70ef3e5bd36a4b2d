/*
 * Computes r(k) = c(|k|) / c(0) over a lag range that may include negative lags, and writes each
 * value to both the report and the chart. The lag range is converted and limited first, then the
 * covariances of the whole selection are loaded, and only then does the chart open. A variable
 * without variance therefore leaves no partial output. Because c depends only on |k|, one table
 * per variable serves both signs.
 */
#include "analyses/autocorrelation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>

#include "analyses/correlation_run.h"
#include "analyses/stats/column_statistics.h"
#include "analyses/stats/lagged_sums.h"
#include "common/command_error.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"

namespace {

// The chart's point count is packed into 16 bits.
constexpr int kMaxPoints = 32767;

// c(|L|) for every lag of lo..top that lies within the data (|L| < n), as
// one table starting at the smallest |L|.
struct CovarianceTable {
    int first = 0;
    std::vector<double> values;
    // Expects a lag without sign; at() takes the absolute value first. With first = 2 and three
    // values the table covers 2 to 4, so at(-3) reads values[1] and at(5) gives 0.
    bool has(int lag) const { return lag >= first && lag < first + static_cast<int>(values.size()); }
    double at(int lag) const { return has(std::abs(lag)) ? values[std::abs(lag) - first] : 0.0; }
};

struct Variable {
    PickedVariable picked;
    int n = 0;
    // Kept apart from the table, which lacks lag 0 when the range does not include it.
    double c0 = 0.0;
    CovarianceTable c;
};

CovarianceTable covariances(std::span<const long double> values, double mean, int lo, int top)
{
    const int n = static_cast<int>(values.size());
    CovarianceTable table;
    // Happens when the first lag already lies beyond the data, because the caller cuts top to n -
    // 1.
    if (lo > top)
        return table;
    // A range across 0 starts at 0: -5..3 needs |L| from 0 to 5. A range on one side starts at its
    // nearer end: -8..-3 needs 3 to 8. The far end is then cut to n - 1, so with n = 6 the latter
    // holds 3 to 5.
    table.first = lo <= 0 && top >= 0 ? 0 : std::min(std::abs(lo), std::abs(top));
    const int last = std::min(std::max(std::abs(lo), std::abs(top)), n - 1);
    if (table.first <= last)
        table.values = autoCovariances(values, mean, table.first, last);
    return table;
}

// Every picked variable with its autocovariances; a variable without
// variance is reported and stops the run.
std::optional<std::vector<Variable>> loadVariables(const std::vector<PickedVariable>& walk,
                                                   const std::vector<std::vector<long double>>& walkValues,
                                                   const std::vector<std::string>& selected, const LagRange& lags)
{
    std::vector<Variable> variables;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const PickedVariable& picked = walk[i];
        const std::vector<long double>& values = walkValues[i];
        const double mean = columnMean(values).mean;
        Variable v{picked, static_cast<int>(values.size()), 0.0, {}};
        // Lags above n - 1 get no line.
        v.c = covariances(values, mean, lags.lo, std::min(lags.hi, v.n - 1));
        // has(0) must be asked, since at(0) returns 0 for an absent lag and the variable would be
        // refused as having no variance. Lags 5..10, for example, take the separate computation.
        v.c0 = v.c.has(0) ? v.c.at(0) : autoCovariances(values, mean, 0, 0)[0];
        // The walk order can differ from the Selected order, so selectedIndex finds the key to
        // name in the message.
        if (!requireVariance(v.c0, selected[picked.selectedIndex]))
            return std::nullopt;
        variables.push_back(std::move(v));
    }
    return variables;
}

void reportVariable(const Variable& v, const LagRange& lags, ReportSink& report, ChartModel& chart)
{
    appendVariableBlockHead(report, chart, "AutoCorrelation Calculations", v.picked, v.n);
    // Lags above n - 1 get no line and keep their 0 point.
    for (int lag = lags.lo; lag <= std::min(lags.hi, v.n - 1); ++lag) {
        const double r = storeDouble(v.c.at(lag) / static_cast<long double>(v.c0));
        report.appendLine("Lag:\t" + std::to_string(lag) + "\tr(k):\t" + formatFixed(r));
        // Points count from 0 at the lowest lag: with lo = -5, lag 0 is point 5.
        chart.setPointValue(lag - lags.lo, r);
    }
    report.appendLine("");
}

}  // namespace

bool runAutocorrelation(const AnalysisRun& run, const AutocorrelationInput& input)
{
    const std::optional<LagColumns> columns =
        checkedLagColumns(run.bench, input.selected, input.fromLag, input.toLag, LagSign::Any);
    if (!columns || input.selected.empty())
        return false;
    const LagRange lags = convertLagRange(input.fromLag, input.toLag);
    // Tested before the covariances are computed and the chart is opened, so an oversized range
    // has no effect on either.
    if (lags.points() > kMaxPoints)
        throw CommandError("Range check error");
    const std::optional<std::vector<Variable>> variables =
        loadVariables(columns->walk, columns->values, input.selected, lags);
    if (!variables)
        return false;

    ChartModel& chart = openLagChart(run.bench, GraphKind::AutoCorrelation,
                                     static_cast<int>(input.selected.size()), lags);
    for (const Variable& v : *variables)
        reportVariable(v, lags, run.bench.results(), chart);

    run.closeDialog();
    run.bench.bringResultsToFront();
    chart.dataClose();
    run.bench.bringChartToFront();
    return true;
}
