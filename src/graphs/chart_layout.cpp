/*
 * Turns a chart model and a surface size into pixel geometry, then answers questions from that
 * geometry. layoutChart reserves space for titles and labels, gets the value axis from valueScale,
 * takes off the 3-D depth and finally fixes slot width, scroll, bars and the visible points.
 * hitTest, reduceSeries and labelStep work on the finished ChartGeometry, so it must come from the
 * same chart in its present state. Nothing is kept between calls.
 */
#include "graphs/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "graphs/chart_model.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// 1, 2 or 5 times a power of ten, at least `raw`.
double niceStep(double raw)
{
    // The negated test also catches NaN, for which log10 and the loop below would give no usable
    // step.
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    // For 0.03 the power is 0.01, and 0.01 and 0.02 are too small, so the step is 0.05. The tiny
    // tolerance stops a value a rounding error above 0.02 from jumping to 0.05.
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw * (1 - 1e-12))
            return factor * power;
    }
    return 10 * power;
}

// A tenth of the larger magnitude, but at least 0.1, so a range around zero can be opened as well.
double spreadOf(double lo, double hi)
{
    return std::max({std::fabs(lo), std::fabs(hi), 1.0}) * 0.1;
}

}  // namespace

SeriesStyle seriesStyle(const ChartModel& chart, int series)
{
    switch (chart.chartType()) {
    case ChartKindCode::Bar: return SeriesStyle::Bar;
    case ChartKindCode::Spline: return SeriesStyle::Spline;
    case ChartKindCode::Area: return SeriesStyle::Area;
    case ChartKindCode::Line: return SeriesStyle::Line;
    case ChartKindCode::Mixed:
        // The test graphs: the outer series are the bounds, the inner ones the differences.
        if (chart.seriesCount() >= 3)
            return series == 0 || series == chart.seriesCount() - 1 ? SeriesStyle::DashedLine : SeriesStyle::Bar;
        return SeriesStyle::Line;
    }
    return SeriesStyle::Line;
}

std::string valueAxisText(double value, int decimals)
{
    if (std::fabs(value) < 1e-300)
        value = 0;  // no "-0.00"
    return formatFixed(value, 15, std::clamp(decimals, 0, 15));
}

