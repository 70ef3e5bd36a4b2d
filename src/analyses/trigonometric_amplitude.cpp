/*
 * Fits a sinusoid of a given period to one variable and reports twice its amplitude as the
 * estimate. trigonometricAmplitude checks that there are enough points, lets fitSinusoid find the
 * coefficients, and hands them to the report, the chart and, on request, a new worksheet with the
 * curve subtracted. The chart and the subtraction share fitted but supply their own times: the
 * chart counts from 0 in steps of dt, the subtraction asks timing.time.
 */
#include "analyses/trigonometric_amplitude.h"

#include <cmath>

#include "analyses/amplitude_common.h"
#include "analyses/stats/column_statistics.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "graphs/variable_chart.h"
#include "results/report_sink.h"
#include "worksheet/grid_store.h"

namespace {

// The model's own phase-search tolerance.
constexpr long double kTolerance = 0.01L;

std::string coefficientLine(const char* name, long double value)
{
    return name + std::string(2, TAB) + formatFixed(value);
}

void report(ReportSink& sink, const PickedVariable& variable, const SinusoidFit& fit)
{
    sink.appendLine("");
    sink.appendLine("Amplitude Estimation");
    sink.appendLine("Model" + std::string(1, TAB) + "y(t) = a + b * sin ( 2 * pi * t / period + c )");
    sink.appendLine("");
    sink.appendLine(bareLabelLine(variable));
    sink.appendLine(locationLine(variable));
    sink.appendLine(coefficientLine("a", fit.constant));
    sink.appendLine(coefficientLine("b", fit.amplitude));
    sink.appendLine(coefficientLine("c", fit.phase));
    sink.appendLine(" ");
    // The curve swings between a - b and a + b, so its peak to peak size is 2b: b = 1.5 gives 3.
    sink.appendLine("Amplitude Estimate" + std::string(2, TAB) + formatFixed(2.0L * fit.amplitude));
    sink.appendLine(" ");
}

// The phase is in radians. With a period of 24, t = 6 turns the angle by a quarter of a circle.
long double fitted(const SinusoidFit& fit, long double t, long double period)
{
    return fit.constant + fit.amplitude * std::sin(kTwoPi * t / period + fit.phase);
}

// The data less the whole fitted curve, level included, at the fit's times.
void removePeriod(Workbench& bench, const PickedVariable& variable, std::span<const long double> values,
                  const SinusoidFit& fit, const AmplitudeTiming& timing)
{
    GridStore& grid = *bench.newOutputWorksheet().grid;
    // Row 1 takes the column's name, so data point k goes to row k + 1.
    grid.setCell(1, 1, variable.name + ".subtract");
    grid.setRowCount(values.size() + 2);
    for (std::size_t k = 1; k <= values.size(); ++k)
        grid.setCell(1, k + 1,
                     formatGeneral(checkedResult(values[k - 1] - fitted(fit, timing.time(k), timing.period))));
}

}  // namespace

void trigonometricAmplitude(Workbench& bench, const AmplitudeEstimationInput& input, const PickedVariable& variable,
                            std::span<const long double> values)
{
    const AmplitudeTiming timing = amplitudeTiming(input.dtText, input.periodText);
    // Fewer than three points, or two or fewer per period, leave the normal
    // equations singular.
    if (values.size() < 3 || timing.steps <= 2) {
        messageBoxes().error(kInsufficientMessage);
        return;
    }
    const SinusoidFit fit = fitSinusoid(values, timing.dt, timing.period, kTolerance);
    report(bench.results(), variable, fit);
    ChartModel& chart = openVariableChart(bench, GraphKind::Amplitude, variable.name);
    fillAmplitudeChart(chart, "Amplitude Estimation", 2, values.size(), timing.dt,
                       [&](int series, std::size_t p) {
                           // Both returns must have the type long double, as the lambda's return
                           // type is deduced from them.
                           if (series == 0)
                               return values[p];
                           return fitted(fit, timing.dt * static_cast<long double>(p), timing.period);
                       });
    if (input.removePeriod)
        removePeriod(bench, variable, values, fit, timing);
}
