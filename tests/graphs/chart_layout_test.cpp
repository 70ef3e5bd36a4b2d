/*
 * Tests the geometry of a chart without drawing it. A ChartModel is filled and laid out on a
 * made-up surface, and the results are checked: the value scale and its ticks, the mapping from
 * points to coordinates, and the hit test that maps back. Further tests cover zoom and scrolling,
 * the reduction of dense series and the spacing of labels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphs/chart_layout.h"
#include "graphs/chart_model.h"

namespace {

// Fills a model in the order it requires: open with the sizes, select each series, set its points,
// close. The point count comes from the first series, so there must be at least one series, and
// none may be longer than the first.
ChartModel chartOf(std::vector<std::vector<long double>> series)
{
    ChartModel chart;
    chart.dataOpen(static_cast<int>(series.size()), static_cast<int>(series[0].size()));
    for (std::size_t s = 0; s < series.size(); ++s) {
        chart.setThisSerie(static_cast<int>(s));
        for (std::size_t p = 0; p < series[s].size(); ++p)
            chart.setPointValue(static_cast<int>(p), series[s][p]);
    }
    chart.dataClose();
    return chart;
}

ChartSurface surface(double width = 600, double height = 400)
{
    ChartSurface s;
    s.width = width;
    s.height = height;
    // A fixed 7 units per character keeps the layout independent of installed fonts.
    s.textWidth = [](const std::string& text) { return 7.0 * text.size(); };
    return s;
}

}  // namespace

TEST(ChartScale, BoundsSetAreKeptTheOthersFollowTheData)
{
    struct Case {
        // An empty optional leaves that bound automatic.
        std::optional<long double> lo, hi;
        double wantLo, wantHi;  // NaN: only checked to cover the data
    };
    const Case cases[] = {
        {-1.0L, 1.0L, -1, 1},
        {std::nullopt, 10.0L, NAN, 10},
        {-5.0L, std::nullopt, -5, NAN},
        {2.0L, -2.0L, -2, 2},  // reversed
    };
    ChartModel chart = chartOf({{0.5L, 3.0L, -0.25L}});
    for (const Case& c : cases) {
        // One chart serves all the cases, so bounds left from the case before must go first.
        chart.clearAxisBound(0);
        chart.clearAxisBound(1);
        if (c.lo)
            chart.setAxisBound(0, *c.lo);
        if (c.hi)
            chart.setAxisBound(1, *c.hi);
        ChartScale scale = valueScale(chart, 300);
        EXPECT_LT(scale.lo, scale.hi);
        // A bound that was set must come back exactly. An automatic one need only reach the data,
        // whose extremes are -0.25 and 3.
        if (!std::isnan(c.wantLo))
            EXPECT_EQ(scale.lo, c.wantLo);
        else
            EXPECT_LE(scale.lo, -0.25);
        if (!std::isnan(c.wantHi))
            EXPECT_EQ(scale.hi, c.wantHi);
        else
            EXPECT_GE(scale.hi, 3.0);
        EXPECT_FALSE(scale.ticks.empty());
    }
}

TEST(ChartScale, EqualBoundsAndFlatDataNeverGiveAnEmptyRange)
{
    ChartModel flat = chartOf({{4, 4, 4}});
    EXPECT_LT(valueScale(flat, 300).lo, valueScale(flat, 300).hi);
    // Both bounds are 7, which leaves no span at all, and the data at 4 lies outside them. The
    // scale must still widen, since a zero span would make y() divide by zero.
    flat.setAxisBound(0, 7);
    flat.setAxisBound(1, 7);
    ChartScale scale = valueScale(flat, 300);
    EXPECT_LT(scale.lo, scale.hi);
    ChartGeometry g = layoutChart(flat, surface());
    EXPECT_TRUE(std::isfinite(g.y(7, 0)));
}

TEST(ChartLayout, HitTestFindsTheNearestExistingPoint)
{
    // The 2.5 keeps the series apart at point 2, where the other has 2. With equal values both
    // would lie on the same spot in the flat view and the series could not be told.
    ChartModel chart = chartOf({{0, 1, 2, 3, 4}, {4, 3, 2.5L, 1, 0}});
    for (bool threeD : {false, true}) {
        chart.setChart3D(threeD);
        ChartGeometry g = layoutChart(chart, surface());
        for (int s = 0; s < 2; ++s)
            for (int p = 0; p < 5; ++p) {
                auto hit = hitTest(chart, g, g.x(p, s), g.y(chart.value(s, p), s));
                ASSERT_TRUE(hit);
                EXPECT_EQ(hit->series, s);
                EXPECT_EQ(hit->point, p);
            }
        // Far outside the plot: still a point of the data.
        auto far = hitTest(chart, g, 5000, -5000);
        ASSERT_TRUE(far);
        EXPECT_EQ(far->point, 4);
    }
    // A model without data is the case in which no point is found.
    EXPECT_FALSE(hitTest(ChartModel(), layoutChart(ChartModel(), surface()), 10, 10));
}

TEST(ChartLayout, AZoomedChartIsHitOnlyOnThePointsItShows)
{
    ChartModel chart = chartOf({std::vector<long double>(60, 1), std::vector<long double>(60, 2)});
    chart.setZoomLevel(3);
    for (bool threeD : {false, true}) {
        chart.setChart3D(threeD);
        ChartSurface s = surface();
        // Scrolled to the middle, so that points are hidden on both sides. The two assertions
        // below make sure of that; otherwise the hits would prove nothing.
        s.scroll = 700;
        ChartGeometry g = layoutChart(chart, s);
        ASSERT_GT(g.firstVisible, 0);
        ASSERT_LT(g.lastVisible, 59);
        // Left of the plot, in the value axis texts, and right of it.
        for (double x : {5.0, g.front.left - 20, s.width - 5}) {
            auto hit = hitTest(chart, g, x, 200);
            ASSERT_TRUE(hit) << x;
            // The hit is turned back into a coordinate, which must lie within the plot; half a
            // unit is allowed for points on its edge.
            double at = g.x(hit->point, hit->series);
            EXPECT_GE(at, g.front.left - 0.5) << x;
            EXPECT_LE(at, g.area.right + 0.5) << x;
        }
    }
}

TEST(ChartLayout, SideBySideBarsAreHitByTheirOwnPlace)
{
    ChartModel chart = chartOf({{1, 2, 3}, {1, 2, 3}});  // equal values: only the place tells them apart
    chart.setChartType(ChartKindCode::Bar);
    ChartGeometry g = layoutChart(chart, surface());
    EXPECT_LT(g.x(1, 0), g.x(1, 1));
    EXPECT_NEAR(g.x(1, 1) - g.x(1, 0), g.barWidth, 1e-9);
    for (int s = 0; s < 2; ++s) {
        auto hit = hitTest(chart, g, g.x(1, s), g.y(2, s) + 5);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->series, s);
        EXPECT_EQ(hit->point, 1);
    }
}

TEST(ChartLayout, ZoomScrollsAndCondenseNarrows)
{
    ChartModel chart = chartOf({std::vector<long double>(100, 1)});
    ChartGeometry plain = layoutChart(chart, surface());
    EXPECT_EQ(plain.maxScroll, 0);
    chart.setZoomLevel(1);
    ChartSurface scrolled = surface();
    // Far beyond any real extent, so the layout must limit it to maxScroll. That shows the end of
    // the data: point 99 is visible and point 0 is not.
    scrolled.scroll = 1e9;
    ChartGeometry zoomed = layoutChart(chart, scrolled);
    EXPECT_DOUBLE_EQ(zoomed.slot, plain.slot * 2);
    EXPECT_DOUBLE_EQ(zoomed.scroll, zoomed.maxScroll);  // clamped
    EXPECT_EQ(zoomed.lastVisible, 99);
    EXPECT_GT(zoomed.firstVisible, 0);
    // Zoom is reset first, so the halved slot comes from the gap alone.
    chart.setZoomLevel(0);
    chart.setFixedGap(1);
    EXPECT_DOUBLE_EQ(layoutChart(chart, surface()).slot, plain.slot / 2);
}

TEST(ChartLayout, DenseSeriesReduceToOneEntryPerPixelColumn)
{
    std::vector<long double> values(200000);
    // Neighbours alternate between -1 and 1, and over 300 points share each unit of the 600 wide
    // surface. Keeping one sample per column would easily lose the spike at 123456, so each entry
    // has to carry the extremes of its points.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = (i % 2 == 0) ? -1 : 1;
    values[123456] = 50;
    ChartModel chart = chartOf({values});
    ChartGeometry g = layoutChart(chart, surface());
    ASSERT_TRUE(needsReduction(g));
    std::vector<ChartColumn> columns = reduceSeries(chart, g, 0);
    EXPECT_LE(columns.size(), static_cast<std::size_t>(g.front.width()) + 2);
    float top = -100;
    for (const ChartColumn& c : columns)
        top = std::max(top, c.max);
    EXPECT_EQ(top, 50.0f);  // a single spike survives
}

TEST(ChartLayout, LabelsThinOutWhenTheyWouldOverlap)
{
    ChartModel chart = chartOf({std::vector<long double>(1000, 0)});
    ChartGeometry g = layoutChart(chart, surface());
    int step = labelStep(g, 30);
    EXPECT_GT(step, 1);
    // A label 30 wide needs 8 more as a gap. With a slot of 0.5, for example, the step would have
    // to be at least 76.
    EXPECT_GE(step * g.slot, 30 + 8);
    EXPECT_EQ(labelStep(layoutChart(chartOf({{1, 2}}), surface()), 30), 1);
}

TEST(ChartLayout, ValueAxisTextsHaveTheChartsDecimals)
{
    EXPECT_EQ(valueAxisText(0.5, 2), "0.50");
    EXPECT_EQ(valueAxisText(-1, 4), "-1.0000");
    // Rounds to zero, and the sign must go too: plain formatting would give "-0.00".
    EXPECT_EQ(valueAxisText(-1e-320, 2), "0.00");
}

TEST(ChartScale, BoundsOffTheTicksStillGiveTwoTicksApartInASmallPlot)
{
    struct Case {
        long double lo, hi;
        double plotHeight;
    };
    const Case cases[] = {{16.2L, 58.7L, 60}, {0.013L, 0.0991L, 80}, {-7.9L, 4.1L, 40}, {101, 149, 300}};
    for (const Case& c : cases) {
        ChartModel chart = chartOf({{static_cast<long double>(c.lo), static_cast<long double>(c.hi)}});
        chart.setAxisBound(1, c.hi);
        chart.setAxisBound(0, c.lo);
        ChartScale scale = valueScale(chart, c.plotHeight);
        ASSERT_GE(scale.ticks.size(), 2u) << static_cast<double>(c.lo);
        // Distance of two ticks in plot units. For 16.2 to 58.7 on a height of 60, a step of 10
        // would give 10 / 42.5 * 60 = 14.1, which is too close; ticks at 20 and 40 would be 28.2
        // apart.
        double spacing = (scale.ticks[1] - scale.ticks[0]) / (scale.hi - scale.lo) * c.plotHeight;
        EXPECT_GE(spacing, 16) << "tick texts apart";
        for (double tick : scale.ticks) {
            EXPECT_GE(tick, scale.lo - 1e-9);
            EXPECT_LE(tick, scale.hi + 1e-9);
        }
    }
}

TEST(ChartScale, AdjacentValueLabelsDifferAtTheChartsDecimals)
{
    struct Case {
        std::vector<long double> data;
        std::optional<long double> lo, hi;
        int decimals;
        double plotHeight;
    };
    // With 2 decimals 0.0004 and 0.0031 both read "0.00", so an automatic scale has to reach
    // beyond the data to get two different texts. With 4 decimals the same data leaves room for
    // finer ticks.
    const Case cases[] = {
        {{-0.012L, 0.004L, 0.003L, -0.0071L}, {}, {}, 2, 300},  // an autocorrelation test's differences
        {{0.0004L, 0.0031L}, {}, {}, 2, 400},
        {{0.0004L, 0.0031L}, {}, {}, 4, 400},
        {{3.2L, 3.9L}, {}, {}, 0, 500},
        {{0.0L, 0.05L}, -0.013L, 0.042L, 2, 600},
        {{0.991L, 0.998L}, 0.991L, {}, 2, 300},
    };
    for (const Case& c : cases) {
        ChartModel chart = chartOf({c.data});
        chart.setDecimals(c.decimals);
        if (c.hi)
            chart.setAxisBound(1, *c.hi);
        if (c.lo)
            chart.setAxisBound(0, *c.lo);
        const ChartScale scale = valueScale(chart, c.plotHeight);
        ASSERT_GE(scale.ticks.size(), 2u) << static_cast<double>(c.data[0]);
        for (std::size_t i = 1; i < scale.ticks.size(); ++i)
            EXPECT_NE(valueAxisText(scale.ticks[i - 1], c.decimals), valueAxisText(scale.ticks[i], c.decimals))
                << static_cast<double>(c.data[0]) << " " << c.decimals << " tick " << i;
    }
}

TEST(ChartScale, ASpanBelowOneStepAtTheDecimalsShowsOnlyItsBounds)
{
    ChartModel chart = chartOf({{0.001L, 0.004L}});
    // Both ends are fixed 0.0031 apart, less than the 0.01 that 2 decimals can show, so no tick
    // between them would be of use. At 4 decimals the same span holds 31 steps of 0.0001.
    chart.setAxisBound(1, 0.0042L);
    chart.setAxisBound(0, 0.0011L);
    const ChartScale scale = valueScale(chart, 400);
    EXPECT_EQ(scale.ticks, (std::vector<double>{scale.lo, scale.hi}));
    // Compared as floats because the model keeps its bounds in single precision.
    EXPECT_FLOAT_EQ(static_cast<float>(scale.lo), 0.0011f);
    chart.setDecimals(4);
    EXPECT_GT(valueScale(chart, 400).ticks.size(), 2u);
}
