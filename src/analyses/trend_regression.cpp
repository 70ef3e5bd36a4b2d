/*
 * Fits a straight line, a parabola or an exponential curve to worksheet variables by least
 * squares, and gives each variable a report block, a detrended output column and a chart.
 * runTrendRegression collects and checks the values of every variable before it makes the output
 * worksheet, so a failed check leaves nothing half written. Each variable then passes through
 * fitModel, reportFit and drawAndWrite, which work from the same coefficients. Sums are rounded to
 * double and coefficients to 6-byte reals as they are stored, so the order of the operations
 * affects the last digits.
 */
#include "analyses/trend_regression.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "analyses/output_sheet.h"
#include "analyses/stats/column_statistics.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "common/parallel_texts.h"
#include "common/workbench.h"
#include "graphs/chart_model.h"
#include "graphs/variable_chart.h"
#include "results/report_sink.h"
#include "worksheet/grid_store.h"
#include "worksheet/variable_picker.h"
#include "worksheet/worksheet_grid.h"

namespace {

struct ModelTexts {
    const char* reportTitle;
    const char* formula;
    const char* columnSuffix;
    const char* chartHeading;
    std::size_t minimumPoints;  // fewer leave the normal equations singular
};

// Indexed by TrendModel.
const ModelTexts modelTexts[] = {
    {"Linear Trend Regression Results", "y(t) = a + b * t", ".LR", "Linear Trend Fit", 2},
    {"Quadratic Trend Regression Results", "y(t) = a + b * t + c * t * t", ".QR", "Quadratic Trend Fit", 3},
    {"Exponential Trend Regression Results", "y(t) = a * exp( b * t )", ".ER", "Exponential Trend Fit", 2},
};

// The index is not range checked: a new TrendModel value needs its own row in modelTexts at the
// matching position.
const ModelTexts& textsOf(TrendModel model) { return modelTexts[static_cast<int>(model)]; }

struct TimeAxis {
    long double dt;  // both held as 6-byte reals
    long double t0;
    // k counts from 1, so the first point lies at t0: with t0 = 0 and dt = 0.5, at(1) is 0 and
    // at(3) is 1.
    long double at(std::size_t k) const { return t0 + dt * static_cast<long double>(k - 1); }
};

// c stays 0 for the models without a square term. For the exponential model a is the factor
// itself, already turned back from ln a.
struct Coefficients {
    long double a = 0;
    long double b = 0;
    long double c = 0;
};

// Least squares of a straight line in time; with logarithms the line is
// fitted to ln y (the exponential model).
Coefficients fitLine(const std::vector<long double>& y, const TimeAxis& time, bool logarithms)
{
    double st = 0, st2 = 0, sy = 0, sty = 0;
    for (std::size_t k = 1; k <= y.size(); ++k) {
        long double t = storeReal48(time.at(k));
        // fittingValues has refused zero and negative values for the exponential model, so the
        // logarithm exists here.
        long double value = logarithms ? checkedLn(y[k - 1]) : y[k - 1];
        st = storeDouble(st + t);
        st2 = storeDouble(st2 + t * t);
        sy = storeDouble(sy + value);
        sty = storeDouble(sty + value * t);
    }
    long double n = static_cast<long double>(y.size());
    // The determinant of the 2 by 2 normal equations. For t = 0, 1, 2 it is 3 * 5 - 3 * 3 = 6; a
    // single point gives 0, which is why a line needs two. The casts keep the products in long
    // double.
    double d = storeDouble(n * st2 - static_cast<long double>(st) * st);
    Coefficients fit;
    // With y = 1, 3, 5 at t = 0, 1, 2 the sums are sy = 9 and sty = 13, so a = (5 * 9 - 3 * 13) /
    // 6 = 1 and b = (3 * 13 - 3 * 9) / 6 = 2.
    fit.a = storeReal48(checkedDivide(static_cast<long double>(st2) * sy - static_cast<long double>(st) * sty, d));
    fit.b = storeReal48(checkedDivide(n * sty - static_cast<long double>(st) * sy, d));
    // The line was fitted to ln y = ln a + b * t, so its intercept is ln a, while b needs no
    // change.
    if (logarithms)
        fit.a = storeReal48(checkedExp(fit.a));
    return fit;
}

Coefficients fitParabola(const std::vector<long double>& y, const TimeAxis& time)
{
    double st = 0, st2 = 0, st3 = 0, st4 = 0, sy = 0, sty = 0, st2y = 0;
    for (std::size_t k = 1; k <= y.size(); ++k) {
        long double t = storeReal48(time.at(k));
        long double v = y[k - 1];
        st = storeDouble(st + t);
        st2 = storeDouble(st2 + t * t);
        st3 = storeDouble(st3 + t * t * t);
        st4 = storeDouble(st4 + t * t * t * t);
        sy = storeDouble(sy + v);
        sty = storeDouble(sty + v * t);
        st2y = storeDouble(st2y + v * t * t);
    }
    // The system fills the upper left 3 by 3 of the matrix, the size passed to invertMatrix. Entry
    // (i, j) is the sum of t to the power i + j, and the first entry is therefore the number of
    // points.
    Matrix5 m{};
    m[0] = {static_cast<double>(y.size()), st, st2, 0, 0};
    m[1] = {st, st2, st3, 0, 0};
    m[2] = {st2, st3, st4, 0, 0};
    invertMatrix(m, 3);
    // m now holds the inverse, so row i times the right-hand sums (sy, sty, st2y) gives
    // coefficient i.
    auto row = [&](int i) {
        return storeReal48(static_cast<long double>(m[i][0]) * sy + static_cast<long double>(m[i][1]) * sty +
                           static_cast<long double>(m[i][2]) * st2y);
    };
    return {row(0), row(1), row(2)};
}

Coefficients fitModel(TrendModel model, const std::vector<long double>& y, const TimeAxis& time)
{
    // Linear leaves the switch for the return below it, which also serves as the fallback the
    // function needs to return a value on every path.
    switch (model) {
    case TrendModel::Quadratic: return fitParabola(y, time);
    case TrendModel::Exponential: return fitLine(y, time, true);
    case TrendModel::Linear: break;
    }
    return fitLine(y, time, false);
}

long double fittedValue(TrendModel model, const Coefficients& fit, long double t)
{
    switch (model) {
    case TrendModel::Quadratic: return fit.a + fit.b * t + fit.c * t * t;
    case TrendModel::Exponential: return fit.a * checkedExp(fit.b * t);
    case TrendModel::Linear: break;
    }
    return fit.a + fit.b * t;
}

// The series with the trend taken out; the polynomial models keep the level a.
long double detrended(TrendModel model, const Coefficients& fit, long double y, long double t)
{
    // For y = 7 at t = 2 with a = 1 and b = 2 the linear model gives 7 - 4 = 3, the level 1 plus
    // the residual 2. The exponential model subtracts the whole curve and leaves the bare
    // residual.
    switch (model) {
    case TrendModel::Quadratic: return y - fit.b * t - fit.c * t * t;
    case TrendModel::Exponential: return y - fit.a * checkedExp(fit.b * t);
    case TrendModel::Linear: break;
    }
    return y - fit.b * t;
}

std::string coefficientLine(const char* name, long double value)
{
    return name + std::string(2, TAB) + formatFixed(value);
}

void reportFit(ReportSink& report, TrendModel model, const PickedVariable& variable, const Coefficients& fit)
{
    report.appendLine("");
    report.appendLine(textsOf(model).reportTitle);
    report.appendLine("Model" + std::string(1, TAB) + textsOf(model).formula);
    report.appendLine("");
    report.appendLine(bareLabelLine(variable));
    report.appendLine(locationLine(variable));
    report.appendLine(coefficientLine("a", fit.a));
    report.appendLine(coefficientLine("b", fit.b));
    if (model == TrendModel::Quadratic)
        report.appendLine(coefficientLine("c", fit.c));
    report.appendLine(" ");
}

void drawAndWrite(TrendModel model, const Coefficients& fit, const std::vector<long double>& y, const TimeAxis& time,
                  ChartModel& chart, OutputSheet& output, std::size_t column)
{
    chart.setTitleText(ChartTitle::Top, textsOf(model).chartHeading);
    chart.dataOpen(2, static_cast<int>(y.size()));
    // The start values lie far outside, so the first point replaces both. follow reads each value
    // back from the chart, so the bounds fit what the chart holds and not the unrounded input.
    double maximum = -1e230, minimum = 1e230;
    auto follow = [&](int point) {
        double shown = chart.pointValue(point);
        if (shown > maximum)
            maximum = shown;
        if (shown < minimum)
            minimum = shown;
    };
    // Data point k goes to row k + 1; counted from row 0, n points reach row n + 1 and take n + 2
    // rows.
    output.holdRows(y.size() + 2);
    GridStore& grid = output.grid();
    // The texts are most of the time: formed on several threads, taken in order.
    enum { Detrended, Label };
    // The lambdas must stay in the order of the enum, whose values select the text in take. Their
    // index starts at 0 while TimeAxis::at counts from 1, hence i + 1.
    ParallelTexts texts(y.size(), {[&](std::size_t i) {
                                       return formatGeneral(checkedResult(detrended(model, fit, y[i], time.at(i + 1))));
                                   },
                                   [&](std::size_t i) { return formatTimeLabel(time.at(i + 1), 3); }});
    for (std::size_t k = 1; k <= y.size(); ++k) {
        const long double t = time.at(k);
        const int point = static_cast<int>(k - 1);
        grid.setCell(column, k + 1, texts.take(Detrended, k - 1));
        // setThisSerie selects the series that the point calls after it work on: 0 is the data, 1
        // the fitted curve.
        chart.setThisSerie(0);
        chart.setPointValue(point, y[k - 1]);
        follow(point);
        if (model == TrendModel::Linear)
            chart.setPointXValue(point, t);
        chart.setThisSerie(1);
        chart.setPointValue(point, checkedResult(fittedValue(model, fit, t)));
        follow(point);
        chart.setPointLabel(point, texts.take(Label, k - 1));
    }
    chart.dataClose();
    // The bounds can be set only after the loop, since they span both series.
    chart.setAxisBound(1, maximum);
    chart.setAxisBound(0, minimum);
}

bool dtValid(std::string_view text) { return isRealField(text) && plainValue(text) > 0; }

// Both fields are tested even when the first one fails; passed() then gives the verdict.
bool fieldsValid(const TrendRegressionInput& input)
{
    FieldChecks checks;
    checks.require(dtValid(input.dtText), kDtMessage);
    checks.require(isRealField(input.initialTimeText), kInitialTimeMessage);
    return checks.passed();
}

// The variable's data points when it passes the checks of the model.
std::optional<std::vector<long double>> fittingValues(const PickedVariable& variable, TrendModel model)
{
    // An empty result ends the whole run in runTrendRegression, not just the work on this
    // variable.
    std::optional<std::vector<long double>> values = checkedColumnValues(variable);
    if (!values)
        return std::nullopt;
    if (values->size() < textsOf(model).minimumPoints) {
        messageBoxes().error("Insufficient Number Of Data Points");
        return std::nullopt;
    }
    if (model == TrendModel::Exponential &&
        std::any_of(values->begin(), values->end(), [](long double value) { return value <= 0; })) {
        messageBoxes().error(VariableKey(*variable.sheet.grid, variable.sheet.number, variable.column) +
                             " Has Values Not Above Zero");
        return std::nullopt;
    }
    return values;
}

}  // namespace