ChartScale valueScale(const ChartModel& chart, double plotHeight)
{
    // Without data the axis runs from 0 to 1, unless bounds are set.
    auto [dataLo, dataHi] = chart.hasData() && chart.pointCount() > 0 && chart.seriesCount() > 0
                                ? chart.valueRange()
                                : std::pair<float, float>(0.0f, 1.0f);
    const auto lowBound = chart.axisBound(0);
    const auto highBound = chart.axisBound(1);
    double lo = lowBound ? *lowBound : dataLo;
    double hi = highBound ? *highBound : dataHi;
    if (lowBound && highBound) {
        if (lo > hi)
            std::swap(lo, hi);
    } else if (lowBound) {
        // A lower bound above all the data pulls the upper end up to it, and the block below then
        // opens the range. With bound 10 and data 2 to 5, both ends become 10 and the axis ends at
        // 11 before rounding.
        hi = std::max(hi, lo);
    } else if (highBound) {
        lo = std::min(lo, hi);
    }
    if (!(hi > lo)) {
        // Equal bounds, or one bound on the data's only value: open the
        // range on the automatic side, or on both.
        double spread = spreadOf(lo, hi);
        if (lowBound && !highBound) {
            hi = lo + spread;
        } else if (highBound && !lowBound) {
            lo = hi - spread;
        } else {
            // Two equal bounds also land here and are widened although both are set: 5 and 5 give
            // 4.5 to 5.5.
            lo -= spread;
            hi += spread;
        }
        if (!(hi > lo))
            hi = lo + 1;
    }

    ChartScale scale;
    // Aims at one tick per 32 pixels, within 2 to 20; a height of 200 asks for 6.
    int wanted = std::clamp(static_cast<int>(plotHeight / 32), 2, 20);
    // Ticks lie on multiples of a step no finer than the last decimal the
    // labels show, so that adjacent labels never read the same.
    const double unit = std::pow(10.0, -std::clamp(chart.decimals(), 0, 15));
    double step = std::max(niceStep((hi - lo) / wanted), unit);
    // Only automatic ends are rounded outwards. Data from 3 to 97 at 6 wanted ticks needs a raw
    // step of about 15.7, which becomes 20, so the axis runs from 0 to 100.
    if (!lowBound)
        lo = std::floor(lo / step) * step;
    if (!highBound)
        hi = std::ceil(hi / step) * step;
    if (!(hi > lo))
        hi = lo + step;
    scale.lo = lo;
    scale.hi = hi;
    // Bounds that are set need not lie on a tick: a finer step keeps at
    // least two labelled ticks, so the axis can still be read, as long as
    // their texts do not run into each other.
    const double minimumSpacing = 16;
    // With both bounds set, 1 to 9, no decimals and a height of 64, step 5 yields the single tick
    // 5. The finer step 2 is 16 pixels apart, just enough, and the second pass gives 2, 4, 6 and
    // 8.
    for (int finer = 0; finer < 4; ++finer) {
        scale.ticks.clear();
        double first = std::ceil(lo / step - 1e-9) * step;
        for (int i = 0; i <= 40; ++i) {
            // Multiplying instead of adding step by step keeps rounding errors from piling up; the
            // small allowance keeps a tick that falls on the upper end.
            double tick = first + i * step;
            if (tick > hi + step * 1e-9)
                break;
            scale.ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
        }
        double finerStep = niceStep(step / 2.5);
        if (scale.ticks.size() >= 2 || finerStep < unit * (1 - 1e-9) ||
            finerStep / (hi - lo) * plotHeight < minimumSpacing)
            break;
        step = finerStep;
    }
    // A span too narrow for two ticks at those decimals shows its bounds.
    if (scale.ticks.size() < 2)
        scale.ticks = {lo, hi};
    return scale;
}

double ChartGeometry::x(int point, int seriesIndex) const
{
    double shift = seriesIndex < static_cast<int>(barShift.size()) ? barShift[static_cast<std::size_t>(seriesIndex)] : 0;
    // A point sits in the middle of its slot: with slot 20, no scroll and a left edge of 50, point
    // 2 of series 0 lies at 100. hitTest inverts this formula, so the two must change together.
    return front.left + (point + 0.5) * slot - scroll + seriesIndex * depthX + shift;
}

double ChartGeometry::y(double value, int seriesIndex) const
{
    // The division relies on a scale whose ends differ, as valueScale delivers. Pixels grow
    // downwards, hence the subtraction from the bottom edge.
    double fraction = (value - scale.lo) / (scale.hi - scale.lo);
    return front.bottom - fraction * front.height() - seriesIndex * depthY;
}

double ChartGeometry::baseValue() const
{
    if (scale.lo <= 0 && scale.hi >= 0)
        return 0;
    // An axis from 5 to 20 gives 5, and one from -20 to -5 gives -5.
    return scale.lo > 0 ? scale.lo : scale.hi;
}

