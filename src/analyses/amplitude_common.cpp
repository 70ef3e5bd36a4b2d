/*
 * Validates the dt and Period texts, derives the number of data points per period, and cuts a
 * series into consecutive periods by that count. amplitudeFieldsValid has to pass first, since
 * amplitudeTiming throws when there is no whole count. The count then drives the slicing and
 * fitting. Values go through storeReal48 at fixed points, so moving or merging those roundings can
 * change the last digits.
 */
#include "analyses/amplitude_common.h"

#include <cmath>

#include "analyses/stats/column_statistics.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"

namespace {
constexpr long double kWholeTolerance = 1e-9L;
}  // namespace

// isRealField stays first so that plainValue is not reached with text that is no number. A
// positive value that stores as 0 is refused.
bool positiveReal48Field(std::string_view text) { return isRealField(text) && storeReal48(plainValue(text)) > 0; }

std::optional<long long> periodSteps(std::string_view periodText, std::string_view dtText)
{
    const long double q = checkedDivide(toReal(periodText), toReal(dtText));
    const long double whole = std::nearbyint(q);
    // 2.5 / 1 rounds to 2 and misses by 0.5, so it is refused; 0.3 / 1 rounds to 0 and fails the
    // first test. The upper limit keeps the cast within long long.
    if (whole < 1.0L || std::fabs(q - whole) > kWholeTolerance || whole > 9.0e18L)
        return std::nullopt;
    return static_cast<long long>(whole);
}

bool positiveRealField(std::string_view text) { return isRealField(text) && plainValue(text) > 0; }

bool amplitudeFieldsValid(std::string_view dtText, std::string_view periodText, AmplitudeChecks dialog)
{
    const bool estimation = dialog == AmplitudeChecks::Estimation;
    bool (*const positive)(std::string_view) = estimation ? &positiveReal48Field : &positiveRealField;
    FieldChecks checks;
    checks.require(positive(dtText), kDtMessage);
    checks.require(positive(periodText), kPeriodMessage);
    // Stops before periodSteps, which would otherwise divide by a dt that may be 0 or unreadable.
    if (!checks.passed())
        return false;
    const std::optional<long long> steps = periodSteps(periodText, dtText);
    checks.require(steps.has_value(), kMultipleMessage);
    // Empty steps also differ from 1, so the comparison alone decides then: Period 0.5 with dt 1
    // shows both messages. The steps != 1 part refuses a Period so little above dt that it counts
    // as one step.
    if (estimation)
        checks.also(toReal(periodText) > toReal(dtText) && steps != 1, kLargerMessage);
    return checks.passed();
}

SpinStep periodSpin()
{
    SpinStep spin{[](std::string_view text) { return isRealField(text) && plainValue(text) >= 0; },
                  [](std::string_view) { return kPeriodMessage; }, 1.0L,
                  [](long double value) { return value > 1; }};
    spin.wholeSteps = true;
    return spin;
}

long double AmplitudeTiming::time(std::size_t k) const
{
    return storeReal48(dt * static_cast<long double>(k - 1));
}

AmplitudeTiming amplitudeTiming(std::string_view dtText, std::string_view periodText)
{
    // The step count comes straight from the texts, not from the rounded dt and period stored
    // beside it.
    return {storeReal48(toReal(dtText)), storeReal48(toReal(periodText)), periodSteps(periodText, dtText).value()};
}

bool fewerPeriodsThan(std::size_t n, long long steps, long long periods)
{
    return static_cast<long long>(n) / steps < periods;
}

std::size_t fittedPeriodCount(std::size_t n, long long steps)
{
    const std::size_t m = static_cast<std::size_t>(steps);
    // 27 points at 12 steps leave 3 over and give 3 fits; 26 points leave 2 over and give 2.
    return n / m + (n % m > 2 ? 1 : 0);
}

std::span<const long double> periodOf(std::span<const long double> values, long long steps, std::size_t i)
{
    const std::size_t m = static_cast<std::size_t>(steps);
    // Clamping turns an i past the end into an empty span instead of an invalid subspan. With 27
    // points and 12 steps, i = 2 gives the 3 points from index 24.
    const std::size_t first = std::min(values.size(), i * m);
    return values.subspan(first, std::min(m, values.size() - first));
}

PeriodFits fitPeriods(std::span<const long double> values, const AmplitudeTiming& timing, std::size_t count,
                      long double tolerance, ReportSink* phaseLines)
{
    PeriodFits fits;
    for (std::size_t i = 0; i < count; ++i) {
        const SinusoidFit fit =
            fitSinusoid(periodOf(values, timing.steps, i), timing.dt, timing.period, tolerance, phaseLines);
        fits.constants.push_back(viaText(fit.constant));
        fits.phases.push_back(viaText(fit.phase));
        fits.amplitudes.push_back(viaText(fit.amplitude));
    }
    return fits;
}

long double meanHeld48(std::span<const long double> values)
{
    long double sum = 0.0L;
    for (long double value : values)
        sum = storeReal48(sum + value);
    return storeReal48(checkedDivide(sum, static_cast<long double>(values.size())));
}

void fillAmplitudeChart(ChartModel& chart, const std::string& heading, int series, std::size_t points,
                        long double dt, const std::function<long double(int series, std::size_t point)>& value)
{
    chart.setTitleText(ChartTitle::Top, heading);
    chart.dataOpen(series, static_cast<int>(points));
    double maximum = -1e230, minimum = 1e230;
    for (std::size_t p = 0; p < points; ++p) {
        const int point = static_cast<int>(p);
        for (int s = 0; s < series; ++s) {
            chart.setThisSerie(s);
            chart.setPointValue(point, checkedResult(value(s, p)));
            // Read back after storing, so the axis bounds agree with the values the chart holds.
            const double shown = chart.pointValue(point);
            if (shown > maximum)
                maximum = shown;
            if (shown < minimum)
                minimum = shown;
        }
        chart.setPointLabel(point, formatTimeLabel(dt * static_cast<long double>(p), 4));
    }
    chart.dataClose();
    chart.setAxisBound(1, maximum);
    chart.setAxisBound(0, minimum);
}
