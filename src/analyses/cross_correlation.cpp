/*
 * Computes the cross-correlation of two equally long series over a range of lags, writes each
 * coefficient as a report line and a chart point, and ends with the largest one and its lag. The
 * column checks and the lag conversion all come before the first appended line. loadSeries reduces
 * each column to values, mean and deviation, crossSums forms the raw sums for all lags at once,
 * and the final loop scales them.
 */
#include "analyses/cross_correlation.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "analyses/stats/column_statistics.h"
#include "analyses/correlation_run.h"
#include "analyses/stats/lagged_sums.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"

namespace {

struct Series {
    std::vector<long double> values;
    double mean = 0.0;
    double deviation = 0.0;  // population standard deviation
};

// The mean has to be set first, because the deviation is taken about it as stored in a double.
Series loadSeries(std::vector<long double> values)
{
    Series series{std::move(values)};
    series.mean = columnMean(series.values).mean;
    series.deviation = storeDouble(checkedSqrt(centralMoment(series.values, 2, series.mean)));
    return series;
}

// S(k) for every lag of the range: the sum over t of (A(t) - m1)(B(t - k) - m2)
// for the t with both t and t - k in the data, in rising t (for a negative
// lag in rising t - k), so each sum is the one a lag-by-lag loop forms.
std::vector<double> crossSums(const Series& a, const Series& b, const LagRange& lags)
{
    const CenteredSeries ca{a.values, a.mean};
    const CenteredSeries cb{b.values, b.mean};
    std::vector<double> sums(static_cast<std::size_t>(lags.points()), 0.0);
    // For lags of 0 and above B is the series that lies behind, so it is passed first. With lo -3
    // and hi 5, first is 0 and the results go to sums[3] to sums[8].
    if (lags.hi >= 0) {
        const int first = std::max(lags.lo, 0);
        const std::vector<double> s = laggedProductSums(cb, ca, first, lags.hi);
        std::copy(s.begin(), s.end(), sums.begin() + (first - lags.lo));
    }
    // A negative lag is a positive one with the roles swapped, so A goes first here. With lo -3
    // and hi 5, last is -1 and s holds lags 1, 2, 3; k = -3 then reads s[2] into sums[0].
    if (lags.lo < 0) {
        const int last = std::min(lags.hi, -1);
        const std::vector<double> s = laggedProductSums(ca, cb, -last, -lags.lo);
        for (int k = lags.lo; k <= last; ++k)
            sums[k - lags.lo] = s[-k - (-last)];
    }
    return sums;
}

}  // namespace

bool runCrossCorrelation(const AnalysisRun& run, const CrossCorrelationInput& input)
{
    if (!lagFieldsValid(input.fromLag, input.toLag, LagSign::Any))
        return false;
    // Lies far below any correlation, which stays within about -1 to 1, so the first lag replaces
    // it.
    double rmax = -10000.0;
    int kmax = 0;
    const std::optional<SeriesPair> pair = lookUpSeriesPair(run.bench, input.selected);
    if (!pair || !dataPointsMatch(pair->first, pair->second))
        return false;
    const PickedVariable& first = pair->first;
    const PickedVariable& second = pair->second;
    std::optional<std::vector<long double>> firstValues = checkedColumnValues(first);
    if (!firstValues)
        return false;
    std::optional<std::vector<long double>> secondValues = checkedColumnValues(second);
    if (!secondValues)
        return false;
    const Series a = loadSeries(std::move(*firstValues));
    const Series b = loadSeries(std::move(*secondValues));
    // The length of either series would do, since dataPointsMatch has passed.
    const int n = static_cast<int>(a.values.size());
    const LagRange lags = convertLagRange(input.fromLag, input.toLag);

    ReportSink& report = run.bench.results();
    appendPairHead(report, "CrossCorrelation Calculations", *pair);
    report.appendLine("# Of Data Points\t" + std::to_string(n));
    report.appendLine(" ");

    ChartModel& chart = run.bench.openChart(GraphKind::CrossCorrelation);
    chart.dataOpen(1, lags.points());
    chart.setThisSerie(0);
    const std::vector<double> sums = crossSums(a, b, lags);
    // The divisor is the full n at every lag, not the n - |k| overlapping pairs, so coefficients
    // at long lags are drawn towards 0.
    const long double scale =
        checkedDivide(1.0L, static_cast<long double>(n) * static_cast<long double>(b.deviation) * a.deviation);
    for (int k = lags.lo; k <= lags.hi; ++k) {
        const double r = storeDouble(sums[k - lags.lo] * scale);
        // The strict comparison keeps the lowest lag when several share the maximum.
        if (r > rmax) {
            rmax = r;
            kmax = k;
        }
        chart.setPointValue(k - lags.lo, r);
        chart.setPointLabel(k - lags.lo, std::to_string(k));
        report.appendLine("Lag:\t" + std::to_string(k) + "\tCC(k):\t" + formatFixed(r));
    }
    report.appendLine(" ");
    report.appendLine("Max CrossCorrelation: " + formatFixed(rmax) + " at lag" + std::to_string(kmax));
    report.appendLine(" ");
    chart.dataClose();
    return true;
}
