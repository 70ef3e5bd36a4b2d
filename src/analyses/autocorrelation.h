#pragma once

#include <functional>
#include <string>
#include <vector>

class Workbench;

// What the autocorrelation dialog holds when OK is pressed.
struct AutocorrelationInput {
    std::string fromLag = "0";
    std::string toLag = "30";
    std::vector<std::string> selected;  // the Selected list, in its order
};

// The autocorrelation's OK. Returns false when a field, a column check or a
// variable without variance stopped it (nothing appended, no chart); then the
// dialog stays open. Otherwise reports and draws every selected variable,
// calls closeDialog, brings the Results Sheet and then the chart to the front,
// and returns true. A lag that does not convert abandons the command
// (CommandError) before the chart opens.
bool runAutocorrelation(const AutocorrelationInput& input, Workbench& workbench,
                        const std::function<void()>& closeDialog);
