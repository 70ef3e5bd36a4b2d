#include "graphs/plot_graph.h"

#include <cstddef>
#include <utility>

#include "common/message_boxes.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_grid.h"

namespace {

const std::string kQuote = "\"";

bool isRowField(const std::string& text)
{
    return isIntegerField(text) && plainValue(text) >= 1;
}

std::string rowMessage(const char* field, const std::string& text)
{
    return std::string(field) + " " + kQuote + " " + text + " " + kQuote + " Is Not A Valid Integer Value";
}

std::optional<std::string> stepRow(const char* field, const std::string& text, bool up)
{
    if (!isRowField(text)) {
        messageBoxes().error(rowMessage(field, text));
        return std::nullopt;
    }
    if (up)
        return formatGeneral(plainValue(text) + 1);
    const long value = toInteger(text);
    if (value > 1)
        return formatGeneral(static_cast<long double>(value - 1));
    return std::nullopt;
}

// A row as the dialog's 16-bit integer holds it.
int rowNumber(const std::string& text)
{
    const long value = toInteger(text);
    if (value > 32767)
        throw ConversionError("'" + text + "' is not a valid integer value");
    return static_cast<int>(value);
}

struct PlottedColumn {
    const GridStore* grid;
    int worksheetNumber;
    std::size_t column;
    int serie;
};

bool sameKey(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

int selectedIndex(const std::vector<std::string>& selected, const std::string& key)
{
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (sameKey(selected[i], key))
            return static_cast<int>(i);
    return -1;
}

// The selected variables in worksheet and column order, each with its series.
std::vector<PlottedColumn> selectedColumns(const PlotGraphInput& input)
{
    std::vector<PlottedColumn> columns;
    for (const WorksheetRef& sheet : input.worksheets) {
        for (std::size_t c = 1; c <= sheet.grid->columnCount(); ++c) {
            const int serie = selectedIndex(input.selected, VariableKey(*sheet.grid, sheet.number, c));
            if (serie >= 0)
                columns.push_back({sheet.grid, sheet.number, c, serie});
        }
    }
    return columns;
}

// The first failing field is reported; the later ones are still tested.
bool fieldsValid(const PlotGraphFields& fields)
{
    const std::pair<bool, std::string> tests[] = {
        {isRowField(fields.fromRow), rowMessage("From Row", fields.fromRow)},
        {isRowField(fields.toRow), rowMessage("To Row", fields.toRow)},
        {isRealField(fields.dt) && plainValue(fields.dt) > 0, "dt Is Not A Valid Real Value"},
        {isRealField(fields.initialTime), "Initial Time Is Not A Valid Real Value"},
    };
    for (const auto& [passed, message] : tests) {
        if (!passed) {
            messageBoxes().error(message);
            return false;
        }
    }
    return true;
}

// Data point r lies in grid row r + 1. An empty cell takes the value used
// for the point before it, the first plotted one that of the cell above.
std::vector<long double> columnValues(const PlottedColumn& column, int from, int to)
{
    std::vector<long double> values;
    values.reserve(static_cast<std::size_t>(to - from + 1));
    for (int r = from; r <= to; ++r) {
        const std::string text(column.grid->cell(column.column, static_cast<std::size_t>(r) + 1));
        if (!text.empty())
            values.push_back(toReal(text));
        else if (r > from)
            values.push_back(values.back());
        else
            values.push_back(toReal(std::string(column.grid->cell(column.column, static_cast<std::size_t>(r)))));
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
    if (!isRealField(text) || (!up && plainValue(text) <= 0)) {
        messageBoxes().error("dt Is Not A Valid Real Value");
        return std::nullopt;
    }
    const long double dt = plainValue(text);
    if (up)
        return formatGeneral(dt + 0.05L);
    if (dt > 0.05L)
        return formatGeneral(dt - 0.05L);
    return std::nullopt;
}

std::optional<std::string> stepPlotInitialTime(const std::string& text, bool up)
{
    if (!isRealField(text)) {
        messageBoxes().error("Initial Time Is Not A Valid Real Value");
        return std::nullopt;
    }
    return formatGeneral(plainValue(text) + (up ? 0.5L : -0.5L));
}

std::optional<PlotGraphPlan> planPlotGraph(const PlotGraphInput& input)
{
    if (!fieldsValid(input.fields))
        return std::nullopt;
    const std::vector<PlottedColumn> columns = selectedColumns(input);
    for (const PlottedColumn& column : columns)
        if (!checkcolumn(*column.grid, column.worksheetNumber, column.column))
            return std::nullopt;
    int from = rowNumber(input.fields.fromRow);
    int to = rowNumber(input.fields.toRow);
    if (from > to)
        std::swap(from, to);
    if (input.selected.empty())
        return std::nullopt;

    PlotGraphPlan plan;
    plan.seriesCount = static_cast<int>(input.selected.size());
    plan.initialTime = toReal(input.fields.initialTime);
    plan.dt = toReal(input.fields.dt);
    for (int i = 0; i <= to - from; ++i)
        plan.labels.push_back(formatFixed(plan.initialTime + plan.dt * static_cast<long double>(i), 3, 2));
    double maximum = -1e230;
    for (const PlottedColumn& column : columns) {
        PlotGraphPlan::Series series{column.serie, {}};
        for (const long double v : columnValues(column, from, to)) {
            series.values.push_back(storeSingle(v));
            if (v > maximum)
                maximum = storeDouble(v);
        }
        plan.series.push_back(std::move(series));
    }
    if (!plan.series.empty())
        plan.axisMaximum = maximum;
    return plan;
}

void fillPlotChart(const PlotGraphPlan& plan, ChartModel& chart)
{
    chart.dataOpen(plan.seriesCount, static_cast<int>(plan.labels.size()));
    for (std::size_t p = 0; p < plan.labels.size(); ++p)
        chart.setPointLabel(static_cast<int>(p), plan.labels[p]);
    for (const PlotGraphPlan::Series& series : plan.series) {
        chart.setThisSerie(series.serie);
        for (std::size_t p = 0; p < series.values.size(); ++p)
            chart.setPointValue(static_cast<int>(p), series.values[p]);
    }
    chart.dataClose();
    if (plan.axisMaximum)
        chart.setAxisBound(1, *plan.axisMaximum);
}
