#pragma once

#include <optional>
#include <string>

class ChartModel;

// The graph toolbars' read-change-write steps on one chart.
void stepGridLines(ChartModel& chart);        // Grid := (Grid + 1) mod 256
void increaseDecimals(ChartModel& chart);     // up to 8
void decreaseDecimals(ChartModel& chart);     // down to 1
void zoomIn(ChartModel& chart);               // stops at 32,767 instead of wrapping
void zoomOut(ChartModel& chart);              // down to 0
void increaseLineWidth(ChartModel& chart);    // stops at 32,767 instead of wrapping
void decreaseLineWidth(ChartModel& chart);    // down to 0
void toggle3D(ChartModel& chart);
// The rotation dialog, only while the 3-D view is on.
void rotate(ChartModel& chart);
// Condense toggles FixedGap between 0 and 1 and returns the button's new
// hint ("Enlarge" or "Condense"); any other gap changes nothing.
std::optional<std::string> condense(ChartModel& chart);
