#include "analyses/spectral_density.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analyses/chart_bounds.h"
#include "analyses/stats/column_statistics.h"
#include "analyses/stats/lagged_sums.h"
#include "common/numbers.h"
#include "common/parallel_chunks.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"

namespace {

// The 80-bit 1/pi (mantissa A2F9836E4E44152A).
constexpr long double kInversePi = 0xA.2F9836E4E44152Ap-5L;

// Lags whose cosines are taken directly; beyond, cos(wk) comes first from
// the angle sum of a multiple of the block and a lag within it, so a long
// series needs some hundred extended cosines per period instead of one per
// lag (a cosine costs as much as a few hundred multiplications). The sum can
// differ from the direct cosine in its last extended bits, and now and then
// that changes the double term: such terms take the direct cosine (below).
// With M up to the block every cosine is taken directly.
constexpr int kCosineBlock = 64;

// cos(w k) for k = 0 .. m.
std::vector<long double> cosinesOfMultiples(long double w, int m)
{
    std::vector<long double> cosines(static_cast<std::size_t>(m) + 1);
    const int inBlock = std::min(m, kCosineBlock - 1);
    std::vector<long double> c(static_cast<std::size_t>(inBlock) + 1), s(c.size());
    for (int j = 0; j <= inBlock; ++j) {
        c[j] = std::cos(w * j);
        s[j] = std::sin(w * j);
    }
    for (int base = 0; base <= m; base += kCosineBlock) {
        const long double cb = std::cos(w * base);
        const long double sb = std::sin(w * base);
        for (int j = 0; j < kCosineBlock && base + j <= m; ++j)
            cosines[base + j] = base == 0 ? c[j] : j == 0 ? cb : cb * c[j] - sb * s[j];
    }
    return cosines;
}

// How far the angle sum may lie from the direct extended cosine: the sum
// of four cosines and sines each within two units of the 64th bit, their
// products and the difference rounded, with room to spare.
constexpr long double kAngleSumError = 0x1p-59L;

// Whether a weight times every cosine within kAngleSumError of the one that
// gave `term` rounds to the same double as `term` does.
bool termIsSettled(long double term, long double weight)
{
    const double stored = static_cast<double>(term);
    const long double below = (static_cast<long double>(stored) + std::nextafter(stored, -HUGE_VAL)) / 2;
    const long double above = (static_cast<long double>(stored) + std::nextafter(stored, HUGE_VAL)) / 2;
    // The spread of the cosines, and the rounding of both products to extended.
    const long double margin = std::fabs(weight) * kAngleSumError + std::fabs(term) * 0x1p-63L;
    return term - below > margin && above - term > margin;
}

// The term c(k) (1 + cos(pi k / M)) cos(w k) in extended precision, with the
// direct cosine where the angle sum does not settle the double it rounds to.
long double densityTerm(long double weighted, long double w, int k, long double angleSumCosine)
{
    const long double term = weighted * angleSumCosine;
    if (k % kCosineBlock == 0 || k < kCosineBlock || termIsSettled(term, weighted))
        return term;
    return weighted * std::cos(w * k);
}

struct Variable {
    PickedVariable picked;
    int n = 0;
    int m = 0;  // Trunc(n / 2)
    double c0 = 0.0;
    std::vector<long double> c;  // c(1) .. c(m) as read back from their General texts, c[0] unused
};

std::optional<Variable> loadVariable(const PickedVariable& picked, const std::vector<long double>& values,
                                     const std::string& key)
{
    Variable v;
    v.picked = picked;
    v.n = static_cast<int>(values.size());
    v.m = v.n / 2;
    const std::vector<double> c = autoCovariances(values, columnMean(values).mean, 0, v.m);
    v.c0 = c[0];
    if (!requireVariance(v.c0, key))
        return std::nullopt;
    v.c.assign(c.size(), 0.0L);
    for (int k = 1; k <= v.m; ++k)
        v.c[k] = plainValue(formatGeneral(c[k]));
    return v;
}

struct Density {
    std::vector<long double> w;  // w(1) .. w(m - 1), 6-byte reals; [0] unused
    std::vector<double> f;       // f(1) .. f(m - 1); [0] unused
};

// The Tukey-Hanning estimate at the periods T(i) = M - i + 1, i = 1 .. M - 1.
Density density(const Variable& v)
{
    const int m = v.m;
    // c(k) (1 + cos(pi k / M)), the weight held as a double; 0 at k = M.
    std::vector<long double> weighted(static_cast<std::size_t>(m) + 1, 0.0L);
    for (int k = 1; k <= m; ++k) {
        const double angle = storeDouble(kPi * k / m);
        weighted[k] = v.c[k] * storeDouble(1.0L + std::cos(static_cast<long double>(angle)));
    }
    Density d;
    d.w.assign(static_cast<std::size_t>(std::max(m, 1)), 0.0L);
    d.f.assign(d.w.size(), 0.0);
    // Each period's sum is its own, in lag order: the periods run side by side.
    forEachChunk(static_cast<std::size_t>(std::max(m - 1, 0)), 16, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin + 1; i <= end; ++i) {
            const int period = m - static_cast<int>(i) + 1;
            const long double w = storeReal48(kTwoPi / period);
            const std::vector<long double> cosines = cosinesOfMultiples(w, m);
            // Added in extended precision, then stored: not a double addition.
            long double sum = 0.0L;
            for (int k = 1; k <= m; ++k)
                sum = storeDouble(sum + storeDouble(densityTerm(weighted[k], w, k, cosines[k])));
            d.w[i] = w;
            d.f[i] = storeDouble((v.c0 + sum) * kInversePi);
        }
    });
    return d;
}

