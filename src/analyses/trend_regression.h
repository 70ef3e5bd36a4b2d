#pragma once

#include <optional>
#include <string>
#include <vector>

class Workbench;

// The order of the dialog's Model radio items.
enum class TrendModel { Linear = 0, Quadratic = 1, Exponential = 2 };

// What the regression dialog holds when OK is pressed.
struct TrendRegressionInput {
    std::string dtText = "1";
    std::string initialTimeText = "0";
    TrendModel model = TrendModel::Linear;
    std::vector<std::string> selected;  // the Selected list, in its order
};

// The regression's OK. Returns true once the fields and the checks have
// passed and the fits ran (the dialog then closes); false when a message or a
// failed column check stopped it before the output worksheet was made. An
// arithmetic or conversion error inside a fit leaves as a CommandError, with
// what was already written kept.
bool runTrendRegression(const TrendRegressionInput& input, Workbench& workbench);

// The spin buttons: the edit's new text, or nothing when the edit stays (an
// error box has then been shown where the text is no valid value).
std::optional<std::string> stepDt(const std::string& text, bool up);
std::optional<std::string> stepInitialTime(const std::string& text, bool up);
