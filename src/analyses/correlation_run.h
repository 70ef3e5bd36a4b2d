#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/analysis_base.h"
#include "analyses/lag_fields.h"

class ChartModel;
class ReportSink;

// The steps the autocorrelations and their tests share.

// The picked columns of a run, in worksheet order, and their values.
struct LagColumns {
    std::vector<PickedVariable> walk;
    std::vector<std::vector<long double>> values;
};

// Both lag fields tested, then every selected column checked and converted;
// nullopt after the first failure, its box shown.
std::optional<LagColumns> checkedLagColumns(Workbench& bench, const std::vector<std::string>& selected,
                                            std::string_view fromLag, std::string_view toLag, LagSign sign);

// A test's two series: the checked columns, Selected entries 0 and 1 looked
// up, the lags converted, then the lengths compared. A lag that does not
// convert abandons the command (CommandError) before the length check.
struct LagPair {
    LagColumns columns;
    SeriesPair pair;
    LagRange lags;
    const std::vector<long double>& firstValues() const;
    const std::vector<long double>& secondValues() const;
};
std::optional<LagPair> checkedLagPair(Workbench& bench, const std::vector<std::string>& selected,
                                      std::string_view fromLag, std::string_view toLag, LagSign sign);

// Labels the points of the lags lo .. min(hi, last) with their lag.
void labelLagPoints(ChartModel& chart, const LagRange& lags, int last);

// Opens the chart of the kind with the series over the lags, every point 0
// and labelled with its lag.
ChartModel& openLagChart(Workbench& bench, GraphKind kind, int series, const LagRange& lags);

// The head of one variable's block: the heading, its label and location,
// the data point count; selects the variable's series (its Selected entry).
void appendVariableBlockHead(ReportSink& report, ChartModel& chart, std::string_view heading,
                             const PickedVariable& picked, int n);

// The head of a two-series report: the heading, each series' label and
// location, " ".
void appendPairHead(ReportSink& report, std::string_view heading, const SeriesPair& pair);
