#pragma once

#include <span>
#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// The order of the dialog's Method radio items.
enum class TrendMethod { Asymmetric = 0, Symmetric = 1, Regression = 2 };

// What the trend-in-amplitude dialog holds when OK is pressed.
struct TrendInAmplitudeInput {
    std::string dtText = "1";
    std::string periodText = "0";
    TrendMethod method = TrendMethod::Asymmetric;
    std::vector<std::string> selected;  // the Selected list, in its order
};

// The OK: the field checks, the column check of every selected variable,
// then the chosen method for each in worksheet and column order, each
// appending its block (no title, no blank lines) and opening its Amplitude
// Estimation Graph; then the dialog closes. A variable with too few data
// points shows "Insufficient Number Of Data Points" and the run goes on.
void runTrendInAmplitude(const AnalysisRun& run, const TrendInAmplitudeInput& input);

// One method for one variable of the walk; `values` are its data points.
void amplitudeTrendAsymmetric(Workbench& bench, const TrendInAmplitudeInput& input, const PickedVariable& variable,
                              std::span<const long double> values);
void amplitudeTrendSymmetric(Workbench& bench, const TrendInAmplitudeInput& input, const PickedVariable& variable,
                             std::span<const long double> values);
void amplitudeTrendRegression(Workbench& bench, const TrendInAmplitudeInput& input, const PickedVariable& variable,
                              std::span<const long double> values);

// The dt spin button: steps of 1, a down step only while dt stays above 0.
SpinStep trendDtSpin();
