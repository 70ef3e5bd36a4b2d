#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// What the exponential smoothing dialog holds when OK is pressed.
struct ExponentialSmoothingInput {
    std::string constantText = "0.1";
    std::vector<std::string> selected;  // the Selected list, in its order
};

inline constexpr const char* kConstantMessage = "Smoothing Constant Is Not A Valid Real Value";
inline constexpr const char* kConstantRangeMessage = "Smoothing Constant must be between 0 and 1";

// The smoothing's OK: the constant a (0 to 1, both allowed), the column check
// of every selected variable, then one output worksheet with the smoothed
// copies (".ES") in worksheet and column order,
// Y(t) = a * X(t) + (1-a) * Y(t-1) from the first observation on; then the
// dialog closes.
void runExponentialSmoothing(const AnalysisRun& run, const ExponentialSmoothingInput& input);

// The spin button of the constant: steps of 0.01, not down from 0 or below,
// not up from 1 or above.
SpinStep constantSpin();
