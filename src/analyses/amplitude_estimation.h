#pragma once

#include <span>
#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// The order of the dialog's Model radio items.
enum class AmplitudeModel { Trigonometric = 0, Winters = 1, ConstantMethod = 2 };

// What the amplitude estimation dialog holds when OK is pressed.
struct AmplitudeEstimationInput {
    std::string dtText = "1";
    std::string periodText = "0";
    AmplitudeModel model = AmplitudeModel::Trigonometric;
    bool removePeriod = false;  // only the trigonometric model looks at it
    std::vector<std::string> selected;  // the Selected list, in its order
};

// One model's work for one variable of the walk: its report block, its
// Amplitude Estimation Graph and, for the trigonometric model, the period
// removal. `values` are the variable's data points.
using AmplitudeModelRoutine = void (*)(Workbench& bench, const AmplitudeEstimationInput& input,
                                       const PickedVariable& variable, std::span<const long double> values);

// The estimation's OK: the field checks, the column check of every selected
// variable, then the chosen model for each in worksheet and column order;
// then the dialog closes. A variable with too few data points shows
// "Insufficient Number Of Data Points" and the run goes on with the next.
// An arithmetic or conversion error inside a model leaves as a
// CommandError, with what was already written kept.
void runAmplitudeEstimation(const AnalysisRun& run, const AmplitudeEstimationInput& input);
