/*
 * Estimates how the amplitude of a periodic series changes with time, reports the coefficients and
 * charts the fitted curves beside the data. runTrendInAmplitude checks the fields and hands the
 * routine of the chosen method to runEachVariable. Each routine first asks timingFor whether the
 * data suffice and otherwise returns without report or chart. Two methods work from phaseLines,
 * which follows each position within the period from one period to the next; the third fits a
 * sinusoid per period and a line through the amplitudes. Slopes are therefore per period, and
 * times are divided by the period before they meet a slope.
 */
#include "analyses/trend_in_amplitude.h"

#include <cmath>
#include <optional>

#include "analyses/amplitude_common.h"
#include "analyses/stats/column_statistics.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "graphs/variable_chart.h"
#include "results/report_sink.h"
#include "worksheet/variable_picker.h"

namespace {

constexpr const char* kHeading = "Estimation of Trend in Amplitude";

using MethodRoutine = void (*)(Workbench&, const TrendInAmplitudeInput&, const PickedVariable&,
                               std::span<const long double>);
// Indexed by TrendMethod.
const MethodRoutine kMethods[] = {&amplitudeTrendAsymmetric, &amplitudeTrendSymmetric, &amplitudeTrendRegression};

// The timing of a variable that holds enough data for the method, else
// nullopt with the message shown: two whole periods, and three points per
// period where a sinusoid is fitted to one.
std::optional<AmplitudeTiming> timingFor(const TrendInAmplitudeInput& input, std::span<const long double> values,
                                         bool fitsSinusoids)
{
    const AmplitudeTiming timing = amplitudeTiming(input.dtText, input.periodText);
    // Two whole periods give each phase at least two values, without which fitLine has a zero
    // determinant. A sinusoid has three unknowns, hence at least three points per period.
    if (values.size() < 3 || fewerPeriodsThan(values.size(), timing.steps, 2) || (fitsSinusoids && timing.steps < 3)) {
        messageBoxes().error(kInsufficientMessage);
        return std::nullopt;
    }
    return timing;
}

// The line through each phase's values over the periods, period i at i - 1,
// and the phases of the greatest and the smallest slope, the first phase
// winning among equal held slopes.
struct PhaseLines {
    // One per phase, in order, so phase j stands at index j - 1.
    std::vector<std::string> intercepts;  // General texts
    long double maxSlope = 0.0L;          // 6-byte reals
    long double minSlope = 0.0L;
    std::size_t maxPhase = 1;  // from 1
    std::size_t minPhase = 1;

    // Reads the reported text back, so further work uses the constant as printed and not fitLine's
    // own value.
    long double maxConstant() const { return toReal(intercepts[maxPhase - 1]); }
    long double minConstant() const { return toReal(intercepts[minPhase - 1]); }
};

PhaseLines phaseLines(std::span<const long double> values, long long steps)
{
    const std::size_t m = static_cast<std::size_t>(steps);
    PhaseLines lines;
    std::vector<long double> phase;
    for (std::size_t j = 1; j <= m; ++j) {
        phase.clear();
        // With 4 steps and 10 values, phase 1 takes indexes 0, 4, 8 and phase 3 only 2, 6: an
        // incomplete last period still counts for the phases it reaches.
        for (std::size_t k = j - 1; k < values.size(); k += m)
            phase.push_back(values[k]);
        const LineFit line = fitLine(phase, 1.0L);
        lines.intercepts.push_back(formatGeneral(line.intercept));
        const long double slope = storeReal48(viaText(line.slope));
        // The first phase is taken unconditionally. Compared with the initial 0 instead, a set of
        // all negative slopes would leave the maximum at 0. The strict comparisons let the earlier
        // phase win a tie.
        if (j == 1 || slope > lines.maxSlope) {
            lines.maxSlope = slope;
            lines.maxPhase = j;
        }
        if (j == 1 || slope < lines.minSlope) {
            lines.minSlope = slope;
            lines.minPhase = j;
        }
    }
    return lines;
}

void appendLabelLines(ReportSink& sink, const PickedVariable& variable)
{
    sink.appendLine(bareLabelLine(variable));
    sink.appendLine(locationLine(variable));
}

std::string valueLine(const char* name, long double value) { return name + std::string(1, TAB) + formatFixed(value); }

ChartModel& chartOf(Workbench& bench, const PickedVariable& variable)
{
    return openVariableChart(bench, GraphKind::TrendInAmplitude, variable.name);
}

// The envelopes of the symmetric method about the mean.
struct Envelopes {
    long double mean = 0.0L;     // mu
    long double growth = 0.0L;   // D: negative for a growing amplitude
    long double slope = 0.0L;    // s, the average slope
    long double lower = 0.0L;    // minConst
    long double upper = 0.0L;    // maxConst
    long double phase = 0.0L;    // of the first period's sinusoid
};

Envelopes envelopes(std::span<const long double> values, const PhaseLines& lines, const AmplitudeTiming& timing,
                    ReportSink& sink)
{
    Envelopes e;
    e.mean = meanHeld48(values);
    const long double cmax = storeReal48(lines.maxConstant()), cmin = storeReal48(lines.minConstant());
    // The gap between the two extreme lines at the first period, less their gap two periods later.
    // Constants 12 and 8 with slopes 1 and -1 give 4 - |4 + 4| = -4, a growing amplitude. When the
    // steepest rise belongs to the trough, constants 8 and 12 give 4 - |4 - 4| = 4, a decaying
    // one.
    e.growth = storeReal48(std::fabs(cmax - cmin) -
                           std::fabs(2.0L * (lines.maxSlope - lines.minSlope) + (cmax - cmin)));
    e.slope = storeReal48((std::fabs(lines.maxSlope) + std::fabs(lines.minSlope)) / 2.0L);
    // The average distance of the two constants from the mean, so the envelopes start symmetric
    // about it: mean 10 with constants 12 and 8 gives d = 2, lower 8 and upper 12.
    const long double d =
        storeReal48((std::fabs(e.mean - lines.maxConstant()) + std::fabs(e.mean - lines.minConstant())) / 2.0L);
    e.lower = storeReal48(e.mean - d);
    e.upper = storeReal48(e.mean + d);
    // Passing the sink makes this fit append its phase line, so calling envelopes also writes to
    // the report.
    e.phase = fitSinusoid(periodOf(values, timing.steps, 0), timing.dt, timing.period, kAmplitudeTrendTolerance,
                          &sink)
                  .phase;
    return e;
}

// The series of the symmetric chart at one point; a decaying amplitude
// settles at the mean once the lower envelope reaches it, and stays there.
class SymmetricSeries {
public:
    // Keeps references only, so both arguments must outlive the object.
    SymmetricSeries(const Envelopes& e, const AmplitudeTiming& timing) : e_(e), timing_(timing) {}

