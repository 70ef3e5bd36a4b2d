/*
 * Compares a model series with a real one by mean and by spread, and writes both relative errors
 * to the report. The columns of all selected variables are checked before the two series are
 * looked up, so neither a failed check nor a failed lookup leaves any lines. The values are then
 * fetched for each series from the walk's results, and the moments are computed before the heading
 * is written.
 */
#include "analyses/percent_error_in_moments.h"

#include <cmath>
#include <optional>
#include <vector>

#include "analyses/stats/column_statistics.h"
#include "common/numbers.h"
#include "results/report_sink.h"
#include "worksheet/variable_picker.h"

namespace {

// Relative to the real series, as a fraction.
std::string relativeError(long double model, long double real)
{
    // The absolute value covers the whole quotient, so a negative real value still gives a
    // positive error. Model 12 against real 10 gives 0.2.
    return formatFixed(std::fabs(checkedDivide(model - real, real)));
}

std::string momentLine(const char* ordinal, double model, double real)
{
    // The ordinal is the order of the moment and the digit after it the series: "2nd Moment1" is
    // the model's variance.
    return ordinal + std::string(" Moment1: ") + TAB + formatFixed(model) + TAB + ordinal + " Moment2:" + TAB +
           formatFixed(real);
}

}  // namespace

void runPercentErrorInMoments(const AnalysisRun& run, const std::vector<std::string>& selected)
{
    const std::vector<PickedVariable> walk = selectedVariableWalk(run.bench, selected);
    const std::optional<std::vector<std::vector<long double>>> values = checkedColumnValues(walk);
    if (!values)
        return;
    const std::optional<ModelAndReal> series = lookUpModelAndReal(run.bench, selected);
    if (!series)
        return;
    const PickedVariable& model = series->model;
    const PickedVariable& real = series->real;
    const std::vector<long double>& x = valuesOf(walk, *values, model);
    const std::vector<long double>& y = valuesOf(walk, *values, real);

    const double m1 = columnMean(x).mean;
    const double m2 = columnMean(y).mean;
    // The second moments are taken about each series' own mean.
    const double v1 = centralMoment(x, 2, m1);
    const double v2 = centralMoment(y, 2, m2);

    ReportSink& report = run.bench.results();
    appendHeading(report, "% Error In 1st And 2nd Moments");
    appendVariableLines(report, model);
    report.appendLine(" ");
    appendVariableLines(report, real);
    report.appendLine(" ");
    report.appendLine("# Of Data Points: " + std::string(1, TAB) + std::to_string(x.size()));
    report.appendLine(momentLine("1st", m1, m2));
    report.appendLine(momentLine("2nd", v1, v2));
    report.appendLine(" ");
    report.appendLine("% Error In 1st Moments: " + std::string(1, TAB) + relativeError(m1, m2));
    // Compares the square roots, although the lines above print the variances: 4 against 1 gives
    // |2 - 1| / 1 = 1, not 3.
    report.appendLine("% Error In 2nd Moments: " + std::string(1, TAB) +
                      relativeError(checkedSqrt(v1), checkedSqrt(v2)));
    report.appendLine(" ");
    run.closeDialog();
    run.bench.bringResultsToFront();
}
