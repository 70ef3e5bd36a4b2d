#include <gtest/gtest.h>

#include "analyses/cross_correlation.h"
#include "common/command_error.h"
#include "correlation_test_data.h"

namespace {

void addTwoSeries(StepBench& wb, std::vector<std::string> a, std::vector<std::string> b)
{
    addColumns(wb, {{"model", std::move(a)}, {"real", std::move(b)}});
}

}  // namespace

TEST(CrossCorrelation, ReportsEveryLagAndTheFirstLargest)
{
    StepBench wb;
    addTwoSeries(wb, texts({"1", "2", "3", "4"}), texts({"2", "3", "4", "1"}));
    // The lags are given from high to low and still reported rising. CC(k) pairs model point t + k
    // with real point t. At lag 1 the products of deviations are 0.25 + 0.25 + 2.25 = 2.75, and
    // dividing by 5, the root of the two sums of squares multiplied, gives 0.55.
    ASSERT_TRUE(runCrossCorrelation(wb.run(), {"2", "-2", {"model.W1.A", "real.W1.B"}}));
    const std::vector<std::string> expected = {
        " ", "CrossCorrelation Calculations", " ", "Data Label:\tmodel", "Location:\t\tWorkSheet 1 Column:A",
        "Data Label:\treal", "Location:\t\tWorkSheet 1 Column:B", " ", "# Of Data Points\t4", " ",
        "Lag:\t-2\tCC(k):\t-0.3000000", "Lag:\t-1\tCC(k):\t-0.4500000", "Lag:\t0\tCC(k):\t-0.2000000",
        "Lag:\t1\tCC(k):\t0.5500000", "Lag:\t2\tCC(k):\t0.1000000", " ",
        "Max CrossCorrelation: 0.5500000 at lag1", " "};
    EXPECT_EQ(wb.lines, expected);
    ASSERT_EQ(wb.charts.size(), 1u);
    EXPECT_EQ(wb.charts[0].kind, GraphKind::CrossCorrelation);
    const ChartModel& chart = wb.charts[0].model;
    EXPECT_EQ(chart.seriesCount(), 1);
    EXPECT_EQ(chart.pointCount(), 5);
    EXPECT_EQ(chart.pointLabel(0), "-2");
    // Point 0 is lag -2, so point 3 is lag 1, the maximum.
    EXPECT_EQ(chart.value(0, 3), 0.55f);
    EXPECT_TRUE(chart.hasData());
    // OK neither closes the dialog nor brings the Results Sheet to the front.
    EXPECT_EQ(wb.steps, std::vector<std::string>{"chart opened"});
}

TEST(CrossCorrelation, SwappedSeriesMirrorTheLags)
{
    StepBench wb;
    addTwoSeries(wb, texts({"1", "2", "3", "4"}), texts({"2", "3", "4", "1"}));
    // Swapping the series turns CC(k) into CC(-k), so the 0.55 found at lag 1 above moves to lag
    // -1.
    ASSERT_TRUE(runCrossCorrelation(wb.run(), {"-2", "2", {"real.W1.B", "model.W1.A"}}));
    EXPECT_EQ(wb.lines[3], "Data Label:\treal");
    EXPECT_EQ(wb.lines[11], "Lag:\t-1\tCC(k):\t0.5500000");
    EXPECT_EQ(wb.lines[16], "Max CrossCorrelation: 0.5500000 at lag-1");
}

TEST(CrossCorrelation, LagsBeyondTheDataAreZeroAndEqualMaximaKeepTheLowerLag)
{
    StepBench wb;
    addTwoSeries(wb, texts({"1", "2"}), texts({"2", "1"}));
    ASSERT_TRUE(runCrossCorrelation(wb.run(), {"5", "-5", {"model.W1.A", "real.W1.B"}}));
    EXPECT_EQ(wb.charts[0].model.pointCount(), 11);
    EXPECT_EQ(wb.lines[10], "Lag:\t-5\tCC(k):\t0.0000000");
    EXPECT_EQ(wb.lines[14], "Lag:\t-1\tCC(k):\t0.5000000");
    EXPECT_EQ(wb.lines[15], "Lag:\t0\tCC(k):\t-1.0000000");
    EXPECT_EQ(wb.lines[16], "Lag:\t1\tCC(k):\t0.5000000");
    // The maximum compares signed values: -1 at lag 0 is larger in size but does not count. Lags
    // -1 and 1 tie at 0.5, and the lower one is kept.
    EXPECT_EQ(wb.lines[22], "Max CrossCorrelation: 0.5000000 at lag-1");
}