ChartGeometry layoutChart(const ChartModel& chart, const ChartSurface& surface)
{
    ChartGeometry g;
    const ChartModel::Gaps& gaps = chart.gaps();
    g.points = chart.hasData() ? chart.pointCount() : 0;
    g.series = chart.hasData() ? chart.seriesCount() : 0;

    double top = 0;
    if (chart.paletteBar()) {
        g.paletteBar = {0, 0, surface.width, surface.paletteBarHeight};
        top = surface.paletteBarHeight;
    }
    double headingSpace = chart.titleText(ChartTitle::Top).empty() ? 0 : surface.titleHeight + 10;
    // The gap set in the chart is a minimum; the space its texts need wins when it is larger.
    g.area.top = top + std::max<double>(gaps.top, headingSpace);
    double bottomSpace = surface.textHeight + 6;
    if (!chart.titleText(ChartTitle::Bottom).empty())
        bottomSpace += surface.titleHeight + 4;
    g.area.bottom = surface.height - std::max<double>(gaps.bottom, bottomSpace);

    // The value axis texts need the plot's height first; the 3-D depth is
    // taken off the front plane afterwards and changes the ticks little.
    double plotHeight = std::max(1.0, g.area.height());
    g.scale = valueScale(chart, plotHeight);
    double widest = 0;
    // Calling an empty std::function would throw, so a surface without a text measure simply
    // reserves no label width.
    if (surface.textWidth) {
        for (double tick : g.scale.ticks)
            widest = std::max(widest, surface.textWidth(valueAxisText(tick, chart.decimals())));
    }
    double leftTitle = chart.titleText(ChartTitle::Left).empty() ? 0 : surface.titleHeight + 6;
    g.area.left = std::max<double>(gaps.left, leftTitle + widest + 10);
    g.valueLabelRight = g.area.left - 6;
    double rightTitle = chart.titleText(ChartTitle::Right).empty() ? 0 : surface.titleHeight + 8;
    g.area.right = surface.width - std::max<double>(gaps.right, rightTitle);
    // At least one pixel is kept in each direction, so a tiny surface cannot turn the plot area
    // inside out.
    if (g.area.right < g.area.left + 1)
        g.area.right = g.area.left + 1;
    if (g.area.bottom < g.area.top + 1)
        g.area.bottom = g.area.top + 1;

    g.front = g.area;
    if (chart.chart3D()) {
        int layers = std::max(1, g.series);
        // The depth is per series and capped: a 400 by 200 area with two series gives 30, cut to
        // 24, and an angleY of 30 degrees then makes depthX 16.8.
        double depth = std::min({g.area.width(), g.area.height()}) * 0.3 / layers;
        depth = std::min(depth, 24.0);
        g.depthX = depth * std::sin(chart.angleY() * pi / 180) * 1.4;
        g.depthY = depth * std::sin(chart.angleX() * pi / 180) * 1.4;
        // The front plane gives up one offset per series, which leaves the rear series room inside
        // the area.
        g.front.right = g.area.right - g.depthX * layers;
        g.front.top = g.area.top + g.depthY * layers;
    }

    int points = std::max(1, g.points);
    // Zoom level 1 doubles the content: a front 400 wide with 100 points gets slots of 8 and a
    // maxScroll of 400. A fixedGap of 1 halves the slots to 4, and nothing is left to scroll.
    double content = g.front.width() * (1.0 + std::max(0, chart.zoomLevel()));
    double condense = 1.0 + std::clamp(chart.fixedGap(), 0, 9);
    g.slot = content / points / condense;
    g.maxScroll = std::max(0.0, g.slot * points - g.front.width());
    // A requested offset beyond the new maximum, for instance after zooming out, is pulled back;
    // later calculations use this clamped value.
    g.scroll = std::clamp(surface.scroll, 0.0, g.maxScroll);
    double groupWidth = g.slot * (chart.fixedGap() > 0 ? 1.0 : 0.75);
    g.barWidth = groupWidth;
    g.barShift.assign(static_cast<std::size_t>(g.series), 0.0);
    if (!chart.chart3D()) {
        std::vector<int> bars;
        for (int s = 0; s < g.series; ++s)
            if (seriesStyle(chart, s) == SeriesStyle::Bar)
                bars.push_back(s);
        if (!bars.empty()) {
            // With slot 20 and no fixed gap the group is 15 wide, so two bar series get bars of
            // 7.5 shifted by -3.75 and 3.75.
            g.barWidth = groupWidth / static_cast<double>(bars.size());
            for (std::size_t i = 0; i < bars.size(); ++i)
                g.barShift[static_cast<std::size_t>(bars[i])] = -groupWidth / 2 + (i + 0.5) * g.barWidth;
        }
    }
    if (g.points > 0) {
        double firstRaw = std::floor(g.scroll / g.slot - 1);
        double lastRaw = std::ceil((g.scroll + g.front.width()) / g.slot);
        // Clamping happens before the cast because converting a double outside int's range is
        // undefined. Without points this block is skipped, and lastVisible stays at -1, below
        // firstVisible.
        g.firstVisible = static_cast<int>(std::clamp(firstRaw, 0.0, static_cast<double>(g.points - 1)));
        g.lastVisible = static_cast<int>(std::clamp(lastRaw, 0.0, static_cast<double>(g.points - 1)));
    }
    return g;
}

