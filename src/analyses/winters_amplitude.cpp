#include "analyses/winters_amplitude.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analyses/amplitude_common.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "graphs/variable_chart.h"
#include "results/report_sink.h"

namespace {

// Every intermediate series is held as the values of its General texts.
// Row i of the data-length series belongs to data point i + 1.
struct Season {
    std::size_t length = 0;    // L, data points per period
    std::size_t half = 0;      // h = L / 2
    std::size_t periods = 0;   // K, whole periods
    std::size_t used = 0;      // M = L * K, the points of the estimate
    long double shift = 0.0L;  // m0, a 6-byte real
    std::vector<long double> shifted;  // the data less m0
    std::vector<long double> pattern;  // rows 0 .. h + L - 1: one season on the shifted scale
};

long double sumOf(const std::vector<long double>& values, std::size_t first, std::size_t count)
{
    long double sum = 0.0L;
    for (std::size_t i = first; i < first + count; ++i)
        sum = storeDouble(sum + values[i]);
    return sum;
}

// The smaller of 0 and the smallest value.
long double shiftOf(std::span<const long double> values)
{
    return std::min(0.0L, storeReal48(*std::min_element(values.begin(), values.end())));
}

// Rows h .. h + M - L - 1: the moving average over one period, centred by a
// second average of two for an even period.
std::vector<long double> centredAverages(const Season& s)
{
    const std::vector<long double>& x = s.shifted;
    const std::size_t L = s.length, h = s.half, M = s.used;
    std::vector<long double> sums(M + 1), averages(M);
    const bool odd = L % 2 == 1;
    const std::size_t first = odd ? h : h - 1;
    sums[first] = viaText(sumOf(x, 0, L));
    for (std::size_t i = 1; i <= (odd ? M - L - 1 : M - L); ++i)
        sums[first + i] = viaText(sums[first + i - 1] - x[i - 1] + x[i + L - 1]);
    for (std::size_t j = h; j < h + M - L; ++j)
        averages[j] = viaText(odd ? checkedDivide(sums[j], static_cast<long double>(L))
                                  : checkedDivide(sums[j - 1] + sums[j], 2.0L * static_cast<long double>(L)));
    return averages;
}

// Rows h .. h + L - 1: the seasonal indices, normalised to add up to L.
std::vector<long double> seasonalIndices(const Season& s, const std::vector<long double>& averages)
{
    const std::size_t L = s.length, h = s.half, K = s.periods;
    std::vector<long double> ratios(s.used), indices(h + L);
    for (std::size_t j = h; j < h + s.used - L; ++j)
        ratios[j] = viaText(checkedDivide(s.shifted[j], averages[j]));
    long double total = 0.0L;
    for (std::size_t j = h; j < h + L; ++j) {
        long double sum = 0.0L;
        for (std::size_t p = 1; p < K; ++p)
            sum = storeDouble(sum + ratios[(p - 1) * L + j]);
        indices[j] = viaText(sum / static_cast<long double>(K));
        total = storeDouble(total + sum / static_cast<long double>(K));
    }
    for (std::size_t j = h; j < h + L; ++j)
        indices[j] = viaText(checkedDivide(indices[j] * static_cast<long double>(L), total));
    return indices;
}

void formPattern(Season& s)
{
    const std::vector<long double> indices = seasonalIndices(s, centredAverages(s));
    const long double mean = storeDouble(checkedDivide(sumOf(s.shifted, 0, s.used), static_cast<long double>(s.used)));
    s.pattern.assign(s.half + s.length, 0.0L);
    for (std::size_t j = s.half; j < s.half + s.length; ++j)
        s.pattern[j] = viaText(indices[j] * mean);
    for (std::size_t i = 0; i < s.half; ++i)
        s.pattern[i] = s.pattern[i + s.length];
}

// The pattern's range, peak to peak.
double rangeOf(const Season& s)
{
    long double maximum = storeReal48(s.pattern[s.half]), minimum = maximum;
    for (std::size_t j = s.half; j < s.half + s.length; ++j) {
        if (s.pattern[j] > maximum)
            maximum = storeReal48(s.pattern[j]);
        if (s.pattern[j] < minimum)
            minimum = storeReal48(s.pattern[j]);
    }
    return storeDouble(maximum - minimum);
}

void report(ReportSink& sink, const PickedVariable& variable, double amplitude)
{
    sink.appendLine("");
    sink.appendLine("Amplitude Estimation");
    sink.appendLine("");
    sink.appendLine(bareLabelLine(variable));
    sink.appendLine(locationLine(variable));
    sink.appendLine(" ");
    sink.appendLine("Amplitude Estimate" + std::string(2, TAB) + formatFixed(amplitude));
    sink.appendLine(" ");
}

}  // namespace

void wintersAmplitude(Workbench& bench, const AmplitudeEstimationInput& input, const PickedVariable& variable,
                      std::span<const long double> values)
{
    const long double period = static_cast<long double>(toInteger(input.periodText));
    const long double dt = storeReal48(toReal(input.dtText));
    const long double length = std::nearbyint(checkedDivide(period, dt));
    // At least two whole periods of data.
    if (length < 1.0L || static_cast<long double>(values.size()) < 2.0L * length) {
        messageBoxes().error(kInsufficientMessage);
        return;
    }
    Season s;
    s.length = static_cast<std::size_t>(length);
    s.half = s.length / 2;
    s.periods = values.size() / s.length;
    s.used = s.length * s.periods;
    s.shift = shiftOf(values);
    for (long double y : values)
        s.shifted.push_back(viaText(y - s.shift));
    formPattern(s);
    report(bench.results(), variable, rangeOf(s));

    ChartModel& chart = openVariableChart(bench, GraphKind::Amplitude, variable.name);
    fillAmplitudeChart(chart, "Amplitude Estimation", 2, values.size(), dt, [&](int series, std::size_t p) {
        return (series == 0 ? s.shifted[p] : s.pattern[p % s.length]) + s.shift;
    });
}
