#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// What the autocorrelation dialog holds when OK is pressed.
struct AutocorrelationInput {
    std::string fromLag = "0";
    std::string toLag = "30";
    std::vector<std::string> selected;  // the Selected list, in its order
};

// The autocorrelation's OK. Returns false when a field, a column check or a
// variable without variance stopped it (nothing appended, no chart); then the
// dialog stays open. Otherwise reports and draws every selected variable,
// closes the dialog, brings the Results Sheet and then the chart to the
// front, and returns true. A lag that does not convert, or a range of more
// points than the chart takes, abandons the command (CommandError) before
// the chart opens.
bool runAutocorrelation(const AnalysisRun& run, const AutocorrelationInput& input);
