#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>

#include "graphs/chart_layout.h"

class ChartModel;
class QPainter;
struct ChartFont;

// The one drawing routine of a chart: the screen, the printer and the bitmap
// copy all draw through it, in logical pixels (fonts are pixel-sized so a
// scaled painter scales them too).
void paintChart(QPainter& painter, const ChartModel& chart, QSizeF size, double scroll);

// The geometry paintChart uses for a surface of that size.
ChartGeometry chartGeometry(const ChartModel& chart, QSizeF size, double scroll);

QColor seriesColour(const ChartModel& chart, int series);
// The Qt font of a chart font; defaultPixels when it sets no size.
QFont chartQFont(const ChartFont& font, int defaultPixels, bool defaultBold = false);