void runTrendRegression(const AnalysisRun& run, const TrendRegressionInput& input)
{
    if (!fieldsValid(input))
        return;
    const std::vector<PickedVariable> picked = selectedVariableWalk(run.bench, input.selected);
    std::vector<std::vector<long double>> values;
    for (const PickedVariable& variable : picked) {
        std::optional<std::vector<long double>> fitting = fittingValues(variable, input.model);
        if (!fitting)
            return;
        // values grows in step with picked, so values[i] belongs to picked[i] in the loop below.
        values.push_back(std::move(*fitting));
    }
    if (input.selected.empty())
        return;

    OutputSheet output(run.bench.newOutputWorksheet());
    for (std::size_t i = 0; i < picked.size(); ++i) {
        const PickedVariable& variable = picked[i];
        const std::vector<long double>& y = values[i];
        // Each fit takes the fields anew: a dt beyond the 6-byte range fails
        // only once a variable is fitted.
        const TimeAxis time{storeReal48(toReal(input.dtText)), storeReal48(toReal(input.initialTimeText))};
        const Coefficients fit = fitModel(input.model, y, time);
        reportFit(run.bench.results(), input.model, variable, fit);

        const std::size_t column = output.addColumn(variable, textsOf(input.model).columnSuffix);
        drawAndWrite(input.model, fit, y, time, openVariableChart(run.bench, GraphKind::Regression, variable.name),
                     output, column);
    }
    // An error thrown by a fit skips this call.
    run.closeDialog();
}

// The last predicate is strict: 0.05 itself does not pass it.
SpinStep dtSpin()
{
    return {dtValid, [](std::string_view) { return kDtMessage; }, 0.05L,
            [](long double value) { return value > 0.05L; }};
}

// No predicate is given here, unlike in dtSpin, because an initial time may be zero or negative.
SpinStep initialTimeSpin()
{
    return {[](std::string_view text) { return isRealField(text); }, [](std::string_view) { return kInitialTimeMessage; },
            0.5L};
}
