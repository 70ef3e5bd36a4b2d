/*
 * Registers pictures of graph windows filled with computed data: one per graph kind, four chart
 * types flat and in 3D, and a few that stress zoom, long labels, titles and small sizes. Static
 * objects do the registering before main runs, either as a named ScreenshotRender or through
 * registerAll, which walks the two tables near the end. A render opens a graph window, gets its
 * ChartModel from graphChart and fills it between dataOpen and dataClose; zoom, decimals and axis
 * bounds are set after dataClose.
 */
#include <QMdiSubWindow>
#include <cmath>
#include <string>

#include "app/gui/main_frame.h"
#include "graphs/chart_model.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"
#include "screenshots.h"

namespace {

// A chart filled the way its analysis fills it: series of waves, labels per point.
void fillWaves(ChartModel& chart, int series, int points, bool correlation)
{
    chart.dataOpen(series, points);
    float lo = 1e30f, hi = -1e30f;
    for (int s = 0; s < series; ++s) {
        chart.setThisSerie(s);
        for (int p = 0; p < points; ++p) {
            // Correlation points are a decaying cosine, 1 at point 0 of series 0. The others wave
            // around a rising line, and s * 4 lifts each series above the one before: series 1
            // starts at 20 + 8 * sin(1) + 4, about 30.7.
            long double v = correlation ? std::exp(-p / 8.0L) * std::cos(p * 0.7L + s)
                                        : 20 + 8 * std::sin(p * 0.35L + s) + p * 0.3L + s * 4;
            chart.setPointValue(p, v);
            // Read back through pointValue instead of using v, so the bounds are the values as the
            // chart holds them.
            lo = std::min(lo, chart.pointValue(p));
            hi = std::max(hi, chart.pointValue(p));
        }
    }
    for (int p = 0; p < points; ++p)
        chart.setPointLabel(p, std::to_string(p));
    chart.dataClose();
    // Bound 1 takes the highest value over all series and bound 0 the lowest; correlation charts
    // keep the bounds they have.
    if (!correlation) {
        chart.setAxisBound(1, hi);
        chart.setAxisBound(0, lo);
    }
}

// The test graphs: the difference between two bounds.
void fillTest(ChartModel& chart, int points)
{
    chart.dataOpen(3, points);
    // Series 0 and 2 are the lower and upper bounds, widening from 0.45 either side of zero at
    // point 0 to 0.60 at point 15. Series 1, the difference, starts at 0 and dies away between
    // them. Labels count from 1 here, but from 0 in fillWaves.
    for (int p = 0; p < points; ++p) {
        chart.setThisSerie(1);
        chart.setPointValue(p, 0.4L * std::sin(p * 0.9L) * std::exp(-p / 10.0L));
        chart.setThisSerie(0);
        chart.setPointValue(p, -0.45L - p * 0.01L);
        chart.setThisSerie(2);
        chart.setPointValue(p, 0.45L + p * 0.01L);
        chart.setPointLabel(p, std::to_string(p + 1));
    }
    chart.dataClose();
}

// Kinds without a case of their own, such as SpectralDensity and PlotGraph, fall to the default of
// two waves of 36 points.
QWidget* showKind(MainFrame& frame, GraphKind kind)
{
    GraphWindow* window = openGraphWindow(kind, "Inventory");
    ChartModel& chart = graphChart(*window);
    switch (kind) {
    case GraphKind::AutoCorrelationTest:
    case GraphKind::PartialAutoCorrelationTest:
        fillTest(chart, 16);
        break;
    case GraphKind::AutoCorrelation:
    case GraphKind::CrossCorrelation:
    case GraphKind::PartialAutoCorrelation:
        // 31 points give the labels 0 to 30.
        fillWaves(chart, kind == GraphKind::AutoCorrelation ? 2 : 1, 31, true);
        break;
    case GraphKind::Regression:
        chart.setTitleText(ChartTitle::Top, "Linear Trend Fit");
        fillWaves(chart, 2, 40, false);
        break;
    case GraphKind::Amplitude:
        chart.setTitleText(ChartTitle::Top, "Amplitude Estimation");
        fillWaves(chart, 2, 48, false);
        break;
    default:
        fillWaves(chart, 2, 36, false);
        break;
    }
    return &frame;
}

QWidget* showType(MainFrame& frame, ChartKindCode type, bool view3D)
{
    GraphWindow* window = createGRGraph();
    window->subWindow()->resize(640, 420);
    ChartModel& chart = graphChart(*window);
    fillWaves(chart, 3, 24, false);
    chart.setChartType(type);
    chart.setChart3D(view3D);
    chart.setGrid(3);
    return &frame;
}

// A million points a series, reduced per pixel column, zoomed in twice.
QWidget* showDense(MainFrame& frame)
{
    GraphWindow* window = createGRGraph();
    window->subWindow()->resize(640, 420);
    ChartModel& chart = graphChart(*window);
    const int points = 1'000'000;
    chart.dataOpen(2, points);
    for (int s = 0; s < 2; ++s) {
        chart.setThisSerie(s);
        // The sine runs through 20 radians, a little over three cycles, and the second term adds
        // jagged steps from 0 to 3.996: point 1 gets 919 / 250 = 3.676. The LL is needed because
        // 999999 * 7919 is about 7.9 billion, too large for a 32-bit int.
        for (int p = 0; p < points; ++p)
            chart.setPointValue(p, std::sin(p * 2e-5L + s) * 10 + ((p * 7919LL) % 1000) / 250.0L);
    }
    for (int p = 0; p < points; ++p)
        chart.setPointLabel(p, std::to_string(p + 1));
    chart.dataClose();
    chart.setZoomLevel(2);
    return &frame;
}

const ScreenshotRender dense("chart_dense_zoomed", showDense);

// A regression chart squeezed into a small window: labels thin out, nothing overlaps.
const ScreenshotRender small("chart_small_window", [](MainFrame& frame) -> QWidget* {
    GraphWindow* window = createRegressionGraph("Inventory");
    ChartModel& chart = graphChart(*window);
    chart.setTitleText(ChartTitle::Top, "Linear Trend Fit");
    fillWaves(chart, 2, 120, false);
    window->subWindow()->resize(220, 170);
    return &frame;
});

// Long time labels on a zoomed autocorrelation chart with its scroll bar, 3 decimals.
const ScreenshotRender zoomedLabels("chart_zoomed_time_labels", [](MainFrame& frame) -> QWidget* {
    GraphWindow* window = createCCGraph();
    ChartModel& chart = graphChart(*window);
    fillWaves(chart, 1, 200, true);
    // Replaces the plain numbers fillWaves set, so it has to come after that call. Point 5 becomes
    // 1991.25 and point 4 becomes 1991.0, with a single zero.
    for (int p = 0; p < 200; ++p)
        chart.setPointLabel(p, std::to_string(1990 + p / 4) + "." + std::to_string((p % 4) * 25));
    chart.setZoomLevel(1);
    chart.setDecimals(3);
    chart.setGrid(1);
    window->subWindow()->resize(560, 360);
    return &frame;
});

// Every title, bigger legend fonts, four decimals, both grids, condensed.
const ScreenshotRender titled("chart_titles", [](MainFrame& frame) -> QWidget* {
    GraphWindow* window = createRegressionGraph("Inventory");
    ChartModel& chart = graphChart(*window);
    chart.setTitleText(ChartTitle::Top, "Quadratic Trend Fit");
    chart.setTitleText(ChartTitle::Right, "Right title");
    chart.setTitleText(ChartTitle::Bottom, "Time");
    chart.setTitleFont(ChartTitle::Bottom, {"", 12, false, true});
    chart.setXLegendFont({"", 10, true, false});
    fillWaves(chart, 2, 60, false);
    chart.setDecimals(4);
    chart.setGrid(3);
    chart.setFixedGap(1);
    chart.setLineWidth(0);
    return &frame;
});

struct KindShot {
    const char* name;
    GraphKind kind;
};
const KindShot kindShots[] = {
    {"graph_regression", GraphKind::Regression},
    {"graph_autocorrelation", GraphKind::AutoCorrelation},
    {"graph_spectral_density", GraphKind::SpectralDensity},
    {"graph_cross_correlation", GraphKind::CrossCorrelation},
    {"graph_partial_autocorrelation", GraphKind::PartialAutoCorrelation},
    {"graph_autocorrelation_test", GraphKind::AutoCorrelationTest},
    {"graph_partial_autocorrelation_test", GraphKind::PartialAutoCorrelationTest},
    {"graph_plot", GraphKind::PlotGraph},
    {"graph_amplitude", GraphKind::Amplitude},
};

struct TypeShot {
    const char* name;
    ChartKindCode type;
    bool view3D;
};
const TypeShot typeShots[] = {
    {"chart_line", ChartKindCode::Line, false},   {"chart_bar", ChartKindCode::Bar, false},
    {"chart_spline", ChartKindCode::Spline, false}, {"chart_area", ChartKindCode::Area, false},
    {"chart_bar_3d", ChartKindCode::Bar, true},   {"chart_line_3d", ChartKindCode::Line, true},
    {"chart_spline_3d", ChartKindCode::Spline, true}, {"chart_area_3d", ChartKindCode::Area, true},
};

bool registerAll()
{
    // The lambdas hold copies of the table values, as they run from main, after this loop has
    // ended.
    for (const KindShot& shot : kindShots)
        new ScreenshotRender(shot.name, [kind = shot.kind](MainFrame& frame) { return showKind(frame, kind); });
    for (const TypeShot& shot : typeShots)
        new ScreenshotRender(shot.name, [shot](MainFrame& frame) { return showType(frame, shot.type, shot.view3D); });
    return true;
}

// Exists for its initializer, which runs registerAll before main goes through the renders.
const bool registered = registerAll();

}  // namespace
