#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/workbench.h"

class ChartModel;

// The Plot Graph dialog's number fields as typed.
struct PlotGraphFields {
    std::string fromRow = "1";
    std::string toRow = "100";
    std::string dt = "1";
    std::string initialTime = "1";
};

struct PlotGraphInput {
    PlotGraphFields fields;
    std::vector<std::string> selected;  // the Selected list, in its order
};

// Everything the chart will be filled with, converted before any window is made.
struct PlotGraphPlan {
    struct Series {
        int serie;                 // its place in the Selected list
        std::vector<float> values;
    };
    int seriesCount = 0;
    std::vector<std::string> labels;  // one per point
    std::vector<Series> series;       // in worksheet and column order
    std::optional<long double> axisMaximum;  // none when nothing is plotted
    long double initialTime = 1;
    long double dt = 1;
};

// The spin buttons. A field that fails its test is reported and left as it
// is (nullopt); otherwise the new text (nullopt too when Down stops at its limit).
std::optional<std::string> stepPlotFromRow(const std::string& text, bool up);
std::optional<std::string> stepPlotToRow(const std::string& text, bool up);
std::optional<std::string> stepPlotDt(const std::string& text, bool up);
std::optional<std::string> stepPlotInitialTime(const std::string& text, bool up);

// OK up to the chart: validates the fields (first failure reported), checks
// the selected columns, and converts every cell the chart will show. Nothing
// to plot, or a reported failure, gives nullopt; a conversion failure throws.
std::optional<PlotGraphPlan> planPlotGraph(const PlotGraphInput& input, Workbench& bench);

// Fills a new Plot Graph chart: the transfer, labels, values, then only the
// value axis maximum.
void fillPlotChart(const PlotGraphPlan& plan, ChartModel& chart);
