/*
 * Runs the autocorrelation on small columns and one real series, then checks the report, the chart
 * and the order in which windows are shown. Each value is the sum of products of deviations k
 * places apart, divided by n - k and by the variance. Fields, columns, variance and lag range are
 * checked before the chart opens, so a run that stops or throws leaves no chart behind.
 */
#include <gtest/gtest.h>

#include "analyses/autocorrelation.h"
#include "common/command_error.h"
#include "correlation_test_data.h"

namespace {

bool run(StepBench& wb, const AutocorrelationInput& input)
{
    return runAutocorrelation(wb.run(), input);
}

}  // namespace

TEST(Autocorrelation, NegativeLagsMirrorThePositiveOnesAndLagsBeyondTheDataStayZero)
{
    StepBench wb;
    addColumns(wb, {{"y", texts({"1", "2", "3", "4"})}});
    // The lags may be given in either order: 4 to -4 runs from -4 up.
    ASSERT_TRUE(run(wb, {"4", "-4", {"y.W1.A"}}));

    // The mean is 2.5 and the variance 1.25. Lag 1 gives (0.75 - 0.25 + 0.75) / 3 / 1.25 =
    // 0.3333333, and lag 3 has one pair, -2.25 / 1 / 1.25 = -1.8, so values below -1 are possible.
    // Report lines end at lag 3, the last with a pair, while the chart still has a point for lag
    // 4.
    const std::vector<std::string> expected = {
        " ", "AutoCorrelation Calculations", " ", "Data Label:\ty", "Location:\t\tWorkSheet 1 Column:A", " ",
        "# Of Data Points\t4", " ",
        "Lag:\t-4\tr(k):\t0.0000000", "Lag:\t-3\tr(k):\t-1.8000000", "Lag:\t-2\tr(k):\t-0.6000000",
        "Lag:\t-1\tr(k):\t0.3333333", "Lag:\t0\tr(k):\t1.0000000", "Lag:\t1\tr(k):\t0.3333333",
        "Lag:\t2\tr(k):\t-0.6000000", "Lag:\t3\tr(k):\t-1.8000000", ""};
    EXPECT_EQ(wb.lines, expected);
    EXPECT_TRUE(wb.boxes.shown.empty());

    ASSERT_EQ(wb.charts.size(), 1u);
    EXPECT_EQ(wb.charts[0].kind, GraphKind::AutoCorrelation);
    const ChartModel& chart = wb.charts[0].model;
    ASSERT_EQ(chart.seriesCount(), 1);
    ASSERT_EQ(chart.pointCount(), 9);
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ(chart.pointLabel(p), std::to_string(p - 4));
    EXPECT_EQ(chart.value(0, 1), -1.8f);
    EXPECT_EQ(chart.value(0, 4), 1.0f);
    EXPECT_EQ(chart.value(0, 8), 0.0f);
}

TEST(Autocorrelation, EndsWithDialogClosedResultsThenChartInFront)
{
    StepBench wb;
    addColumns(wb, {{"y", texts({"1", "2", "4", "3", "5"})}});
    EXPECT_TRUE(run(wb, {"0", "30", {"y.W1.A"}}));
    // The results are brought forward before the chart, so the chart ends up on top.
    EXPECT_EQ(wb.steps, texts({"chart opened", "dialog closed", "results to front", "chart to front"}));
    EXPECT_TRUE(wb.charts[0].model.hasData());
    // Design lags on 5 points: lines for 0..4, the points of 5..30 labelled and 0.
    EXPECT_EQ(wb.lines.size(), 8u + 5u + 1u);
    EXPECT_EQ(wb.charts[0].model.pointCount(), 31);
    EXPECT_EQ(wb.charts[0].model.pointLabel(30), "30");
    EXPECT_EQ(wb.charts[0].model.value(0, 30), 0.0f);
}

TEST(Autocorrelation, VariablesFollowWorksheetOrderAndFillTheSeriesOfTheirSelectedPlace)
{
    StepBench wb;
    addColumns(wb, {{"a", texts({"1", "2", "3", "4"})}});
    addColumns(wb, {{"x", texts({"5", "1", "1", "1"})}, {"b", texts({"1", "3", "2", "4"})}});
    // The report goes by worksheet, so a comes first, while the series go by selection, so b fills
    // series 0. The key's capital B still finds the column named b.
    ASSERT_TRUE(run(wb, {"0", "1", {"B.W2.B", "a.W1.A"}}));
    EXPECT_EQ(wb.lines[3], "Data Label:\ta");
    EXPECT_EQ(wb.lines[9], "Lag:\t1\tr(k):\t0.3333333");
    // The first block has 8 + 2 + 1 = 11 lines, which puts the second label at 11 + 3 = 14.
    EXPECT_EQ(wb.lines[14], "Data Label:\tb");
    EXPECT_EQ(wb.lines[20], "Lag:\t1\tr(k):\t-0.4666667");
    const ChartModel& chart = wb.charts[0].model;
    ASSERT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.value(0, 1), static_cast<float>(-1.75 / 3 / 1.25));
    EXPECT_EQ(chart.value(1, 1), static_cast<float>(1.25 / 3 / 1.25));
}

