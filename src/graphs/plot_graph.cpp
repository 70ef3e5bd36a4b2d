/*
 * Turns the dialog's texts and selected variables into a complete plan, then copies that plan into
 * a chart. Planning validates the fields, checks the columns, and converts labels and cells, so
 * filling only has to transfer finished values. The spin button steps share the planner's field
 * tests and messages.
 */
#include "graphs/plot_graph.h"

#include <cstddef>
#include <utility>

#include "analyses/analysis_base.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "worksheet/grid_store.h"
#include "worksheet/variable_picker.h"

namespace {

// The integer test comes first, so plainValue sees only text that passed it.
bool isRowField(const std::string& text)
{
    return isIntegerField(text) && plainValue(text) >= 1;
}

std::string rowMessage(const char* field, const std::string& text)
{
    return std::string(field) + " " + QUOTE + " " + text + " " + QUOTE + " Is Not A Valid Integer Value";
}

std::optional<std::string> stepRow(const char* field, const std::string& text, bool up)
{
    if (!isRowField(text)) {
        messageBoxes().error(rowMessage(field, text));
        return std::nullopt;
    }
    // Up has no limit here, while Down stops at row 1: "2" becomes 1, but "1" gives nullopt
    // without a message.
    if (up)
        return formatGeneral(plainValue(text) + 1);
    const long value = toInteger(text);
    if (value > 1)
        return formatGeneral(static_cast<long double>(value - 1));
    return std::nullopt;
}

bool fieldsValid(const PlotGraphFields& fields)
{
    FieldChecks checks;
    checks.require(isRowField(fields.fromRow), rowMessage("From Row", fields.fromRow));
    checks.require(isRowField(fields.toRow), rowMessage("To Row", fields.toRow));
    checks.require(isRealField(fields.dt) && plainValue(fields.dt) > 0, kDtMessage);
    checks.require(isRealField(fields.initialTime), kInitialTimeMessage);
    return checks.passed();
}

// Data point r lies in grid row r + 1. An empty cell takes the value used
// for the point before it, the first plotted one that of the cell above.
std::vector<long double> columnValues(const PickedVariable& variable, int from, int to)
{
    // Expects 1 <= from <= to. For points 3 to 5 it reads grid rows 4 to 6; cells 7, empty, 9 give
    // 7, 7, 9. If row 4 is empty, row 3 supplies the first value.
    const GridStore& grid = *variable.sheet.grid;
    std::vector<long double> values;
    values.reserve(static_cast<std::size_t>(to - from + 1));
    // Counted in size_t: To Row may be the largest 32-bit integer.
    const std::size_t first = static_cast<std::size_t>(from);
    for (std::size_t r = first; r <= static_cast<std::size_t>(to); ++r) {
        const std::string_view text = grid.cell(variable.column, r + 1);
        if (!text.empty())
            values.push_back(toReal(text));
        else if (r > first)
            values.push_back(values.back());
        else
            values.push_back(toReal(grid.cell(variable.column, r)));
    }
    return values;
}

}  // namespace

std::optional<std::string> stepPlotFromRow(const std::string& text, bool up)
{
    return stepRow("From Row", text, up);
}

std::optional<std::string> stepPlotToRow(const std::string& text, bool up)
{
    return stepRow("To Row", text, up);
}

std::optional<std::string> stepPlotDt(const std::string& text, bool up)
{
    // Only Down rejects a dt of zero or less; Up takes 0 to 0.05.
    if (!isRealField(text) || (!up && plainValue(text) <= 0)) {
        messageBoxes().error(kDtMessage);
        return std::nullopt;
    }
    const long double dt = plainValue(text);
    if (up)
        return formatGeneral(dt + 0.05L);
    // The strict comparison keeps the result above zero: 0.2 goes down to 0.15, but 0.05 stays.
    if (dt > 0.05L)
        return formatGeneral(dt - 0.05L);
    return std::nullopt;
}

std::optional<std::string> stepPlotInitialTime(const std::string& text, bool up)
{
    if (!isRealField(text)) {
        messageBoxes().error(kInitialTimeMessage);
        return std::nullopt;
    }
    // Initial Time has no lower limit, so Down takes 0 to -0.5.
    return formatGeneral(plainValue(text) + (up ? 0.5L : -0.5L));
}

std::optional<PlotGraphPlan> planPlotGraph(const PlotGraphInput& input, Workbench& bench)
{
    if (!fieldsValid(input.fields))
        return std::nullopt;
    const std::vector<PickedVariable> picked = selectedVariableWalk(bench, input.selected);
    if (!checkPickedColumns(picked))
        return std::nullopt;
    // Row numbers are 32-bit: a long model export plots whole.
    int from = static_cast<int>(toInteger(input.fields.fromRow));
    // Reversed rows are accepted: From Row 10 and To Row 3 plot rows 3 to 10, which is 8 points.
    // The later loops and the point count rely on from <= to.
    int to = static_cast<int>(toInteger(input.fields.toRow));
    if (from > to)
        std::swap(from, to);
    if (input.selected.empty())
        return std::nullopt;

    PlotGraphPlan plan;
    plan.seriesCount = static_cast<int>(input.selected.size());
    // The size is checked before any label or value is built. As from is at least 1, the point
    // count fits an int even for the largest To Row.
    ChartModel::checkTransfer(plan.seriesCount, to - from + 1);
    plan.initialTime = toReal(input.fields.initialTime);
    plan.dt = toReal(input.fields.dt);
    // Each time is computed from the start instead of by repeated addition, so rounding errors do
    // not pile up. Initial time 1 and dt 0.5 give 1, 1.5, 2.
    for (int i = 0; i <= to - from; ++i)
        plan.labels.push_back(formatTimeLabel(plan.initialTime + plan.dt * static_cast<long double>(i), 3));
    // Any value in single-precision range lies above this start, so negative data works too: -5
    // and -2 give -2.
    double maximum = -1e230;
    for (const PickedVariable& variable : picked) {
        // Series are stored in the order of the walk, but each carries its place in the Selected
        // list, which decides the chart series it fills.
        PlotGraphPlan::Series series{static_cast<int>(variable.selectedIndex), {}};
        for (const long double v : columnValues(variable, from, to)) {
            series.values.push_back(storeSingle(v));
            if (v > maximum)
                maximum = storeDouble(v);
        }
        plan.series.push_back(std::move(series));
    }
    // Without this test an empty plan would pass the start value on as the axis maximum.
    if (!plan.series.empty())
        plan.axisMaximum = maximum;
    return plan;
}

void fillPlotChart(const PlotGraphPlan& plan, ChartModel& chart)
{
    // Points and series are sized here, before any write. The planner makes one value per label in
    // each series, so the value loop stays within this size.
    chart.dataOpen(plan.seriesCount, static_cast<int>(plan.labels.size()));
    for (std::size_t p = 0; p < plan.labels.size(); ++p)
        chart.setPointLabel(static_cast<int>(p), plan.labels[p]);
    for (const PlotGraphPlan::Series& series : plan.series) {
        // setPointValue takes no series argument, so the series must be chosen before its points
        // are written.
        chart.setThisSerie(series.serie);
        for (std::size_t p = 0; p < series.values.size(); ++p)
            chart.setPointValue(static_cast<int>(p), series.values[p]);
    }
    chart.dataClose();
    if (plan.axisMaximum)
        chart.setAxisBound(1, *plan.axisMaximum);
}
