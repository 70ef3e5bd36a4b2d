/*
 * Measures how far a model series departs from a real one, as one coefficient U and a split of the
 * mean squared error into three shares. runDiscrepancyCoefficient looks up and converts both
 * columns, discrepancyOf computes, and writeReport prints. An empty result at any stage ends the
 * run before anything is appended, with the dialog left open.
 */
#include "analyses/discrepancy_coefficient.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "analyses/stats/column_statistics.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "results/report_sink.h"
#include "worksheet/variable_picker.h"

namespace {

// u1 is the error share from unequal means, u2 from unequal deviations, u3 from imperfect
// correlation; they add up to 1 apart from rounding. For model 1, 3 and real 2, 6 the means are 2
// and 4, the deviations 1 and 2 and the mean squared error 5, giving u1 = 0.8, u2 = 0.2, u3 = 0
// and u = 1/3.
struct Discrepancy {
    std::size_t points;
    double u, u1, u2, u3;
};

long double square(long double x) { return x * x; }

std::string resultLine(const char* label, double value) { return label + std::string(2, TAB) + formatFixed(value); }

// The discrepancy coefficient U and its parts U1..U3 of the model series
// against the real one; nullopt, with the message shown, where they are
// undefined.
std::optional<Discrepancy> discrepancyOf(const PickedVariable& model, const std::vector<long double>& x,
                                         const PickedVariable& real, const std::vector<long double>& y,
                                         const std::vector<std::string>& selected)
{
    // The loop indexes both series by the model's length, so y must be at least as long as x.
    const std::size_t n = x.size();
    const double m1 = columnMean(x).mean;
    const double m2 = columnMean(y).mean;
    const double s1 = storeDouble(checkedSqrt(centralMoment(x, 2, m1)));
    const double s2 = storeDouble(checkedSqrt(centralMoment(y, 2, m2)));
    double sumDeviations = 0, sumProducts = 0, sumDifferences = 0;
    // Each term is formed in long double, but the running sums are cut to double after every
    // addition, so regrouping the arithmetic can change the last digits.
    for (std::size_t t = 0; t < n; ++t) {
        sumDeviations = storeDouble(sumDeviations + square((x[t] - m1) - (y[t] - m2)));
        sumProducts = storeDouble(sumProducts + (x[t] - m1) * (y[t] - m2));
        sumDifferences = storeDouble(sumDifferences + square(x[t] - y[t]));
    }

    // A constant series has no correlation, and identical series leave no
    // error to split: say why instead of dividing by zero.
    if (s1 == 0 || s2 == 0) {
        // With both series constant the model is the one named. Two identical constant series also
        // end here, as this test precedes the one for identity.
        messageBoxes().error(selected[(s1 == 0 ? model : real).selectedIndex] + " Has No Variance");
        return std::nullopt;
    }
    if (sumDifferences == 0) {
        messageBoxes().error("The Two Series Are Identical");
        return std::nullopt;
    }

    const long double count = static_cast<long double>(n);
    const double r = storeDouble(sumProducts * (1.0L / (count * s2 * s1)));
    const double meanSquaredError = storeDouble(sumDifferences / count);
    // The numerator of U uses differences of centred values, so a constant offset between the
    // series leaves U unchanged and shows up in u1. Dividing by the sum of the deviations keeps U
    // between 0 and 1.
    return Discrepancy{
        n,
        storeDouble(checkedSqrt(sumDeviations / count) / (static_cast<long double>(s1) + s2)),
        storeDouble(square(static_cast<long double>(m1) - m2) / meanSquaredError),
        storeDouble(square(static_cast<long double>(s1) - s2) / meanSquaredError),
        storeDouble((1.0L - r) * 2.0L * s1 * s2 / meanSquaredError),
    };
}

void writeReport(ReportSink& report, const PickedVariable& model, const PickedVariable& real, const Discrepancy& result)
{
    appendHeading(report, "Discrepancy Coefficient Calculations");
    appendVariableLines(report, model);
    appendVariableLines(report, real);
    report.appendLine(" ");
    report.appendLine("# Of Data Points" + std::string(1, TAB) + std::to_string(result.points));
    report.appendLine(" ");
    report.appendLine(resultLine("U:", result.u));
    report.appendLine("");
    report.appendLine(resultLine("U1", result.u1));
    report.appendLine(resultLine("U2", result.u2));
    report.appendLine(resultLine("U3", result.u3));
    report.appendLine("");
}

}  // namespace

void runDiscrepancyCoefficient(const AnalysisRun& run, const std::vector<std::string>& selected)
{
    const std::optional<ModelAndReal> series = lookUpModelAndReal(run.bench, selected);
    if (!series)
        return;
    const std::optional<std::vector<long double>> x = checkedColumnValues(series->model);
    if (!x)
        return;
    const std::optional<std::vector<long double>> y = checkedColumnValues(series->real);
    if (!y)
        return;
    const std::optional<Discrepancy> result = discrepancyOf(series->model, *x, series->real, *y, selected);
    if (!result)
        return;
    writeReport(run.bench.results(), series->model, series->real, *result);
    run.closeDialog();
    run.bench.bringResultsToFront();
}
