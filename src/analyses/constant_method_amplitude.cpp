/*
 * Fits one sinusoid per period, runs a straight line through the fitted amplitudes and takes the
 * line's value at the middle of the data. The length check comes first, then estimate does the
 * arithmetic, report writes the three results, and the chart gets the data as series 0 and the
 * fitted curve as series 1. The report rounds the amplitude to a 6-byte real; the curve uses it
 * unrounded.
 */
#include "analyses/constant_method_amplitude.h"

#include <cmath>

#include "analyses/amplitude_common.h"
#include "analyses/stats/column_statistics.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "graphs/variable_chart.h"
#include "results/report_sink.h"

namespace {

struct Estimate {
    long double constant = 0.0L;  // the mean constant, a 6-byte real
    long double phase = 0.0L;     // the mean phase, a 6-byte real
    long double amplitude = 0.0L; // the fitted amplitude half-way through the data
};

Estimate estimate(std::span<const long double> values, const AmplitudeTiming& timing)
{
    const PeriodFits fits = fitPeriods(values, timing, fittedPeriodCount(values.size(), timing.steps),
                                       kAmplitudeEstimationTolerance);
    // Period i stands at i - 1: the slope is per period.
    const LineFit line = fitLine(fits.amplitudes, 1.0L);
    const long double n = static_cast<long double>(values.size());
    // Half the data's duration divided by the period gives the line's x in periods: 120 values at
    // dt 1 with period 12 give x = 5, so the amplitude is intercept + 5 * slope.
    return {meanHeld48(fits.constants), meanHeld48(fits.phases),
            line.intercept + line.slope * 0.5L * n * timing.dt / timing.period};
}

void report(ReportSink& sink, const PickedVariable& variable, const Estimate& e)
{
    sink.appendLine(bareLabelLine(variable));
    sink.appendLine(locationLine(variable));
    sink.appendLine("constant" + std::string(1, TAB) + formatFixed(e.constant));
    sink.appendLine("phase angle" + std::string(1, TAB) + formatFixed(e.phase));
    sink.appendLine("amplitude" + std::string(1, TAB) + formatFixed(storeReal48(e.amplitude)));
}

}  // namespace

void constantMethodAmplitude(Workbench& bench, const AmplitudeEstimationInput& input, const PickedVariable& variable,
                             std::span<const long double> values)
{
    // Converted before the length check, which needs timing.steps.
    const AmplitudeTiming timing = amplitudeTiming(input.dtText, input.periodText);
    // Each period's sinusoid needs three points, the line two periods.
    if (values.size() < 3 || timing.steps < 3 || fewerPeriodsThan(values.size(), timing.steps, 2)) {
        messageBoxes().error(kInsufficientMessage);
        return;
    }
    const Estimate e = estimate(values, timing);
    report(bench.results(), variable, e);
    ChartModel& chart = openVariableChart(bench, GraphKind::Amplitude, variable.name);
    // Point p is zero-based while observation times count from 1, hence time(p + 1). The callback
    // refers to locals of this function, so it must not be kept after the call.
    fillAmplitudeChart(chart, "Estimation of Trend in Amplitude-Method 3", 2, values.size(), timing.dt,
                       [&](int series, std::size_t p) {
                           if (series == 0)
                               return values[p];
                           return e.constant + e.amplitude * std::sin(kTwoPi * timing.time(p + 1) / timing.period +
                                                                      e.phase);
                       });
}
