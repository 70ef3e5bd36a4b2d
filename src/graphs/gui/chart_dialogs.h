#pragma once

#include "graphs/chart_model.h"

class QWidget;

// The chart control's own dialogs (ChartDialogs [c] := 0). Each is modal;
// what the user changes and confirms with OK is written back into the
// chart's properties, so a later read-change-write sees it.
void runChartDialog(QWidget* parent, ChartModel& chart, ChartDialog dialog);
