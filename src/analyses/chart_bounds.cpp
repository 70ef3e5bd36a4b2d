/*
 * Stores a point and widens the running minimum and maximum from the chart's read-back, so bounds
 * match the stored value.
 */
#include "analyses/chart_bounds.h"

#include "graphs/chart_model.h"

void ChartBounds::take(float value)
{
    if (value > max)
        max = value;
    if (value < min)
        min = value;
}

void writeBoundedPoint(ChartModel& chart, int series, int point, long double value, ChartBounds& bounds)
{
    chart.setThisSerie(series);
    chart.setPointValue(point, value);
    bounds.take(chart.pointValue(point));
}
