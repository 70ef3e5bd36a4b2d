#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// The order of the dialog's Model radio items.
enum class TrendModel { Linear = 0, Quadratic = 1, Exponential = 2 };

// What the regression dialog holds when OK is pressed.
struct TrendRegressionInput {
    std::string dtText = "1";
    std::string initialTimeText = "0";
    TrendModel model = TrendModel::Linear;
    std::vector<std::string> selected;  // the Selected list, in its order
};

// The regression's OK: fields, then the checks of every selected variable,
// then one output worksheet and, per variable in worksheet and column order,
// its report block, output column and Regression Graph; then the dialog
// closes. A message or a failed column check stops it before the output
// worksheet is made. An arithmetic or conversion error inside a fit leaves
// as a CommandError, with what was already written kept.
void runTrendRegression(const AnalysisRun& run, const TrendRegressionInput& input);

// The spin buttons of dt (steps of 0.05, never below 0.05) and of the
// initial time (steps of 0.5, unbounded).
SpinStep dtSpin();
SpinStep initialTimeSpin();
