/*
 * Checks how the Plot Graph fields and the selected columns become a plan of time labels and
 * series values, and how the spin buttons step those fields. The planning tests build a small
 * worksheet in a fake workbench, call plan on it and look at the result. A plan comes back when
 * the input is good. A bad field or cell gives an empty result with one recorded message box,
 * while other failures throw. Two tests also pass the plan to fillPlotChart and read the chart
 * model back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/fake_workbench.h"
#include "common/message_boxes.h"
#include "graphs/chart_model.h"
#include "graphs/plot_graph.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_grid.h"

namespace {

// Worksheet 1 with the named columns B, C, ... holding the given cells.
struct Sheet {
    explicit Sheet(const std::vector<std::pair<std::string, std::vector<std::string>>>& columns)
        : grid(bench.addWorksheet())
    {
        // Column 2 is letter B. Row 1 takes the name, so cells[0] lands in grid row 2 and plotted
        // row n is grid row n + 1.
        std::size_t column = 2;
        for (const auto& [name, cells] : columns) {
            grid.setCell(column, 1, name);
            for (std::size_t i = 0; i < cells.size(); ++i)
                grid.setCell(column, i + 2, cells[i]);
            ++column;
        }
    }
    // The two row arguments overwrite fromRow and toRow in fields, so a caller that fills a whole
    // PlotGraphFields must pass its rows again as from and to.
    std::optional<PlotGraphPlan> plan(std::vector<std::string> selected, std::string from = "1",
                                      std::string to = "100", PlotGraphFields fields = {})
    {
        fields.fromRow = std::move(from);
        fields.toRow = std::move(to);
        return planPlotGraph({fields, std::move(selected)}, bench);
    }
    // Must stay declared before grid: members are initialised in declaration order, and grid
    // refers to the worksheet that bench adds.
    FakeWorkbench bench;
    GridStore& grid;
};

// Both ends are included, so numbers(1, 3) gives "1", "2", "3"; a first above last gives no cells.
std::vector<std::string> numbers(int first, int last)
{
    std::vector<std::string> cells;
    for (int v = first; v <= last; ++v)
        cells.push_back(std::to_string(v));
    return cells;
}

}  // namespace

TEST(PlotGraph, CellsBeyondTheDataTakeTheLastValue)
{
    Sheet sheet({{"x", numbers(1, 40)}});
    const auto plan = sheet.plan({"x.W1.B"});
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->labels.size(), 100u);
    EXPECT_EQ(plan->labels[0], "1.00");
    EXPECT_EQ(plan->labels[99], "100.00");
    // Rows 1 to 40 are real, so index 39 holds the last one; indexes 40 to 99 repeat its 40. The
    // count of 40 below shows that planning did not write the repeated values into the grid.
    const auto& values = plan->series.at(0).values;
    EXPECT_EQ(values[39], 40.0f);
    EXPECT_EQ(values[99], 40.0f);
    EXPECT_EQ(countdata(sheet.grid, 2), 40u);
}

TEST(PlotGraph, LongExportPlotsWholeWithPlainTimeLabels)
{
    Sheet sheet({{"x", numbers(1, 40000)}});
    const auto plan = sheet.plan({"x.W1.B"}, "1", "40000");
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->labels.size(), 40000u);
    // The label at index i is i + 1 with two decimals. The step from 999.00 to 1000.00 shows that
    // no thousands separator is put in.
    EXPECT_EQ(plan->labels[998], "999.00");
    EXPECT_EQ(plan->labels[999], "1000.00");
    EXPECT_EQ(plan->labels[1820], "1821.00");
    EXPECT_EQ(plan->labels[39999], "40000.00");
    EXPECT_EQ(plan->series.at(0).values.back(), 40000.0f);
}

TEST(PlotGraph, RowsBeyondWhatAChartHoldsAreRefusedBeforeAnyWork)
{
    Sheet sheet({{"x", numbers(1, 3)}});
    // 2147483647 is the largest 32-bit signed integer, so it still converts and the chart limit
    // refuses it. One more no longer converts, hence the different error.
    EXPECT_THROW(sheet.plan({"x.W1.B"}, "1", "2147483647"), ChartError);
    EXPECT_THROW(sheet.plan({"x.W1.B"}, "1", "2147483648"), ConversionError);
}

TEST(PlotGraph, RowsAreExchangedAndLabelsStartAtTheInitialTime)
{
    Sheet sheet({{"x", numbers(1, 20)}});
    const auto plan = sheet.plan({"x.W1.B"}, "10", "5");
    ASSERT_TRUE(plan);
    // From 10 and To 5 are swapped and rows 5 to 10 are read, six points in ascending order. The
    // labels count from the initial time 1, not from row 5.
    EXPECT_EQ(plan->labels, (std::vector<std::string>{"1.00", "2.00", "3.00", "4.00", "5.00", "6.00"}));
    EXPECT_EQ(plan->series.at(0).values, (std::vector<float>{5, 6, 7, 8, 9, 10}));
}

TEST(PlotGraph, SeriesFollowTheSelectedListAndTheChartHoldsOnlyTheMaximum)
{
    Sheet sheet({{"b", {"-1", "-2"}}, {"c", {"-3", "-0.5", "", "-4"}}});
    // The entries differ in case from the column names and still match. A serie is the entry's
    // position in this list, so column C is 0 and column B is 1.
    const auto plan = sheet.plan({"C.W1.C", "b.w1.b"}, "1", "4");
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->series.size(), 2u);
    EXPECT_EQ(plan->series[0].serie, 1);  // column C is filled first
    // Column B ends after two cells, so -2 fills rows 3 and 4. In column C the empty third cell
    // takes the -0.5 above it.
    EXPECT_EQ(plan->series[0].values, (std::vector<float>{-1, -2, -2, -2}));
    EXPECT_EQ(plan->series[1].serie, 0);
    EXPECT_EQ(plan->series[1].values, (std::vector<float>{-3, -0.5f, -0.5f, -4}));

    ChartModel chart;
    fillPlotChart(*plan, chart);
    EXPECT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.pointCount(), 4);
    EXPECT_EQ(chart.value(0, 3), -4.0f);
    EXPECT_EQ(chart.pointLabel(3), "4.00");
    // The largest of all eight values is -0.5, so an axis maximum below zero is kept. Bound 0
    // stays unset.
    EXPECT_EQ(chart.axisBound(1), std::optional<float>(-0.5f));
    EXPECT_FALSE(chart.axisBound(0));
}

TEST(PlotGraph, NothingPlottedLeavesTheValueAxisAutomatic)
{
    Sheet sheet({{"x", numbers(1, 3)}});
    // An entry that matches no column is no error: the plan comes back without values to take a
    // maximum from, and the chart still gets one series.
    const auto plan = sheet.plan({"gone.W7.B"}, "1", "3");
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->axisMaximum);
    ChartModel chart;
    fillPlotChart(*plan, chart);
    EXPECT_EQ(chart.seriesCount(), 1);
    EXPECT_FALSE(chart.axisBound(1));
}

TEST(PlotGraph, FieldsAreReportedInOrderFirstFailureOnly)
{
    struct Case {
        PlotGraphFields fields;
        std::string message;
    };
    // The fields are checked in the order From Row, To Row, dt, Initial Time. Several cases hold a
    // second bad field further on, which must stay unreported. Row 0 and dt 0 are refused although
    // both are numbers.
    const std::vector<Case> cases = {
        {{"abc", "xyz", "1", "1"}, "From Row \" abc \" Is Not A Valid Integer Value"},
        {{"1", "0", "1", "1"}, "To Row \" 0 \" Is Not A Valid Integer Value"},
        {{"1", "2.5", "x", "1"}, "To Row \" 2.5 \" Is Not A Valid Integer Value"},
        {{"1", "5", "0", "y"}, "dt Is Not A Valid Real Value"},
        {{"1", "5", "1", "y"}, "Initial Time Is Not A Valid Real Value"},
    };
    Sheet sheet({{"x", numbers(1, 3)}});
    for (const auto& c : cases) {
        ScopedRecordingBoxes boxes;
        EXPECT_FALSE(sheet.plan({"x.W1.B"}, c.fields.fromRow, c.fields.toRow, c.fields));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
    }
}

TEST(PlotGraph, FailuresComeBeforeAnyChart)
{
    ScopedRecordingBoxes boxes;
    Sheet sheet({{"x", {"1", "2", "", "oops"}}, {"y", {"1", "q"}}, {"z", {"1", "2"}}});
    EXPECT_FALSE(sheet.plan({"y.W1.C"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "q in WorkSheet 1 Column C is not a valid float value");
    // Below a gap, where the column check does not look.
    EXPECT_THROW(sheet.plan({"x.W1.B"}, "1", "4"), ConversionError);
    // An empty cell above an empty first plotted row.
    EXPECT_THROW(sheet.plan({"z.W1.D"}, "4", "5"), ConversionError);
    // Row 3 is empty too, but the cell above it holds 2, which it can take. Starting at row 4
    // fails because row 3 above it is empty.
    EXPECT_TRUE(sheet.plan({"z.W1.D"}, "3", "5"));
    // The same To Row is accepted when the column holds 40000 cells, so this refusal depends on
    // the sheet and not on the row number alone.
    EXPECT_THROW(sheet.plan({"x.W1.B"}, "1", "40000"), CommandError);
    EXPECT_THROW(sheet.plan({"x.W1.B"}, "5.0", "6"), ConversionError);
    // A value beyond the chart's singles overflows before any chart too.
    Sheet huge({{"h", {"1", "1e39"}}});
    // The largest float is about 3.4e38, so 1e39 is a valid double that does not fit.
    EXPECT_THROW(huge.plan({"h.W1.B"}, "1", "2"), ArithmeticError);
}

TEST(PlotGraph, SpinButtonsStepTheFields)
{
    ScopedRecordingBoxes boxes;
    // A step that would go below the lowest row gives no new text and no message; the check for
    // empty boxes further down covers this and the dt limit.
    EXPECT_EQ(stepPlotFromRow("1", false), std::nullopt);
    EXPECT_EQ(stepPlotFromRow("7", false), "6");
    EXPECT_EQ(stepPlotToRow("100", true), "101");
    // "5.0" can be stepped up but not down: up gives "6", down throws.
    EXPECT_EQ(stepPlotToRow("5.0", true), "6");
    EXPECT_THROW(stepPlotToRow("5.0", false), ConversionError);
    EXPECT_EQ(stepPlotDt("1", false), "0.95");
    // dt moves by 0.05, so this step would reach 0, which is not a valid dt. The initial time
    // moves by 0.5.
    EXPECT_EQ(stepPlotDt("0.05", false), std::nullopt);
    EXPECT_EQ(stepPlotInitialTime("1", false), "0.5");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stepPlotFromRow("x", true), std::nullopt);
    EXPECT_EQ(stepPlotDt("-1", false), std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "From Row \" x \" Is Not A Valid Integer Value");
    EXPECT_EQ(boxes.shown[1].text, "dt Is Not A Valid Real Value");
}
