#pragma once

#include <string>

#include "common/workbench.h"

class ChartModel;

// A regression or amplitude chart: opened, then titled with the variable's
// label on its left, as their openers do.
ChartModel& openVariableChart(Workbench& bench, GraphKind kind, const std::string& variableLabel);