std::optional<ChartHit> hitTest(const ChartModel& chart, const ChartGeometry& g, double x, double y)
{
    if (g.points <= 0 || g.series <= 0)
        return std::nullopt;
    std::optional<ChartHit> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    // This widens the search for candidates and does not limit the distance of a hit, so a click
    // far from the data still returns the nearest candidate.
    const double reach = 12;
    for (int s = 0; s < g.series; ++s) {
        // Solves ChartGeometry::x for the point index but leaves out the bar shift; rounding
        // outwards below brings in the neighbours, and the true distances include the shift.
        double along = (x - s * g.depthX - g.front.left + g.scroll) / g.slot - 0.5;
        double fromRaw = std::floor(along - reach / g.slot);
        double toRaw = std::ceil(along + reach / g.slot);
        // Only points the chart shows: a zoomed chart hides the ones scrolled away.
        int shownFirst = g.firstVisible, shownLast = g.lastVisible;
        // Both loops stop when one point is left, so the clamps below keep a valid range.
        while (shownFirst < shownLast && g.x(shownFirst, s) < g.front.left - 0.5)
            ++shownFirst;
        while (shownLast > shownFirst && g.x(shownLast, s) > g.area.right + 0.5)
            --shownLast;
        int from = static_cast<int>(std::clamp(fromRaw, static_cast<double>(shownFirst),
                                               static_cast<double>(shownLast)));
        int to = static_cast<int>(std::clamp(toRaw, static_cast<double>(shownFirst),
                                             static_cast<double>(shownLast)));
        const std::vector<float>& values = chart.seriesValues(s);
        for (int p = from; p <= to; ++p) {
            double dx = g.x(p, s) - x;
            double dy = g.y(values[static_cast<std::size_t>(p)], s) - y;
            double distance = dx * dx + dy * dy;
            // The strict comparison keeps the earlier series and point on a tie and passes over
            // distances that are NaN.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = ChartHit{s, p};
            }
        }
    }
    return best;
}

bool needsReduction(const ChartGeometry& g)
{
    return g.slot < 1.0;
}

std::vector<ChartColumn> reduceSeries(const ChartModel& chart, const ChartGeometry& g, int series)
{
    std::vector<ChartColumn> columns;
    if (g.lastVisible < g.firstVisible)
        return columns;
    const std::vector<float>& values = chart.seriesValues(series);
    // Left edge of point 0's slot, scroll and series offset included, so the expression in the
    // loop equals g.x for the point.
    double origin = g.x(0, series) - 0.5 * g.slot;
    long long currentColumn = std::numeric_limits<long long>::min();
    columns.reserve(static_cast<std::size_t>(g.front.width()) + 4);
    for (int p = g.firstVisible; p <= g.lastVisible; ++p) {
        float v = values[static_cast<std::size_t>(p)];
        auto column = static_cast<long long>(std::floor(origin + (p + 0.5) * g.slot));
        // Positions rise with the index, so points of one column are neighbours and comparing with
        // the latest column is enough. At slot 0.25 about four points share an entry.
        if (column != currentColumn) {
            currentColumn = column;
            columns.push_back({static_cast<double>(column) + 0.5, v, v, v, v});
        } else {
            ChartColumn& c = columns.back();
            c.last = v;
            c.min = std::min(c.min, v);
            c.max = std::max(c.max, v);
        }
    }
    return columns;
}

int labelStep(const ChartGeometry& g, double widestLabel)
{
    // Eight pixels are kept free between labels. A label 40 wide at slot 10 needs 4.8 slots, so
    // the step is 5.
    double needed = (widestLabel + 8) / g.slot;
    if (!(needed > 1))
        return 1;
    // The cap keeps the cast within int's range when slots are extremely narrow.
    return static_cast<int>(std::min(needed, 1e9)) + 1;
}
