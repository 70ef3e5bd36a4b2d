/*
 * Compares the autocorrelations of two series lag by lag, drawing their difference between limits
 * of plus and minus two standard errors. Both series are loaded and checked for variance before
 * the chart opens. Each then becomes a table of r(0) to r(N), from which autoCorrelationVariance
 * gets the variance at a lag. Both tables are read with the same index, so the series must be
 * equally long.
 */
#include "analyses/autocorrelation_test.h"

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "analyses/chart_bounds.h"
#include "analyses/stats/column_statistics.h"
#include "analyses/correlation_run.h"
#include "analyses/stats/lagged_sums.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"

namespace {

struct Series {
    PickedVariable picked;
    std::vector<long double> values;
    double mean = 0.0;
    double c0 = 0.0;
};

std::optional<Series> loadSeries(const PickedVariable& picked, std::vector<long double> values,
                                 const std::vector<std::string>& keys)
{
    Series series{picked, std::move(values)};
    series.mean = columnMean(series.values).mean;
    // Only lag 0 is computed here, to refuse a constant series before the division by c0 in
    // autocorrelationTable.
    series.c0 = autoCovariances(series.values, series.mean, 0, 0)[0];
    if (!requireVariance(series.c0, keys[picked.selectedIndex]))
        return std::nullopt;
    return series;
}

// r(k) = c(k) / c(0) for k = 0 .. N, each passed through its General text as
// the dialog's scratch grid holds it.
std::vector<long double> autocorrelationTable(const Series& s)
{
    const int n = static_cast<int>(s.values.size());
    // Runs to lag n, not n - 1, because the variance sum reads r[k + i] up to index n.
    const std::vector<double> c = autoCovariances(s.values, s.mean, 0, n);
    std::vector<long double> r(c.size());
    for (std::size_t k = 0; k < c.size(); ++k)
        r[k] = plainValue(formatGeneral(static_cast<long double>(c[k]) / s.c0));
    return r;
}

}  // namespace

double autoCorrelationVariance(std::span<const long double> r, int k)
{
    // The table has N + 1 entries, so N is its size less one.
    const int n = static_cast<int>(r.size()) - 1;
    double v = 0.0;
    // The limit n - k keeps k + i inside the table. For r = {1, 0.5, 0} and k = 1 only i = 1
    // counts: e = (1 + 0) - 0.5 * 1 = 0.5, the sum is 0.25, and dividing by 2 * 4 gives 0.03125.
    // At k = N no term is left and the result is 0.
    for (int i = 1; i <= n - k; ++i) {
        const long double e = (r[std::abs(k - i)] + r[k + i]) - r[i] * (2.0L * r[k]);
        // The running sum is rounded to double after every term, so summing in long double
        // throughout could change the last digits.
        v = storeDouble(v + e * e * static_cast<long double>(n - i));
    }
    const long double p = storeReal48(static_cast<long double>(n) * (static_cast<long double>(n) + 2));
    return storeDouble(checkedDivide(v, p));
}

bool runAutocorrelationTest(const AnalysisRun& run, const AutocorrelationTestInput& input)
{
    const std::optional<LagPair> checked =
        checkedLagPair(run.bench, input.selected, input.fromLag, input.toLag, LagSign::NotNegative);
    if (!checked)
        return false;
    const SeriesPair& pair = checked->pair;
    const LagRange& lags = checked->lags;
    const std::optional<Series> s1 = loadSeries(pair.first, checked->firstValues(), input.selected);
    if (!s1)
        return false;
    const std::optional<Series> s2 = loadSeries(pair.second, checked->secondValues(), input.selected);
    if (!s2)
        return false;

    ChartModel& chart = run.bench.openChart(GraphKind::AutoCorrelationTest);
    const int n = static_cast<int>(s1->values.size());
    chart.dataOpen(3, lags.points());
    const std::vector<long double> r1 = autocorrelationTable(*s1);
    const std::vector<long double> r2 = autocorrelationTable(*s2);
    labelLagPoints(chart, lags, n);

    ReportSink& report = run.bench.results();
    appendPairHead(report, "AutoCorrelation Test Calculations", pair);

    ChartBounds bounds;
    // k indexes r1 and r2 directly, which is why the lags were checked with LagSign::NotNegative.
    // Lag n is included, as the tables hold it.
    for (int k = lags.lo; k <= std::min(lags.hi, n); ++k) {
        const double v1 = autoCorrelationVariance(r1, k);
        const double v2 = autoCorrelationVariance(r2, k);
        // The variances of the two series add up for their difference: 0.01 and 0.0125 give
        // 0.0225, a band of 0.15 and limits at -0.3 and 0.3.
        const long double variance = static_cast<long double>(v1) + v2;
        const long double band = checkedSqrt(variance);
        const int point = k - lags.lo;
        // Series 1 is the difference, 0 the lower limit and 2 the upper; all three widen the same
        // bounds, so the axis takes in the limits too.
        writeBoundedPoint(chart, 1, point, r1[k] - r2[k], bounds);
        writeBoundedPoint(chart, 0, point, band * -2.0L, bounds);
        writeBoundedPoint(chart, 2, point, band * 2.0L, bounds);
        report.appendLine("Lag:\t" + std::to_string(k) + "\tr1(k):\t" + formatFixed(r1[k]) + "\t\tV(r1(k))\t" +
                          formatFixed(v1) + "\t\tr2(k):\t" + formatFixed(r2[k]) + "\t\tV(r2(k))\t" +
                          formatFixed(v2) + "\t\tV(r1(k)-r2(k))\t" + formatFixed(variance));
    }
    chart.dataClose();
    // With no lag inside the data nothing was drawn; the axis keeps the opener's bounds.
    if (lags.lo <= n) {
        chart.setAxisBound(1, bounds.max);
        chart.setAxisBound(0, bounds.min);
    }

    run.closeDialog();
    run.bench.bringResultsToFront();
    run.bench.bringChartToFront();
    return true;
}
