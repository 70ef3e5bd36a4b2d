/*
 * Runs the autocorrelation comparison of two worksheet columns on a fake workbench and checks what
 * it leaves behind: report lines, chart and order of window steps. A test fills a bench, passes
 * the lags and column keys as text through run(), then reads the records the bench collected
 * meanwhile. The first eight report lines are the heading, so a lag's line sits at 8 plus its
 * distance from the lowest lag. Rejected input returns false with one message box, while a lag
 * that does not convert throws. The variance formula is also called directly, without a bench.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/autocorrelation_test.h"
#include "common/command_error.h"
#include "correlation_test_data.h"

namespace {

bool run(StepBench& wb, const AutocorrelationTestInput& input)
{
    return runAutocorrelationTest(wb.run(), input);
}

// Both series are orderings of 1 to 4, so they share the mean 2.5 and the sum of squared
// deviations 5 and differ only in how neighbours relate.
void addModelAndReal(StepBench& wb)
{
    addColumns(wb, {{"model", texts({"1", "2", "3", "4"})}, {"real", texts({"2", "1", "4", "3"})}});
}

// The value after a tab-separated label on a lag line.
std::string field(const std::string& line, const std::string& label)
{
    // The tab is part of the search, so "r1(k):" cannot match inside "V(r1(k))". A missing label
    // gives "", which fails the comparison instead of throwing.
    const std::size_t at = line.find(label + "\t");
    if (at == std::string::npos)
        return "";
    const std::size_t from = at + label.size() + 1;
    // For the last value on a line no tab follows; find returns npos, the count becomes huge and
    // substr cuts it at the end of the line.
    return line.substr(from, line.find('\t', from) - from);
}

}  // namespace

TEST(AutocorrelationTest, BartlettVarianceIsZeroAtLagZeroAndAddsTheMirroredTerm)
{
    StepBench wb;
    addModelAndReal(wb);
    ASSERT_TRUE(run(wb, {"0", "30", {"model.W1.A", "real.W1.B"}}));
    const std::vector<std::string> head = {" ",
                                           "AutoCorrelation Test Calculations",
                                           " ",
                                           "Data Label:\tmodel",
                                           "Location:\t\tWorkSheet 1 Column:A",
                                           "Data Label:\treal",
                                           "Location:\t\tWorkSheet 1 Column:B",
                                           " "};
    ASSERT_EQ(wb.lines.size(), head.size() + 5);  // lags 0..4, no line after the last
    EXPECT_EQ(std::vector<std::string>(wb.lines.begin(), wb.lines.begin() + 8), head);
    EXPECT_EQ(wb.lines[8], "Lag:\t0\tr1(k):\t1.0000000\t\tV(r1(k))\t0.0000000\t\tr2(k):\t1.0000000\t\tV(r2(k))\t"
                           "0.0000000\t\tV(r1(k)-r2(k))\t0.0000000");
    EXPECT_EQ(field(wb.lines[9], "V(r1(k)-r2(k))"), "0.1799654");
    EXPECT_EQ(field(wb.lines[10], "V(r1(k)-r2(k))"), "0.2064889");
    EXPECT_EQ(field(wb.lines[12], "r1(k):"), "0.0000000");
    EXPECT_EQ(field(wb.lines[12], "V(r1(k)-r2(k))"), "0.0000000");

    const ChartModel& chart = wb.charts[0].model;
    EXPECT_EQ(wb.charts[0].kind, GraphKind::AutoCorrelationTest);
    ASSERT_EQ(chart.seriesCount(), 3);
    // The chart is sized by the lags asked for, 0 to 30, while only points 0 to 4 get a label.
    EXPECT_EQ(chart.pointCount(), 31);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(chart.value(s, 0), 0.0f);
    EXPECT_EQ(chart.pointLabel(4), "4");
    EXPECT_EQ(chart.pointLabel(5), "");
    // The axis ends at the largest and smallest value drawn (here the difference at lag 3).
    float largest = -1e30f, smallest = 1e30f;
    // Only points 0 to 4 are scanned, because the other 26 carry no lag of this run.
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p <= 4; ++p) {
            largest = std::max(largest, chart.value(s, p));
            smallest = std::min(smallest, chart.value(s, p));
        }
    EXPECT_EQ(chart.axisBound(1), largest);
    EXPECT_EQ(chart.axisBound(0), smallest);
    EXPECT_EQ(smallest, chart.value(1, 3));
    EXPECT_EQ(wb.steps, texts({"chart opened", "dialog closed", "results to front", "chart to front"}));
}

TEST(AutocorrelationTest, ReversedLagsRunRisingAndSeriesOneIsTheFirstSelected)
{
    StepBench wb;
    addModelAndReal(wb);
    ASSERT_TRUE(run(wb, {"2", "1", {"real.W1.B", "model.W1.A"}}));
    EXPECT_EQ(wb.lines[3], "Data Label:\treal");
    ASSERT_EQ(wb.lines.size(), 10u);
    // Lags 2 to 1 are reported from 1 upwards. The variance of the difference equals that of the
    // unswapped run, because swapping the two series does not change it.
    EXPECT_EQ(wb.lines[8].substr(0, 7), "Lag:\t1\t");
    EXPECT_EQ(field(wb.lines[8], "V(r1(k)-r2(k))"), "0.1799654");
    EXPECT_EQ(wb.charts[0].model.pointLabel(0), "1");
}

TEST(AutocorrelationTest, StopsWithOneMessageAndNothingShown)
{
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> real;
        const char* message;
    };
    // The second row has two bad lags but expects only the From message, so From Lag is checked
    // first and ends the run.
    const Case cases[] = {
        {"-1", "30", texts({"2", "1", "4", "3"}), "From Lag \" -1 \" Is Not A Valid Integer Value"},
        {"abc", "-2", texts({"2", "1", "4", "3"}), "From Lag \" abc \" Is Not A Valid Integer Value"},
        {"0", "2.5", texts({"2", "1", "4", "3"}), "To Lag \" 2.5 \" Is Not A Valid Integer Value"},
        {"0", "30", texts({"2", "1", "4"}), "Number Of Data Points Does Not Match"},
        {"0", "30", texts({"2", "?", "4", "3"}), "? in WorkSheet 1 Column B is not a valid float value"},
        {"0", "30", texts({"5", "5", "5", "5"}), "real.W1.B Has No Variance"},
    };
    for (const Case& c : cases) {
        StepBench wb;
        addColumns(wb, {{"model", texts({"1", "2", "3", "4"})}, {"real", c.real}});
        EXPECT_FALSE(run(wb, {c.from, c.to, {"model.W1.A", "real.W1.B"}}));
        expectStoppedWith(wb, c.message);
    }
}

TEST(AutocorrelationTest, ALagThatDoesNotConvertOpensNothing)
{
    // Unlike "2.5", these texts do not end in a false return: the exception leaves run(), and the
    // bench is inspected afterwards to show that it came before any output.
    for (const char* to : {"5.0", "40000"}) {
        StepBench wb;
    addModelAndReal(wb);
        EXPECT_THROW(run(wb, {"0", to, {"model.W1.A", "real.W1.B"}}), CommandError);
        EXPECT_TRUE(wb.charts.empty());
        EXPECT_TRUE(wb.lines.empty());
    }
}

TEST(AutocorrelationTest, LagsAboveTheDataKeepTheOpenersAxis)
{
    StepBench wb;
    addModelAndReal(wb);
    // Four data points leave no lag to report between 5 and 7. The run still succeeds with the
    // heading alone, and the chart keeps its bounds of -1 and 1.
    ASSERT_TRUE(run(wb, {"5", "7", {"model.W1.A", "real.W1.B"}}));
    EXPECT_EQ(wb.lines.size(), 8u);
    EXPECT_EQ(wb.charts[0].model.axisBound(0), -1.0f);
    EXPECT_EQ(wb.charts[0].model.axisBound(1), 1.0f);
}

TEST(AutocorrelationTest, VarianceOfAnUncorrelatedSeriesFallsWithTheLag)
{
    // r = 1, 0, 0, ...: every term but i = k is 0, so V(k) = (N - k) / (N (N + 2)).
    const std::vector<long double> r = {1, 0, 0, 0, 0, 0};
    // Six coefficients cover lags 0 to 5, so N is 5 and N (N + 2) is 35. The formula would give
    // 5/35 at lag 0, but exactly zero is expected there.
    EXPECT_EQ(autoCorrelationVariance(r, 0), 0.0);
    EXPECT_DOUBLE_EQ(autoCorrelationVariance(r, 1), 4.0 / 35.0);
    EXPECT_DOUBLE_EQ(autoCorrelationVariance(r, 2), 3.0 / 35.0);
}

TEST(AutocorrelationTest, HudsonBayLynxAgainstHares)
{
    StepBench wb;
    addFileWorksheet(wb, "real_hudson_bay_lynx_hare_1900_1920.txt");
    ASSERT_TRUE(run(wb, {"0", "30", {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"}}));
    ASSERT_EQ(wb.lines.size(), 8u + 22u);  // lags 0..21
    EXPECT_EQ(field(wb.lines[8], "V(r1(k)-r2(k))"), "0.0000000");
    EXPECT_EQ(field(wb.lines[29], "r1(k):"), "0.0000000");
}