TEST(CrossCorrelation, StopsWithOneMessageAndNothingShown)
{
    struct Case {
        std::vector<std::string> a, b;
        const char* from;
        const char* to;
        std::vector<std::string> selected;
        const char* message;
    };
    // In the first row both lags are bad and only From Lag is named, so checking ends at the first
    // failure.
    const Case cases[] = {
        {texts({"1", "2"}), texts({"2", "1"}), "x", "y", {"model.W1.A", "real.W1.B"},
         "From Lag \" x \" Is Not A Valid Integer Value"},
        {texts({"1", "2"}), texts({"2", "1"}), "0", "0.5", {"model.W1.A", "real.W1.B"},
         "To Lag \" 0.5 \" Is Not A Valid Integer Value"},
        {texts({"1", "2"}), texts({"2", "1", "3"}), "0", "3", {"model.W1.A", "real.W1.B"},
         "Number Of Data Points Does Not Match"},
        {texts({"1", "2"}), texts({"2", "one"}), "0", "3", {"model.W1.A", "real.W1.B"},
         "one in WorkSheet 1 Column B is not a valid float value"},
        {texts({"1", "2"}), texts({"2", "1"}), "0", "3", {"model.W1.A", "gone.W2.A"},
         "gone.W2.A Is Not A Variable Of An Open WorkSheet"},
    };
    for (const Case& c : cases) {
        StepBench wb;
        addTwoSeries(wb, c.a, c.b);
        EXPECT_FALSE(runCrossCorrelation(wb.run(), {c.from, c.to, c.selected}));
        expectStoppedWith(wb, c.message);
    }
}

TEST(CrossCorrelation, ALagThatDoesNotConvertAbandonsBeforeAnyLine)
{
    for (const char* from : {"5.0", "-40000"}) {
        StepBench wb;
    addTwoSeries(wb, texts({"1", "2"}), texts({"2", "1"}));
        // The throw has to come before the heading is written and the chart opened, which the two
        // checks below confirm.
        EXPECT_THROW(runCrossCorrelation(wb.run(), {from, "3", {"model.W1.A", "real.W1.B"}}), CommandError);
        EXPECT_TRUE(wb.lines.empty());
        EXPECT_TRUE(wb.charts.empty());
    }
}

TEST(CrossCorrelation, AConstantSeriesAbandonsAtTheFirstCoefficientKeepingWhatWasShown)
{
    StepBench wb;
    addTwoSeries(wb, texts({"1", "2", "3"}), texts({"4", "4", "4"}));
    // The second series has no deviation from its mean, so the coefficient would divide by zero.
    // The run throws at lag 0, after the ten heading lines and the open chart, and neither is
    // taken back.
    EXPECT_THROW(runCrossCorrelation(wb.run(), {"0", "2", {"model.W1.A", "real.W1.B"}}), ArithmeticError);
    EXPECT_EQ(wb.lines.size(), 10u);
    EXPECT_EQ(wb.charts.size(), 1u);
}

TEST(CrossCorrelation, OscillatorPositionAgainstSpeedMatchesRsCcf)
{
    StepBench wb;
    addFileWorksheet(wb, "sd_vensim_harmonic_oscillator.txt");
    ASSERT_TRUE(runCrossCorrelation(wb.run(), {"-5", "5", {"position.W1.B", "speed.W1.C"}}));
    EXPECT_EQ(wb.lines[8], "# Of Data Points\t501");
    // R: ccf(position, speed, lag.max = 5)
    const char* expected[] = {"-0.2131632", "-0.1907951", "-0.1682337", "-0.1454901", "-0.1225755", "-0.0995013",
                              "-0.0779480", "-0.0564541", "-0.0350302", "-0.0136869", "0.0075653"};
    for (int k = -5; k <= 5; ++k)
        EXPECT_EQ(wb.lines[15 + k], "Lag:\t" + std::to_string(k) + "\tCC(k):\t" + expected[k + 5]);
    // Lag 5 has the only positive coefficient and therefore wins, although -0.2131632 at lag -5 is
    // larger in size.
    EXPECT_EQ(wb.lines[22], "Max CrossCorrelation: 0.0075653 at lag5");
}
