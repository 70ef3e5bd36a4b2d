#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// What the cross-correlation dialog holds when OK is pressed.
struct CrossCorrelationInput {
    std::string fromLag = "0";
    std::string toLag = "30";
    std::vector<std::string> selected;  // two keys: series 1, series 2
};

// The cross-correlation's OK. Returns false when a field, the series lookup,
// unequal lengths or a column check stopped it (nothing appended, no chart).
// Otherwise reports, opens and fills the chart and returns true; the dialog
// is not closed by it. A lag that does not convert abandons the command
// (CommandError) before anything is appended; a constant series abandons it
// at the first coefficient, with the header lines and the chart kept.
bool runCrossCorrelation(const AnalysisRun& run, const CrossCorrelationInput& input);
