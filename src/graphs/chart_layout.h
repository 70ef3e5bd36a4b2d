#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ChartModel;

// How a series is drawn under the chart's type.
enum class SeriesStyle { Line, DashedLine, Spline, Bar, Area };
SeriesStyle seriesStyle(const ChartModel& chart, int series);

// Where everything of a chart lies on a surface of a given size: the plot
// area, the value scale, the place of every point. The screen, the printer
// and the bitmap copy all draw from it, and the popup's hit test reads it.

struct ChartRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// The value axis: its range (never empty) and its tick values.
struct ChartScale {
    double lo = 0, hi = 1;
    std::vector<double> ticks;
};

// The value axis for a plot of the given height: a bound set in AxisBounds
// is kept, an automatic one follows the data and is rounded to a tick.
// Adjacent tick labels differ at the chart's Decimals; a span below one step
// at those decimals has its two bounds as the only ticks.
ChartScale valueScale(const ChartModel& chart, double plotHeight);

struct ChartSurface {
    double width = 0;
    double height = 0;
    double scroll = 0;           // horizontal offset into a zoomed chart, pixels
    double textHeight = 12;      // height of the axis texts
    double titleHeight = 14;     // height of the title texts
    double paletteBarHeight = 18;
    // Width of a text in the axis font.
    std::function<double(const std::string&)> textWidth;
};

struct ChartGeometry {
    ChartRect area;     // the whole plot area, 3-D depth included
    ChartRect front;    // the front plane, where series 0 lies
    ChartRect paletteBar;  // empty unless the palette bar shows
    ChartScale scale;
    double valueLabelRight = 0;  // right edge of the value axis texts
    double slot = 1;        // pixels per point
    double scroll = 0;      // clamped scroll offset
    double maxScroll = 0;   // 0 unless the zoomed chart is wider than the plot
    double depthX = 0, depthY = 0;  // 3-D offset from one series to the next
    int points = 0;
    int series = 0;
    int firstVisible = 0, lastVisible = -1;
    // Bars of several series stand side by side in 2-D: each series' shift
    // from the point's centre, and the width of one bar.
    std::vector<double> barShift;
    double barWidth = 0;

    double x(int point, int series) const;
    double y(double value, int series) const;
    // The value bars and areas grow from: 0 where the axis shows it, else the nearer end.
    double baseValue() const;
};

ChartGeometry layoutChart(const ChartModel& chart, const ChartSurface& surface);

struct ChartHit {
    int series = 0;
    int point = 0;
};

// The point nearest to (x, y), always one that exists; none without data.
std::optional<ChartHit> hitTest(const ChartModel& chart, const ChartGeometry& geometry, double x, double y);

// One pixel column of a series too dense to draw point by point.
struct ChartColumn {
    double x = 0;
    float first = 0, last = 0, min = 0, max = 0;
};

// True when a series has more visible points than pixel columns.
bool needsReduction(const ChartGeometry& geometry);
// The visible points of a series reduced to one entry per pixel column.
std::vector<ChartColumn> reduceSeries(const ChartModel& chart, const ChartGeometry& geometry, int series);

// Every how many points an X label is written so that labels of the given
// width do not overlap.
int labelStep(const ChartGeometry& geometry, double widestLabel);

// The text of a value-axis tick with the chart's Decimals.
std::string valueAxisText(double value, int decimals);
