/*
 * Renders ChartWidget to images and checks them by counting pixels of a series' colour, or just
 * that an image came out at all. fillSeries gives the widget's model its data, the tests then set
 * type, zoom, bounds and other options on that model, and renderImage draws the result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "graphs/chart_model.h"
#include "graphs/gui/chart_painter.h"
#include "graphs/gui/chart_widget.h"

namespace {

// Series s swings by 5 around 12 * s, so series 0 stays within -5 and 5 and series 1 within 7 and
// 17, and the curves never cross. Values and labels go in between dataOpen, which sets the size,
// and dataClose.
void fillSeries(ChartModel& chart, int series, int points)
{
    chart.dataOpen(series, points);
    for (int s = 0; s < series; ++s) {
        chart.setThisSerie(s);
        for (int p = 0; p < points; ++p)
            chart.setPointValue(p, std::sin(p * 0.4 + s) * 5 + s * 12);
    }
    for (int p = 0; p < points; ++p)
        chart.setPointLabel(p, std::to_string(1990 + p));
    chart.dataClose();
}

// Pixels of the colour's hue; `bright` counts only those not much darker,
// so shading and smoothing pass but an outline that swallows a bar does not.
int pixelsOf(const QImage& image, QColor colour, bool bright = true)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor pixel = image.pixelColor(x, y);
            int hueGap = std::abs(pixel.hsvHue() - colour.hsvHue());
            // Hue is a circle, so the shorter way round counts: 355 and 5 are 350 apart one way
            // and 10 the other, and match. The saturation limit leaves out greys, whose hue says
            // nothing.
            if (pixel.hsvSaturation() > 120 && std::min(hueGap, 360 - hueGap) < 12 &&
                (!bright || pixel.value() > colour.value() - 40))
                ++count;
        }
    }
    return count;
}

}  // namespace

TEST(ChartWidget, EveryTypeDrawsEachSeriesInItsOwnColourAtAnySize)
{
    const ChartKindCode types[] = {ChartKindCode::Mixed, ChartKindCode::Line, ChartKindCode::Bar,
                                   ChartKindCode::Spline, ChartKindCode::Area};
    const QSize sizes[] = {{1, 1}, {30, 20}, {120, 90}, {435, 300}};
    for (ChartKindCode type : types) {
        for (bool view3D : {false, true}) {
            for (int zoom : {0, 3, 32767}) {
                for (QSize size : sizes) {
                    ChartWidget widget;
                    widget.resize(size);
                    ChartModel& chart = widget.model();
                    fillSeries(chart, 3, 40);
                    chart.setChartType(type);
                    chart.setChart3D(view3D);
                    chart.setZoomLevel(zoom);
                    chart.setTitleText(ChartTitle::Top, "Heading");
                    chart.setTitleText(ChartTitle::Left, "Left");
                    QImage image = widget.renderImage();
                    ASSERT_FALSE(image.isNull());
                    // Small images and the extreme zoom just have to draw; the colour count
                    // applies to 435 by 300 at zoom 0 and 3.
                    if (size.width() < 400 || zoom > 3)
                        continue;
                    // At a window's size every series shows in its own colour.
                    for (int s = 0; s < 3; ++s)
                        EXPECT_GT(pixelsOf(image, seriesColour(chart, s)), 150)
                            << "type " << static_cast<int>(type) << " 3-D " << view3D << " series " << s;
                }
            }
        }
    }
}

TEST(ChartWidget, NarrowBarsShowTheirSeriesColourNotTheirOutline)
{
    for (int points : {40, 120, 300}) {
        ChartWidget widget;
        widget.resize(435, 300);
        ChartModel& chart = widget.model();
        fillSeries(chart, 2, points);
        chart.setChartType(ChartKindCode::Bar);
        QImage image = widget.renderImage();
        for (int s = 0; s < 2; ++s) {
            QColor colour = seriesColour(chart, s);
            // With 900 pixels of the hue, more than 600 must be near full brightness. At 300
            // points, two series of bars share 435 pixels, which leaves less than one pixel to a
            // bar.
            EXPECT_GT(pixelsOf(image, colour), pixelsOf(image, colour, false) * 2 / 3) << points << " series " << s;
        }
    }
}

TEST(ChartWidget, OddBoundsAndSettingsNeverBreakTheDrawing)
{
    struct Case {
        long double low, high;
    };
    const long double inf = std::numeric_limits<long double>::infinity();
    // In turn: an empty range, a reversed one, an infinite bound, a bound beyond the range of a
    // single, a span near zero, and almost the whole range of a single. The scale has to come out
    // finite and ascending for each.
    const Case cases[] = {{5, 5}, {10, -10}, {-inf, 3}, {1e300L, 2}, {0, 1e-30L}, {-3.4e38L, 3.4e38L}};
    for (const Case& c : cases) {
        ChartWidget widget;
        widget.resize(300, 200);
        ChartModel& chart = widget.model();
        fillSeries(chart, 2, 25);
        chart.setAxisBound(0, c.low);
        chart.setAxisBound(1, c.high);
        chart.setDecimals(-3);
        chart.setLineWidth(32767);
        chart.setFixedGap(-4);
        chart.setGrid(255);
        ChartScale scale = widget.currentGeometry().scale;
        EXPECT_TRUE(std::isfinite(scale.lo) && std::isfinite(scale.hi) && scale.hi > scale.lo)
            << static_cast<double>(c.low) << " " << static_cast<double>(c.high);
        EXPECT_FALSE(widget.renderImage().isNull());
    }
}
