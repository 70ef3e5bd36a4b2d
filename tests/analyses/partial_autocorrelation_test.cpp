/*
 * Checks the partial autocorrelation report and chart on small columns that can be worked by hand,
 * and on one lynx data set against values from R. A StepBench holds the worksheets and records
 * report lines, charts, message boxes and steps; a test fills it, calls run and then reads those
 * records. Bad input ends in one of two ways, a false return with a message or a CommandError.
 * Report blocks follow worksheet order, while chart series follow the order of selection.
 */
#include <gtest/gtest.h>

#include "analyses/partial_autocorrelation.h"
#include "common/command_error.h"
#include "correlation_test_data.h"

namespace {

// The braces at a call fill the input in the order from lag, to lag, selected keys. The lags are
// passed as text, so malformed ones can be tested too.
bool run(StepBench& wb, const PartialAutocorrelationInput& input)
{
    return runPartialAutocorrelation(wb.run(), input);
}

// The lag lines of the first report block.
std::vector<std::string> lagLines(const StepBench& wb)
{
    std::vector<std::string> lags;
    // A block opens with 8 heading lines, indexes 0 to 7, and closes with an empty line, which
    // ends the loop before a second variable's block.
    for (std::size_t i = 8; i < wb.lines.size() && !wb.lines[i].empty(); ++i)
        lags.push_back(wb.lines[i]);
    return lags;
}

}  // namespace

TEST(PartialAutocorrelation, ReportsLagsUpToNMinusOneAndLeavesTheChartsAxisAlone)
{
    StepBench wb;
    addColumns(wb, {{"y", texts({"1", "2", "3", "4", "5"})}});
    ASSERT_TRUE(run(wb, {"1", "30", {"y.W1.A"}}));

    // The mean is 3 and the variance 2, and the lag products are divided by n - k: r(1) = (4/4)/2
    // = 0.5 and r(2) = (-1/3)/2 = -1/6. Order 2 is then (r(2) - r(1)^2) / (1 - r(1)^2) = -5/9.
    // With this divisor a value can leave the range -1 to 1, as 7.75 does.
    const std::vector<std::string> expected = {
        " ", "Partial AutoCorrelation Calculations", " ", "Data Label:\ty", "Location:\t\tWorkSheet 1 Column:A", " ",
        "# Of Data Points\t5", " ",
        "Lag:\t1\tPACF(k):\t0.5000000", "Lag:\t2\tPACF(k):\t-0.5555556", "Lag:\t3\tPACF(k):\t-1.1428571",
        "Lag:\t4\tPACF(k):\t7.7500000", ""};
    EXPECT_EQ(wb.lines, expected);
    EXPECT_TRUE(wb.boxes.shown.empty());
    // The Results Sheet is not brought forward; the dialog closes last.
    EXPECT_EQ(wb.steps, texts({"chart opened", "chart to front", "dialog closed"}));

    ASSERT_EQ(wb.charts.size(), 1u);
    EXPECT_EQ(wb.charts[0].kind, GraphKind::PartialAutoCorrelation);
    const ChartModel& chart = wb.charts[0].model;
    EXPECT_TRUE(chart.hasData());
    ASSERT_EQ(chart.pointCount(), 30);
    EXPECT_EQ(chart.pointLabel(0), "1");
    EXPECT_EQ(chart.pointLabel(29), "30");
    EXPECT_EQ(chart.value(0, 1), static_cast<float>(-5.0 / 9.0));
    EXPECT_EQ(chart.value(0, 3), 7.75f);
    // Point 4 stands for lag 5, past the last lag n - 1 = 4, so it stays 0 among the 30 requested
    // points.
    EXPECT_EQ(chart.value(0, 4), 0.0f);
    EXPECT_EQ(chart.axisBound(0), -1.0f);
    EXPECT_EQ(chart.axisBound(1), 1.0f);
}

// Order 4 of 2, 1, 4, 3 would divide by zero; the recursion stops at order 3.
TEST(PartialAutocorrelation, AUnitValueAtTheLastOrderIsNoError)
{
    StepBench wb;
    addColumns(wb, {{"y", texts({"2", "1", "4", "3"})}});
    ASSERT_TRUE(run(wb, {"1", "30", {"y.W1.A"}}));
    EXPECT_EQ(lagLines(wb), texts({"Lag:\t1\tPACF(k):\t-0.2000000", "Lag:\t2\tPACF(k):\t-0.6666667",
                                   "Lag:\t3\tPACF(k):\t-1.0000000"}));
    EXPECT_TRUE(wb.boxes.shown.empty());
}