    // Series 1 is the upper envelope, 2 the lower, and any other number the sinusoid between them.
    // The result can depend on earlier calls, since series 2 sets settled_ and the sinusoid reads
    // it.
    long double value(int series, long double t)
    {
        const long double along = e_.slope * t / timing_.period;
        const bool growing = e_.growth < 0;
        switch (series) {
        // A decaying envelope is cut off at the mean so that it can't cross it. With upper 12,
        // mean 10, slope 1 and period 4 it is 11 at t = 4, 10 at t = 8 and still 10 at t = 12.
        // Series 2 mirrors this through lower(), which a growing amplitude bypasses, so it never
        // settles.
        case 1: return growing ? e_.upper + along : std::max(e_.upper - along, e_.mean);
        case 2: return growing ? e_.lower - along : lower(e_.lower + along);
        default: break;
        }
        if (!growing && settled_)
            return e_.mean;
        // The phase expressed as time: pi/2 at period 4 is a shift of 1. The envelope is read at
        // this shifted time, while the angle uses t itself.
        const long double shifted = t - timing_.period * e_.phase / kTwoPi;
        const long double angle = kTwoPi * t / timing_.period + e_.phase;
        const long double envelope = e_.slope * shifted / timing_.period;
        // The inner bracket is the envelope's height; less the mean, it is the amplitude at this
        // moment.
        return e_.mean + ((growing ? e_.upper + envelope : e_.upper - envelope) - e_.mean) * std::sin(angle);
    }

private:
    long double lower(long double v)
    {
        if (v < e_.mean)
            return v;
        // Nothing resets this, so a chart needs an object of its own.
        settled_ = true;
        return e_.mean;
    }

    const Envelopes& e_;
    const AmplitudeTiming& timing_;
    bool settled_ = false;
};

}  // namespace

void amplitudeTrendAsymmetric(Workbench& bench, const TrendInAmplitudeInput& input, const PickedVariable& variable,
                              std::span<const long double> values)
{
    // No sinusoid is fitted here, so periods shorter than three steps are allowed.
    const std::optional<AmplitudeTiming> timing = timingFor(input, values, false);
    if (!timing)
        return;
    const PhaseLines lines = phaseLines(values, timing->steps);
    ReportSink& sink = bench.results();
    appendLabelLines(sink, variable);
    sink.appendLine(valueLine("maxslope", lines.maxSlope) + TAB + "const of max" + TAB +
                    lines.intercepts[lines.maxPhase - 1]);
    sink.appendLine(valueLine("minslope", lines.minSlope) + TAB + "const of min" + TAB +
                    lines.intercepts[lines.minPhase - 1]);

    const long double cmax = lines.maxConstant(), cmin = lines.minConstant();
    // A phase's constant belongs to its first occurrence, not to the start of the series. Each
    // line is therefore pinned there: it equals cmax at tmax and cmax + maxSlope one period later.
    const long double tmax = timing->time(lines.maxPhase), tmin = timing->time(lines.minPhase);
    fillAmplitudeChart(chartOf(bench, variable), kHeading, 3, values.size(), timing->dt,
                       [&](int series, std::size_t p) {
                           // p counts from 0, whereas time() takes point numbers from 1.
                           const long double t = timing->time(p + 1);
                           switch (series) {
                           case 1: return cmax + lines.maxSlope * (t - tmax) / timing->period;
                           case 2: return cmin + lines.minSlope * (t - tmin) / timing->period;
                           default: return values[p];
                           }
                       });
}

