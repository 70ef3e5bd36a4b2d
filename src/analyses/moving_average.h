#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// What the moving average dialog holds when OK is pressed.
struct MovingAverageInput {
    std::string termsText = "1";
    std::vector<std::string> selected;  // the Selected list, in its order
};

inline constexpr const char* kTermsMessage = "Terms in Moving Average Is Not A Valid Real Value";
inline constexpr const char* kTermsRangeMessage = "Terms in Moving Average must be between 0 and 50";

// The averaging's OK: the terms field (a window of 0 terms has no mean and
// is refused with the range message), the column check of every selected
// variable and its count against the terms value, then one output worksheet
// with the variables' moving averages (".MA") in worksheet and column order;
// then the dialog closes. A terms text with a fraction leaves as a
// CommandError once the output worksheet is made.
void runMovingAverage(const AnalysisRun& run, const MovingAverageInput& input);

// The spin button of the terms: steps of 1, not down from 0 or below, not up
// from 50 or above.
SpinStep termsSpin();
