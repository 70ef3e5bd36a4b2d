#include "analyses/partial_autocorrelation_test.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analyses/chart_bounds.h"
#include "analyses/correlation_run.h"
#include "analyses/stats/column_statistics.h"
#include "analyses/stats/lagged_sums.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"

namespace {

// The recursion of one series up to order top; nullopt (with its box) for a
// series without variance.
std::optional<DurbinLevinson> recursionOf(const std::vector<long double>& values, int top, const std::string& key)
{
    const std::vector<double> c = autoCovariances(values, columnMean(values).mean, 0, top);
    if (!requireVariance(c[0], key))
        return std::nullopt;
    return DurbinLevinson(c);
}

}  // namespace

bool runPartialAutocorrelationTest(const AnalysisRun& run, const PartialAutocorrelationTestInput& input)
{
    const std::optional<LagPair> checked =
        checkedLagPair(run.bench, input.selected, input.fromLag, input.toLag, LagSign::Positive);
    if (!checked)
        return false;
    const LagRange& lags = checked->lags;
    const std::vector<long double>& x1 = checked->firstValues();
    const std::vector<long double>& x2 = checked->secondValues();
    const int n = static_cast<int>(x1.size());
    // The last lag with a line: r(N) is 0 by definition and carries nothing.
    const int top = std::min(lags.hi, n - 1);
    std::optional<DurbinLevinson> pac1 = recursionOf(x1, top, input.selected[0]);
    if (!pac1)
        return false;
    std::optional<DurbinLevinson> pac2 = recursionOf(x2, top, input.selected[1]);
    if (!pac2)
        return false;

    ChartModel& chart = run.bench.openChart(GraphKind::PartialAutoCorrelationTest);
    chart.dataOpen(3, lags.points());
    // The labels reach one lag beyond N.
    labelLagPoints(chart, lags, n + 1);

    ReportSink& report = run.bench.results();
    appendPairHead(report, "Partial AutoCorrelation Test Calculations", checked->pair);
    report.appendLine("V(PAC(k)):\t\t" + formatGeneral(1.0L / n));
    report.appendLine(" ");

    const long double band = 2.0L / std::sqrt(static_cast<long double>(n));
    ChartBounds bounds;
    // One recursion per series, extended order by order; nothing runs when
    // no lag of the range lies within the data.
    for (int k = 1; lags.lo <= top && k <= top; ++k) {
        const long double p1 = pac1->nextOrder();
        const long double p2 = pac2->nextOrder();
        if (k < lags.lo)
            continue;
        const int point = k - lags.lo;
        writeBoundedPoint(chart, 1, point, p1 - p2, bounds);
        writeBoundedPoint(chart, 0, point, -band, bounds);
        writeBoundedPoint(chart, 2, point, band, bounds);
        report.appendLine("Lag:\t" + std::to_string(k) + "\tPAC1(k):\t" + formatFixed(p1) + "\t\tPAC2(k):\t" +
                          formatFixed(p2));
    }
    chart.dataClose();
    // Without a reported lag the starting values fit no single: the axis stays automatic.
    chart.setAxisBound(1, bounds.max);
    chart.setAxisBound(0, bounds.min);

    run.closeDialog();
    run.bench.bringResultsToFront();
    run.bench.bringChartToFront();
    return true;
}