void reportDominant(ReportSink& report, int place, const DensitySlot& slot)
{
    report.appendLine("dominant period" + std::to_string(place) + ":\t" + slot.period + "\tvalue\t" + slot.value);
    report.appendLine("");
}

void reportVariable(const Variable& v, ReportSink& report, ChartModel& chart)
{
    appendHeading(report, "Spectral Density Function Calculations");
    appendVariableLines(report, v.picked);
    report.appendLine(" ");
    // The one series, whatever else a pre-filled Selected list holds.
    chart.setThisSerie(0);
    report.appendLine("# Of Data Points\t" + std::to_string(v.n));
    report.appendLine(" ");

    const Density d = density(v);
    std::vector<std::string> periodTexts, fTexts;
    ChartBounds bounds;
    for (int i = 1; i <= v.m - 1; ++i) {
        const std::string period = std::to_string(v.m - i + 1);
        periodTexts.push_back(period);
        fTexts.push_back(formatGeneral(d.f[i]));
        report.appendLine("w(" + std::to_string(i) + "):\t" + formatFixed(d.w[i]) + "\tT:\t" + period + "\tf(w" +
                          std::to_string(i) + "):\t" + formatFixed(d.f[i]));
        writeBoundedPoint(chart, 0, v.m - i, d.f[i], bounds);
    }
    chart.dataClose();
    // Fewer than 4 data points give no density to bound the axis.
    if (v.m >= 2) {
        chart.setAxisBound(1, bounds.max);
        chart.setAxisBound(0, bounds.min);
    }

    const auto [first, second] = dominantPeriods(peakSlots(periodTexts, fTexts));
    report.appendLine("");
    reportDominant(report, 1, first);
    reportDominant(report, 2, second);
}

bool ranksAbove(const DensitySlot& a, const DensitySlot& b)
{
    if (a.kind != b.kind)
        return a.kind > b.kind;
    return a.kind == DensitySlot::Kind::Peak && plainValue(a.value) > plainValue(b.value);
}

}  // namespace

std::vector<DensitySlot> peakSlots(const std::vector<std::string>& periodTexts, const std::vector<std::string>& fTexts)
{
    std::vector<DensitySlot> slots(1);
    bool rising = false;
    for (std::size_t i = 0; i + 1 < fTexts.size(); ++i) {
        if (plainValue(fTexts[i]) - plainValue(fTexts[i + 1]) < 0) {
            rising = true;
            slots.back() = {DensitySlot::Kind::Peak, periodTexts[i + 1], fTexts[i + 1]};
        } else if (rising) {
            rising = false;
            slots.push_back({DensitySlot::Kind::Zero, "0", "0"});
        }
    }
    return slots;
}

std::pair<DensitySlot, DensitySlot> dominantPeriods(const std::vector<DensitySlot>& slots)
{
    DensitySlot first, second;
    for (const DensitySlot& slot : slots) {
        if (ranksAbove(slot, first)) {
            second = first;
            first = slot;
        } else if (ranksAbove(slot, second)) {
            second = slot;
        }
    }
    return {first, second};
}

bool runSpectralDensity(const AnalysisRun& run, const SpectralDensityInput& input)
{
    const std::vector<PickedVariable> walk = selectedVariableWalk(run.bench, input.selected);
    const std::optional<std::vector<std::vector<long double>>> values = checkedColumnValues(walk);
    if (!values || input.selected.empty())
        return false;
    // One variable; an entry that names no open column leaves the chart empty.
    std::optional<Variable> variable;
    if (!walk.empty()) {
        variable = loadVariable(walk[0], (*values)[0], input.selected[walk[0].selectedIndex]);
        if (!variable)
            return false;
    }

    ChartModel& chart = run.bench.openChart(GraphKind::SpectralDensity);
    const int points = variable ? variable->m : 0;
    chart.dataOpen(1, points);
    chart.setThisSerie(0);
    for (int p = 0; p < points; ++p)
        chart.setPointValue(p, 0.0L);
    if (variable)
        reportVariable(*variable, run.bench.results(), chart);
    else
        chart.dataClose();

    run.closeDialog();
    run.bench.bringResultsToFront();
    run.bench.bringChartToFront();
    return true;
}
