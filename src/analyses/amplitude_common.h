#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/analysis_base.h"

class ChartModel;
class ReportSink;

// What the amplitude dialogs share: their Period and dt fields, the split of
// a series into periods, the per-period sinusoid fits and the chart fill.

inline constexpr const char* kPeriodMessage = "Period Is Not A Valid Real Value";
inline constexpr const char* kMultipleMessage = "Period Should Be A Multiple Of dt";
inline constexpr const char* kLargerMessage = "Period Should Be Larger Than dt";
inline constexpr const char* kInsufficientMessage = "Insufficient Number Of Data Points";

// A real field whose value, held as a 6-byte real, is above 0.
bool positiveReal48Field(std::string_view text);
// A real field whose value is above 0.
bool positiveRealField(std::string_view text);

// The number m of steps dt in the Period: q = P / dt on the fields' extended
// values counts as whole when it lies within 1e-9 of a whole m >= 1, so a
// Period of 1.3 with dt 0.1 (q one unit in the last place below 13) holds 13
// steps. nullopt when q is not whole.
std::optional<long long> periodSteps(std::string_view periodText, std::string_view dtText);

// Whose OK checks: the estimation tests dt and the Period as 6-byte reals
// and wants the Period above dt; the trend in amplitude tests their plain
// values and has no such test.
enum class AmplitudeChecks { Estimation, Trend };

// The dialogs' OK checks in their order: dt, then the Period (its message
// only when dt passed), then, when both passed, the multiple of dt and, for
// the estimation, the Period above dt, both shown when both fail.
bool amplitudeFieldsValid(std::string_view dtText, std::string_view periodText, AmplitudeChecks dialog);

// The Period's spin button: whole steps of 1, never below 1.
SpinStep periodSpin();

// The fields as one variable's run reads them: dt and P as 6-byte reals and
// the whole number of data points per period.
struct AmplitudeTiming {
    long double dt = 1.0L;
    long double period = 1.0L;
    long long steps = 1;

    // t_k = dt * (k - 1) as a 6-byte real, k from 1: the fits' time of point k.
    long double time(std::size_t k) const;
};
// The fields must have passed amplitudeFieldsValid.
AmplitudeTiming amplitudeTiming(std::string_view dtText, std::string_view periodText);

// Whether fewer than `periods` whole periods fit in the n points.
bool fewerPeriodsThan(std::size_t n, long long steps, long long periods);

// The number of periods of the per-period fits: the whole periods, and a
// last, shorter one only when it holds more than 2 points.
std::size_t fittedPeriodCount(std::size_t n, long long steps);
// Period i (from 0): its `steps` points, fewer in a last, shorter period.
std::span<const long double> periodOf(std::span<const long double> values, long long steps, std::size_t i);

// The per-period sinusoid fits of the first `count` periods, each value as it
// reads back from its General text.
struct PeriodFits {
    std::vector<long double> constants;
    std::vector<long double> phases;
    std::vector<long double> amplitudes;
};
// With a phaseLines sink each fit appends its "c" line.
PeriodFits fitPeriods(std::span<const long double> values, const AmplitudeTiming& timing, std::size_t count,
                      long double tolerance, ReportSink* phaseLines = nullptr);

// The mean with the sum held as a 6-byte real after every term, the mean too.
long double meanHeld48(std::span<const long double> values);


// The run of an amplitude dialog whose fields passed: every selected column
// checked and converted, then each variable through the routine in worksheet
// order, and the dialog closed. A failing column, or an empty Selected list,
// runs none.
template <typename Input>
void runEachVariable(const AnalysisRun& run, const Input& input,
                     void (*routine)(Workbench&, const Input&, const PickedVariable&, std::span<const long double>))
{
    const std::vector<PickedVariable> picked = selectedVariableWalk(run.bench, input.selected);
    const std::optional<std::vector<std::vector<long double>>> values = checkedColumnValues(picked);
    if (!values || input.selected.empty())
        return;
    for (std::size_t i = 0; i < picked.size(); ++i)
        routine(run.bench, input, picked[i], (*values)[i]);
    run.closeDialog();
}

// Fills a new amplitude chart: the heading, `series` series of `points`
// points, value(series, point) set point by point and series by series in
// that order, the labels dt * point, and the axis bounds at the smallest and
// largest value as stored.
void fillAmplitudeChart(ChartModel& chart, const std::string& heading, int series, std::size_t points,
                        long double dt, const std::function<long double(int series, std::size_t point)>& value);
