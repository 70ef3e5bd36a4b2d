/*
 * Checks the test that sets the partial autocorrelations of two series side by side, from the
 * typed lags through to the report lines, the chart and its axis. The chart has three series: a
 * lower limit, the difference of the two series' values, and an upper limit. Tests fill a
 * StepBench, call run and compare what the bench recorded. Ten heading lines come before the lags,
 * and no blank line follows them, so line counts in the tests are 10 plus the number of reported
 * lags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/partial_autocorrelation_test.h"
#include "common/command_error.h"
#include "correlation_test_data.h"

namespace {

bool run(StepBench& wb, const PartialAutocorrelationTestInput& input)
{
    return runPartialAutocorrelationTest(wb.run(), input);
}

// These keys fit columns typed in the order model, real into the first worksheet; a test that adds
// its columns in another order needs other keys.
const char* const kModel = "model.W1.A";
const char* const kReal = "real.W1.B";

// The first value belongs to the variable selected first. The two tabs between the values are part
// of the expected text.
std::string lagLine(int k, const char* pac1, const char* pac2)
{
    return "Lag:\t" + std::to_string(k) + "\tPAC1(k):\t" + pac1 + "\t\tPAC2(k):\t" + pac2;
}

std::vector<std::string> twenty(int shift)
{
    std::vector<std::string> values;
    // As 7 and 11 share no factor, the first 11 values are the numbers 0 to 10 in mixed order,
    // then the sequence repeats: shift 0 gives 0, 7, 3, 10, 6. The column therefore varies, which
    // the calculation requires.
    for (int i = 0; i < 20; ++i)
        values.push_back(std::to_string((i * 7 + shift) % 11));
    return values;
}

}  // namespace

// r(4) of four points has no pairs: lag 4 carries nothing, and order 4 of
// 2, 1, 4, 3 (whose order 3 is -1) would divide by zero.
TEST(PartialAutocorrelationTest, ReportsTheLagsBelowNAndBoundsTheAxisByTheValuesDrawn)
{
    StepBench wb;
    addColumns(wb, {{"model", texts({"1", "2", "3", "4"})}, {"real", texts({"2", "1", "4", "3"})}});
    ASSERT_TRUE(run(wb, {"1", "30", {kModel, kReal}}));
    EXPECT_TRUE(wb.boxes.shown.empty());
    // The variance line is 1/n = 1/4. For the model, r(1) = (1.25/3)/1.25 = 1/3 and r(2) = -0.6,
    // so order 2 is (-0.6 - 1/9) / (1 - 1/9) = -0.8.
    const std::vector<std::string> expected = {" ",
                                               "Partial AutoCorrelation Test Calculations",
                                               " ",
                                               "Data Label:\tmodel",
                                               "Location:\t\tWorkSheet 1 Column:A",
                                               "Data Label:\treal",
                                               "Location:\t\tWorkSheet 1 Column:B",
                                               " ",
                                               "V(PAC(k)):\t\t0.25",
                                               " ",
                                               lagLine(1, "0.3333333", "-0.2000000"),
                                               lagLine(2, "-0.8000000", "-0.6666667"),
                                               lagLine(3, "-3.6666667", "-1.0000000")};
    EXPECT_EQ(wb.lines, expected);
    EXPECT_EQ(wb.steps, texts({"chart opened", "dialog closed", "results to front", "chart to front"}));

    ASSERT_EQ(wb.charts.size(), 1u);
    EXPECT_EQ(wb.charts[0].kind, GraphKind::PartialAutoCorrelationTest);
    const ChartModel& chart = wb.charts[0].model;
    ASSERT_EQ(chart.seriesCount(), 3);
    ASSERT_EQ(chart.pointCount(), 30);
    // Labels reach N + 1; points only the reported lags.
    EXPECT_EQ(chart.pointLabel(4), "5");
    EXPECT_EQ(chart.pointLabel(5), "");
    // The limits are -2 and +2 times the square root of 1/n, here 2 * 0.5 = 1. Series 1 between
    // them is PAC1 - PAC2, at lag 1 1/3 + 0.2. Point 3, lag 4, is not reported and keeps 0.
    EXPECT_EQ(chart.value(0, 0), -1.0f);
    EXPECT_EQ(chart.value(2, 2), 1.0f);
    EXPECT_EQ(chart.value(1, 0), static_cast<float>(1.0L / 3 + 0.2L));
    EXPECT_EQ(chart.value(0, 3), 0.0f);
    // The scan covers the three reported lags and leaves out the zero points after them. The
    // differences are about 0.533, -0.133 and -2.667, so the axis runs from -2.667 up to the upper
    // limit 1.
    float largest = -1e30f, smallest = 1e30f;
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 3; ++p) {
            largest = std::max(largest, chart.value(s, p));
            smallest = std::min(smallest, chart.value(s, p));
        }
    EXPECT_EQ(chart.axisBound(1), largest);
    EXPECT_EQ(chart.axisBound(0), smallest);
}

TEST(PartialAutocorrelationTest, TwentyPointsOverTheDesignLags)
{
    StepBench wb;
    addColumns(wb, {{"model", twenty(0)}, {"real", twenty(3)}});
    ASSERT_TRUE(run(wb, {"1", "30", {kModel, kReal}}));
    EXPECT_EQ(wb.lines[8], "V(PAC(k)):\t\t0.05");
    // Twenty points give the lags 1 to 19. Point 18 is lag 19, the last with values, while the
    // labels go on to 21 at point 20.
    ASSERT_EQ(wb.lines.size(), 10u + 19u);
    EXPECT_EQ(wb.lines.back().substr(0, 8), "Lag:\t19\t");
    const ChartModel& chart = wb.charts[0].model;
    EXPECT_EQ(chart.pointLabel(20), "21");
    EXPECT_EQ(chart.pointLabel(21), "");
    EXPECT_NE(chart.value(0, 18), 0.0f);
    EXPECT_EQ(chart.value(0, 19), 0.0f);
    EXPECT_EQ(chart.value(2, 0), static_cast<float>(2.0L / std::sqrt(20.0L)));
}

TEST(PartialAutocorrelationTest, ReversedLagsRunRisingAndSeriesOneIsTheFirstSelected)
{
    StepBench wb;
    addColumns(wb, {{"model", texts({"1", "2", "4"})}, {"real", texts({"3", "1", "2"})}});
    // Here real is selected first and is reported first although it stands in column B, so this
    // analysis keeps the order of selection and not that of the worksheet.
    ASSERT_TRUE(run(wb, {"6", "2", {kReal, kModel}}));
    EXPECT_EQ(wb.lines[3], "Data Label:\treal");
    EXPECT_EQ(wb.lines[8], "V(PAC(k)):\t\t0.333333333333333");
    ASSERT_EQ(wb.lines.size(), 11u);
    EXPECT_EQ(wb.lines[10].substr(0, 7), "Lag:\t2\t");
    const ChartModel& chart = wb.charts[0].model;
    // The lags 2 to 6 make five points. With n = 3 just lag 2 is reported, and the labels end at n
    // + 1 = 4, which is point 2.
    EXPECT_EQ(chart.pointCount(), 5);
    EXPECT_EQ(chart.pointLabel(0), "2");
    EXPECT_EQ(chart.pointLabel(2), "4");
    EXPECT_EQ(chart.pointLabel(3), "");
}

TEST(PartialAutocorrelationTest, NoLagWithinTheDataLeavesAnAutomaticAxisAndNoBox)
{
    StepBench wb;
    addColumns(wb, {{"model", texts({"1", "2", "3", "4"})}, {"real", texts({"2", "1", "4", "3"})}});
    // With four points the highest reportable lag is 3, so a range from 4 leaves the headings
    // alone. The label 5 at point 1 is still n + 1, and with nothing drawn neither axis bound is
    // set.
    ASSERT_TRUE(run(wb, {"4", "7", {kModel, kReal}}));
    EXPECT_EQ(wb.lines.size(), 10u);
    EXPECT_TRUE(wb.boxes.shown.empty());
    EXPECT_EQ(wb.charts[0].model.pointLabel(1), "5");
    EXPECT_FALSE(wb.charts[0].model.axisBound(0).has_value());
    EXPECT_FALSE(wb.charts[0].model.axisBound(1).has_value());
}

TEST(PartialAutocorrelationTest, StopsWithOneMessageAndNothingShown)
{
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> real;
        const char* message;
    };
    // The model column has four varying values in each case, so the fault lies in the lags or in
    // the real column. In the second row both lags are bad and From is reported.
    const Case cases[] = {
        {"0", "30", texts({"2", "1", "4", "3"}), "From Lag \" 0 \" Is Not A Valid Integer Value"},
        {"abc", "0", texts({"2", "1", "4", "3"}), "From Lag \" abc \" Is Not A Valid Integer Value"},
        {"1", "-2", texts({"2", "1", "4", "3"}), "To Lag \" -2 \" Is Not A Valid Integer Value"},
        {"1", "30", texts({"2", "1", "4"}), "Number Of Data Points Does Not Match"},
        {"1", "30", texts({"2", "?", "4", "3"}), "? in WorkSheet 1 Column B is not a valid float value"},
        {"1", "30", texts({"5", "5", "5", "5"}), "real.W1.B Has No Variance"},
    };
    for (const Case& c : cases) {
        StepBench wb;
        addColumns(wb, {{"model", texts({"1", "2", "3", "4"})}, {"real", c.real}});
        EXPECT_FALSE(run(wb, {c.from, c.to, {kModel, kReal}}));
        expectStoppedWith(wb, c.message);
    }
}

TEST(PartialAutocorrelationTest, ALagThatDoesNotConvertOpensNothing)
{
    // These lags raise an exception where the refused ones above return false, and the chart must
    // not have been opened by then.
    for (const char* to : {"5.0", "40000"}) {
        StepBench wb;
        addColumns(wb, {{"model", texts({"1", "2", "3", "4"})}, {"real", texts({"2", "1", "4", "3"})}});
        EXPECT_THROW(run(wb, {"1", to, {kModel, kReal}}), CommandError);
        EXPECT_TRUE(wb.charts.empty());
        EXPECT_TRUE(wb.lines.empty());
    }
}

// R: the Durbin-Levinson recursion over acf(x)$acf * n / (n - k) of each column.
TEST(PartialAutocorrelationTest, HudsonBayLynxAgainstHares)
{
    StepBench wb;
    addFileWorksheet(wb, "real_hudson_bay_lynx_hare_1900_1920.txt");
    ASSERT_TRUE(run(wb, {"1", "5", {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"}}));
    EXPECT_EQ(wb.lines[8], "V(PAC(k)):\t\t0.0476190476190476");
    // The copy can run to the end because the report closes with its last lag line. The variance
    // line above is 1/21, for the 21 years 1900 to 1920.
    const std::vector<std::string> lags(wb.lines.begin() + 10, wb.lines.end());
    EXPECT_EQ(lags, (std::vector<std::string>{lagLine(1, "0.6704437", "0.7260949"),
                                              lagLine(2, "-0.7756355", "-0.7686225"),
                                              lagLine(3, "0.0734349", "0.3044226"),
                                              lagLine(4, "-0.4672662", "-0.4286634"),
                                              lagLine(5, "-0.1526610", "-0.4888058")}));
}
