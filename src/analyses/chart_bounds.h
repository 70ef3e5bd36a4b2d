#pragma once

class ChartModel;

// The running maximum and minimum of the values a test writes into its
// chart, as the chart holds them (singles), for the value axis's bounds.
// Both comparisons are strict; the starting values fit no single, so a chart
// that got no point keeps an automatic axis.
struct ChartBounds {
    double max = -1e230;
    double min = 1e230;
    void take(float value);
};

// Selects the series, writes the point and takes the value read back.
void writeBoundedPoint(ChartModel& chart, int series, int point, long double value, ChartBounds& bounds);