void amplitudeTrendSymmetric(Workbench& bench, const TrendInAmplitudeInput& input, const PickedVariable& variable,
                             std::span<const long double> values)
{
    const std::optional<AmplitudeTiming> timing = timingFor(input, values, true);
    if (!timing)
        return;
    ReportSink& sink = bench.results();
    // Has to run before the label lines to keep the report's order, because the phase line is
    // written inside it.
    const Envelopes e = envelopes(values, phaseLines(values, timing->steps), *timing, sink);
    appendLabelLines(sink, variable);
    sink.appendLine(valueLine("average slope", e.slope));
    sink.appendLine(valueLine("min const", e.lower) + TAB + valueLine("max const", e.upper));

    // One object serves all points and the lambda captures it by reference; a copy made for each
    // point would forget that the amplitude has settled.
    SymmetricSeries model(e, *timing);
    fillAmplitudeChart(chartOf(bench, variable), kHeading, 4, values.size(), timing->dt,
                       [&](int series, std::size_t p) {
                           return series == 0 ? values[p] : model.value(series, timing->time(p + 1));
                       });
}

void amplitudeTrendRegression(Workbench& bench, const TrendInAmplitudeInput& input, const PickedVariable& variable,
                              std::span<const long double> values)
{
    const std::optional<AmplitudeTiming> timing = timingFor(input, values, true);
    if (!timing)
        return;
    ReportSink& sink = bench.results();
    // The mean of all the data carries the two envelopes, while the mean of the fitted constants
    // further down carries the sinusoid; the two need not be equal.
    const long double mean = meanHeld48(values);
    // The sink is passed before the label lines are appended, so whatever the fits write stands
    // above them.
    const PeriodFits fits = fitPeriods(values, *timing, fittedPeriodCount(values.size(), timing->steps),
                                       kAmplitudeTrendTolerance, &sink);
    const long double constant = meanHeld48(fits.constants), phase = meanHeld48(fits.phases);
    // Period i stands at i - 1: the slope is per period.
    const LineFit line = fitLine(fits.amplitudes, 1.0L);
    appendLabelLines(sink, variable);
    sink.appendLine(valueLine("constant", constant));
    sink.appendLine(valueLine("phase angle", phase));
    sink.appendLine("trend of amplitude:" + std::string(1, TAB));
    sink.appendLine(valueLine("const of amplitude", line.intercept));
    sink.appendLine(valueLine("slope of amplitude", line.slope));

    fillAmplitudeChart(chartOf(bench, variable), "Estimation of Trend in Amplitude-Method 3", 4, values.size(),
                       timing->dt, [&](int series, std::size_t p) {
                           const long double t = timing->time(p + 1);
                           // The amplitude at time t. With intercept 2, slope 0.5 and period 4 it
                           // is 3 at t = 8, which puts the envelopes at mean + 3 and mean - 3.
                           const long double a = line.intercept + line.slope * t / timing->period;
                           switch (series) {
                           case 0: return values[p];
                           case 1: return mean + a;
                           case 2: return mean - a;
                           default: return constant + a * std::sin(kTwoPi * t / timing->period + phase);
                           }
                       });
}

void runTrendInAmplitude(const AnalysisRun& run, const TrendInAmplitudeInput& input)
{
    // Stops before any variable is handled; the routines then read the same two texts without
    // checking them again.
    if (!amplitudeFieldsValid(input.dtText, input.periodText, AmplitudeChecks::Trend))
        return;
    // The enumerator's value is the table index, so TrendMethod and kMethods must keep the same
    // order.
    runEachVariable(run, input, kMethods[static_cast<int>(input.method)]);
}

SpinStep trendDtSpin()
{
    // The last function holds only above 1: 1.5 less 1 is still positive, while exactly 1 would
    // leave 0 and is refused.
    return {&positiveRealField,
            [](std::string_view) { return kDtMessage; }, 1.0L,
            [](long double value) { return value - 1.0L > 0; }};
}