TEST(Autocorrelation, AnEntryOfAClosedWorksheetKeepsItsZeroSeries)
{
    StepBench wb;
    addColumns(wb, {{"a", texts({"1", "2", "4"})}});
    addColumns(wb, {{"b", texts({"3", "1", "2"})}});
    wb.closeWorksheet(1);
    // Worksheet 2 keeps its number after worksheet 1 is closed. The lost entry writes no report,
    // but it still holds its place, so b stays in series 1.
    ASSERT_TRUE(run(wb, {"0", "2", {"a.W1.A", "b.W2.A"}}));
    EXPECT_EQ(wb.lines[3], "Data Label:\tb");
    EXPECT_EQ(wb.lines.size(), 12u);
    const ChartModel& chart = wb.charts[0].model;
    ASSERT_EQ(chart.seriesCount(), 2);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(chart.value(0, p), 0.0f);
    EXPECT_EQ(chart.value(1, 0), 1.0f);
}

TEST(Autocorrelation, FieldErrorsShowOnlyTheFirstMessage)
{
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // From is checked before To: in the second case both are wrong and just the message for From
    // appears.
    const Case cases[] = {
        {"2.5", "30", "From Lag \" 2.5 \" Is Not A Valid Integer Value"},
        {"abc", "x", "From Lag \" abc \" Is Not A Valid Integer Value"},
        {"0", "", "To Lag \"  \" Is Not A Valid Integer Value"},
        {"-3", "1e", "To Lag \" 1e \" Is Not A Valid Integer Value"},
    };
    for (const Case& c : cases) {
        StepBench wb;
        addColumns(wb, {{"y", texts({"1", "2", "3"})}});
        EXPECT_FALSE(run(wb, {c.from, c.to, {"y.W1.A"}}));
        expectStoppedWith(wb, c.message);
    }
}

TEST(Autocorrelation, AVariableWithoutVarianceStopsBeforeAnythingIsShown)
{
    // Equal values and a single value both have a variance of 0, which the formula divides by. The
    // good variable comes first, yet nothing of it is shown.
    for (const auto& values : {texts({"7", "7", "7"}), texts({"3"})}) {
        StepBench wb;
        addColumns(wb, {{"good", texts({"1", "2", "4"})}, {"flat", values}});
        EXPECT_FALSE(run(wb, {"0", "30", {"good.W1.A", "flat.W1.B"}}));
        ASSERT_EQ(wb.boxes.shown.size(), 1u);
        EXPECT_EQ(wb.boxes.shown[0].text, "flat.W1.B Has No Variance");
        EXPECT_TRUE(wb.lines.empty());
        EXPECT_TRUE(wb.charts.empty());
    }
}

TEST(Autocorrelation, ABadColumnStopsSilentlyAfterItsCheck)
{
    StepBench wb;
    addColumns(wb, {{"y", texts({"1", "x2", "3"})}});
    EXPECT_FALSE(run(wb, {"0", "30", {"y.W1.A"}}));
    // The one box comes from the column check; the run adds none of its own.
    ASSERT_EQ(wb.boxes.shown.size(), 1u);
    EXPECT_EQ(wb.boxes.shown[0].text, "x2 in WorkSheet 1 Column A is not a valid float value");
    EXPECT_TRUE(wb.charts.empty());
}

TEST(Autocorrelation, LagsThatDoNotConvertOrDoNotFitAbandonBeforeTheChartOpens)
{
    // "5.0" and "1e2" do not convert to integers, and 40000 and -32769 lie outside 16 bits. In the
    // last two cases each lag fits, but the number of points does not: 0 to 32767 is 32768 points,
    // one too many.
    const std::pair<const char*, const char*> cases[] = {
        {"5.0", "30"}, {"0", "1e2"}, {"0", "40000"}, {"-32769", "0"}, {"-20000", "20000"}, {"0", "32767"}};
    for (const auto& [from, to] : cases) {
        StepBench wb;
        addColumns(wb, {{"y", texts({"1", "2", "3"})}});
        EXPECT_THROW(run(wb, {from, to, {"y.W1.A"}}), CommandError) << from << " " << to;
        EXPECT_TRUE(wb.charts.empty());
        EXPECT_TRUE(wb.lines.empty());
    }
    StepBench wb;
    addColumns(wb, {{"y", texts({"1", "2", "3"})}});
    // From -16383 to 16383 is 32767 points, the largest number accepted.
    EXPECT_TRUE(run(wb, {"-16383", "16383", {"y.W1.A"}}));
    EXPECT_EQ(wb.charts[0].model.pointCount(), 32767);
}

TEST(Autocorrelation, LynxTrappingsMatchRsAcfRescaledToTheLagDivisor)
{
    StepBench wb;
    addFileWorksheet(wb, "real_lynx_trappings_1821_1934.txt");
    ASSERT_TRUE(run(wb, {"0", "10", {"Lynx trapped.W1.B"}}));
    EXPECT_EQ(wb.lines[6], "# Of Data Points\t114");
    // R: acf(lynx)$acf * n / (n - k)
    const char* expected[] = {"1.0000000",  "0.7171091",  "0.2182402",  "-0.1936207", "-0.4492629", "-0.5252551",
                              "-0.4225912", "-0.1576659", "0.2348454",  "0.5438430",  "0.5633214"};
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(wb.lines[8 + k], "Lag:\t" + std::to_string(k) + "\tr(k):\t" + expected[k]);
}
