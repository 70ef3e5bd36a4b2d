#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// What the partial autocorrelation dialog holds when OK is pressed.
struct PartialAutocorrelationInput {
    std::string fromLag = "1";
    std::string toLag = "30";
    std::vector<std::string> selected;  // the Selected list, in its order
};

// The partial autocorrelation's OK. Returns false when a field, a column
// check or a variable without variance stopped it (nothing appended, no
// chart; the dialog stays open). Otherwise reports and draws every selected
// variable, shows the chart, closes the dialog and returns true; the Results
// Sheet is not brought forward and the chart keeps its opener's axis. A lag
// that does not convert abandons the command (CommandError) before the chart
// opens; a zero divisor of the recursion abandons it after.
bool runPartialAutocorrelation(const AnalysisRun& run, const PartialAutocorrelationInput& input);
