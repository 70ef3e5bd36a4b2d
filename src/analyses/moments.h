#pragma once

#include <array>
#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// What the moments dialog hands to its analysis.
struct MomentsInput {
    std::vector<std::string> selected;  // the Selected list in its order
    // The first to fourth moment boxes, at their design states.
    std::array<bool, 4> moments{true, true, false, false};
};

// Reports the number of data points and the chosen moments of every selected
// variable in worksheet and column order, then closes the dialog. A failed
// column check or an empty Selected list stops it before anything is written.
void runMoments(const AnalysisRun& run, const MomentsInput& input);
