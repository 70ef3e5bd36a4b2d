/*
 * Does the checks that lag analyses need before any output, and prepares the charts and report
 * heads they fill. checkedLagPair builds on checkedLagColumns and adds the lookup and length
 * comparison of two series; nullopt from either means the run stops. openLagChart does not call
 * dataClose, so its caller can go on writing points.
 */
#include "analyses/correlation_run.h"

#include <algorithm>

#include "graphs/chart_model.h"
#include "results/report_sink.h"

std::optional<LagColumns> checkedLagColumns(Workbench& bench, const std::vector<std::string>& selected,
                                            std::string_view fromLag, std::string_view toLag, LagSign sign)
{
    if (!lagFieldsValid(fromLag, toLag, sign))
        return std::nullopt;
    LagColumns columns{selectedVariableWalk(bench, selected), {}};
    std::optional<std::vector<std::vector<long double>>> values = checkedColumnValues(columns.walk);
    if (!values)
        return std::nullopt;
    columns.values = std::move(*values);
    return columns;
}

// The walk is in worksheet order, so the first series is not simply values[0]; it has to be found
// through the looked-up variable.
const std::vector<long double>& LagPair::firstValues() const
{
    return valuesOf(columns.walk, columns.values, pair.first);
}

const std::vector<long double>& LagPair::secondValues() const
{
    return valuesOf(columns.walk, columns.values, pair.second);
}

std::optional<LagPair> checkedLagPair(Workbench& bench, const std::vector<std::string>& selected,
                                      std::string_view fromLag, std::string_view toLag, LagSign sign)
{
    std::optional<LagColumns> columns = checkedLagColumns(bench, selected, fromLag, toLag, sign);
    if (!columns)
        return std::nullopt;
    const std::optional<SeriesPair> pair = lookUpSeriesPair(bench, selected);
    if (!pair)
        return std::nullopt;
    const LagRange lags = convertLagRange(fromLag, toLag);
    if (!dataPointsMatch(pair->first, pair->second))
        return std::nullopt;
    // The columns are moved rather than copied, so the local optional must not be read after this.
    return LagPair{std::move(*columns), *pair, lags};
}

// Point 0 stands for lags.lo. With lo 2, hi 10 and last 5, points 0 to 3 are labelled 2 to 5; with
// last below lo nothing is labelled.
void labelLagPoints(ChartModel& chart, const LagRange& lags, int last)
{
    for (int lag = lags.lo; lag <= std::min(lags.hi, last); ++lag)
        chart.setPointLabel(lag - lags.lo, std::to_string(lag));
}

// The zeros give a value to points the caller never sets. The last series stays selected on
// return, so the caller has to select its own before writing.
ChartModel& openLagChart(Workbench& bench, GraphKind kind, int series, const LagRange& lags)
{
    ChartModel& chart = bench.openChart(kind);
    chart.dataOpen(series, lags.points());
    for (int s = 0; s < series; ++s) {
        chart.setThisSerie(s);
        for (int p = 0; p < lags.points(); ++p)
            chart.setPointValue(p, 0.0L);
    }
    labelLagPoints(chart, lags, lags.hi);
    return chart;
}

void appendVariableBlockHead(ReportSink& report, ChartModel& chart, std::string_view heading,
                             const PickedVariable& picked, int n)
{
    appendHeading(report, heading);
    appendVariableLines(report, picked);
    report.appendLine(" ");
    // The Selected index doubles as the series number, so the chart must have been opened with
    // more series than this index.
    chart.setThisSerie(static_cast<int>(picked.selectedIndex));
    report.appendLine("# Of Data Points\t" + std::to_string(n));
    report.appendLine(" ");
}

void appendPairHead(ReportSink& report, std::string_view heading, const SeriesPair& pair)
{
    appendHeading(report, heading);
    appendVariableLines(report, pair.first);
    appendVariableLines(report, pair.second);
    report.appendLine(" ");
}
