/*
 * Computes the partial autocorrelations of each selected variable and writes them to the report
 * and to one shared chart. The lag fields and columns are checked first, then loadVariables
 * reduces every series to its autocovariances, and only then does the chart open. From there
 * reportVariable runs the recursion for one variable at a time and fills that variable's lines and
 * points.
 */
#include "analyses/partial_autocorrelation.h"

#include <algorithm>
#include <optional>

#include "analyses/correlation_run.h"
#include "analyses/stats/column_statistics.h"
#include "analyses/stats/lagged_sums.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"

namespace {

// A variable with its autocovariances c(0) .. c(top), top = min(hi, n - 1):
// the recursion needs no order beyond the last lag that gets a line.
struct Variable {
    PickedVariable picked;
    int n = 0;
    std::vector<double> c;
};

std::optional<std::vector<Variable>> loadVariables(const std::vector<PickedVariable>& walk,
                                                   const std::vector<std::vector<long double>>& walkValues,
                                                   const std::vector<std::string>& selected, const LagRange& lags)
{
    std::vector<Variable> variables;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const std::vector<long double>& values = walkValues[i];
        const int n = static_cast<int>(values.size());
        // With 20 values and lags 1 to 30 the top order is 19, so c holds 20 entries, c(0)
        // included.
        Variable v{walk[i], n, autoCovariances(values, columnMean(values).mean, 0, std::min(lags.hi, n - 1))};
        // c(0) is the first divisor of the recursion, so a constant series has to stop here.
        if (!requireVariance(v.c[0], selected[v.picked.selectedIndex]))
            return std::nullopt;
        variables.push_back(std::move(v));
    }
    return variables;
}

// phi(k, k) for k = 1 .. top.
std::vector<long double> partialAutocorrelations(const std::vector<double>& c)
{
    const int top = static_cast<int>(c.size()) - 1;
    DurbinLevinson recursion(c);
    // Slot 0 is a filler that lets phi be indexed by the lag itself.
    std::vector<long double> phi(static_cast<std::size_t>(top) + 1, 0.0L);
    // Each order builds on the one before, so the orders below the first reported lag run too:
    // lags 5 to 10 still need orders 1 to 4.
    for (int k = 1; k <= top; ++k)
        phi[k] = recursion.nextOrder();
    return phi;
}

void reportVariable(const Variable& v, const LagRange& lags, ReportSink& report, ChartModel& chart)
{
    // Computed in full before the heading, so a zero divisor leaves no partial block for this
    // variable, while the blocks of earlier variables stay in the report.
    const std::vector<long double> phi = partialAutocorrelations(v.c);
    appendVariableBlockHead(report, chart, "Partial AutoCorrelation Calculations", v.picked, v.n);
    // Lags above n - 1 get no line and keep their 0 point.
    for (int lag = lags.lo; lag <= std::min(lags.hi, v.n - 1); ++lag) {
        report.appendLine("Lag:\t" + std::to_string(lag) + "\tPACF(k):\t" + formatFixed(phi[lag]));
        // Points count from the low end of the range: with lags 5 to 10, lag 7 is point 2.
        chart.setPointValue(lag - lags.lo, phi[lag]);
    }
    report.appendLine("");
}

}  // namespace

bool runPartialAutocorrelation(const AnalysisRun& run, const PartialAutocorrelationInput& input)
{
    const std::optional<LagColumns> columns =
        checkedLagColumns(run.bench, input.selected, input.fromLag, input.toLag, LagSign::Positive);
    if (!columns)
        return false;
    const LagRange lags = convertLagRange(input.fromLag, input.toLag);
    // Tested after the conversion, so a lag that does not convert raises its error even with
    // nothing selected.
    if (input.selected.empty())
        return false;
    const std::optional<std::vector<Variable>> variables =
        loadVariables(columns->walk, columns->values, input.selected, lags);
    if (!variables)
        return false;

    ChartModel& chart = openLagChart(run.bench, GraphKind::PartialAutoCorrelation,
                                     static_cast<int>(input.selected.size()), lags);
    for (const Variable& v : *variables)
        reportVariable(v, lags, run.bench.results(), chart);

    chart.dataClose();
    run.bench.bringChartToFront();
    run.closeDialog();
    return true;
}