TEST(PartialAutocorrelation, ReversedLagsRunRisingAndVariablesFollowWorksheetOrder)
{
    StepBench wb;
    addColumns(wb, {{"a", texts({"1", "2", "3", "4", "5"})}});
    addColumns(wb, {{"x", texts({"5", "1", "1", "1"})}, {"b", texts({"2", "1", "4", "3"})}});
    ASSERT_TRUE(run(wb, {"3", "2", {"B.W2.B", "a.W1.A"}}));
    EXPECT_EQ(wb.lines[3], "Data Label:\ta");
    EXPECT_EQ(wb.lines[8], "Lag:\t2\tPACF(k):\t-0.5555556");
    EXPECT_EQ(wb.lines[14], "Data Label:\tb");
    EXPECT_EQ(wb.lines[20], "Lag:\t3\tPACF(k):\t-1.0000000");
    const ChartModel& chart = wb.charts[0].model;
    ASSERT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.pointLabel(0), "2");
    EXPECT_EQ(chart.value(0, 1), -1.0f);                            // b, Selected entry 0
    EXPECT_EQ(chart.value(1, 1), static_cast<float>(-8.0 / 7.0));  // a
}

TEST(PartialAutocorrelation, StopsWithOneMessageAndNothingShown)
{
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> values;
        const char* message;
    };
    // The second row has two bad fields and expects the message for From, so that field is checked
    // first. A single point counts as having no variance.
    const Case cases[] = {
        {"0", "30", texts({"1", "2", "4"}), "From Lag \" 0 \" Is Not A Valid Integer Value"},
        {"-1", "x", texts({"1", "2", "4"}), "From Lag \" -1 \" Is Not A Valid Integer Value"},
        {"1", "2.5", texts({"1", "2", "4"}), "To Lag \" 2.5 \" Is Not A Valid Integer Value"},
        {"1", "0", texts({"1", "2", "4"}), "To Lag \" 0 \" Is Not A Valid Integer Value"},
        {"1", "30", texts({"7", "7", "7"}), "flat.W1.B Has No Variance"},
        {"1", "30", texts({"3"}), "flat.W1.B Has No Variance"},
        {"1", "30", texts({"1", "y", "4"}), "y in WorkSheet 1 Column B is not a valid float value"},
    };
    for (const Case& c : cases) {
        StepBench wb;
        addColumns(wb, {{"good", texts({"1", "2", "4"})}, {"flat", c.values}});
        EXPECT_FALSE(run(wb, {c.from, c.to, {"good.W1.A", "flat.W1.B"}}));
        expectStoppedWith(wb, c.message);
    }
}

TEST(PartialAutocorrelation, ALagThatDoesNotConvertOpensNothing)
{
    // Unlike 2.5 in the cases above, these texts are not refused with a message: the call throws,
    // and must do so before a chart or a line exists.
    for (const char* to : {"5.0", "40000"}) {
        StepBench wb;
        addColumns(wb, {{"y", texts({"1", "2", "4"})}});
        EXPECT_THROW(run(wb, {"1", to, {"y.W1.A"}}), CommandError);
        EXPECT_TRUE(wb.charts.empty());
        EXPECT_TRUE(wb.lines.empty());
    }
}

TEST(PartialAutocorrelation, AnEntryOfAClosedWorksheetKeepsItsZeroSeries)
{
    StepBench wb;
    addColumns(wb, {{"a", texts({"1", "2", "4"})}});
    addColumns(wb, {{"b", texts({"3", "1", "2"})}});
    wb.closeWorksheet(1);
    ASSERT_TRUE(run(wb, {"1", "2", {"a.W1.A", "b.W2.A"}}));
    EXPECT_EQ(wb.lines[3], "Data Label:\tb");
    // These are 8 headings, 2 lags and the closing blank: the entry of the closed sheet adds no
    // block, yet it still takes up series 0, so b stays series 1.
    EXPECT_EQ(wb.lines.size(), 11u);
    const ChartModel& chart = wb.charts[0].model;
    EXPECT_EQ(chart.value(0, 0), 0.0f);
    EXPECT_EQ(chart.value(0, 1), 0.0f);
    EXPECT_NE(chart.value(1, 0), 0.0f);
}

// R: the Durbin-Levinson recursion over acf(lynx)$acf * n / (n - k); the
// first lag equals the autocorrelation's r(1).
TEST(PartialAutocorrelation, LynxTrappingsMatchTheRecursionInR)
{
    StepBench wb;
    addFileWorksheet(wb, "real_lynx_trappings_1821_1934.txt");
    ASSERT_TRUE(run(wb, {"1", "10", {"Lynx trapped.W1.B"}}));
    EXPECT_EQ(wb.lines[6], "# Of Data Points\t114");
    // R's acf divides by n at each lag; the factor n / (n - k) turns that into the n - k divisor
    // used here.
    const char* expected[] = {"0.7171091",  "-0.6093721", "-0.0278491", "-0.2724844", "-0.0925958",
                              "-0.0583263", "0.1386449",  "0.3433742",  "0.0591107",  "-0.0913218"};
    const std::vector<std::string> lags = lagLines(wb);
    ASSERT_EQ(lags.size(), 10u);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(lags[k - 1], "Lag:\t" + std::to_string(k) + "\tPACF(k):\t" + expected[k - 1]);
}
