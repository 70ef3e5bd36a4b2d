#include <gtest/gtest.h>

#include "analyses/autocorrelation.h"
#include "analyses/autocorrelation_test.h"
#include "analyses/cross_correlation.h"
#include "correlation_test_data.h"

// Series longer than 16 bits count: +1, -1, +1, ... has mean 0 and r(k) = (-1)^k
// at every lag, and the shifted copy -1, +1, ... correlates -1 at lag 0.
namespace {

constexpr int kPoints = 40000;

std::vector<std::string> alternating(int n, bool startHigh)
{
    std::vector<std::string> values;
    for (int i = 0; i < n; ++i)
        values.push_back((i % 2 == 0) == startHigh ? "1" : "-1");
    return values;
}

}  // namespace

TEST(LongSeries, AutocorrelationCountsEveryPoint)
{
    StepBench wb;
    addColumns(wb, {{"y", alternating(kPoints, true)}});
    ASSERT_TRUE(runAutocorrelation(wb.run(), {"-1", "1", {"y.W1.A"}}));
    EXPECT_EQ(wb.lines[6], "# Of Data Points\t40000");
    EXPECT_EQ(wb.lines[8], "Lag:\t-1\tr(k):\t-1.0000000");
    EXPECT_EQ(wb.lines[10], "Lag:\t1\tr(k):\t-1.0000000");
}

TEST(LongSeries, CrossCorrelationCountsEveryPoint)
{
    StepBench wb;
    addColumns(wb, {{"model", alternating(kPoints, true)}, {"real", alternating(kPoints, false)}});
    ASSERT_TRUE(runCrossCorrelation(wb.run(), {"0", "1", {"model.W1.A", "real.W1.B"}}));
    EXPECT_EQ(wb.lines[8], "# Of Data Points\t40000");
    EXPECT_EQ(wb.lines[10], "Lag:\t0\tCC(k):\t-1.0000000");
    EXPECT_EQ(wb.lines[11], "Lag:\t1\tCC(k):\t0.9999750");  // (n - 1) / n
}

// The top 16-bit lag lies inside 32768 points. Of the Bartlett terms only the
// one that reaches r(N) = 0 is not 0: V(k) = k / (N (N + 2)).
TEST(LongSeries, AutocorrelationTestReachesTheTopLag)
{
    StepBench wb;
    addColumns(wb, {{"model", alternating(32768, true)}, {"real", alternating(32768, false)}});
    ASSERT_TRUE(runAutocorrelationTest(wb.run(), {"32766", "32767", {"model.W1.A", "real.W1.B"}}));
    ASSERT_EQ(wb.lines.size(), 10u);
    EXPECT_EQ(wb.lines[9], "Lag:\t32767\tr1(k):\t-1.0000000\t\tV(r1(k))\t0.0000305\t\tr2(k):\t-1.0000000\t\tV(r2(k))\t"
                           "0.0000305\t\tV(r1(k)-r2(k))\t0.0000610");
    EXPECT_EQ(wb.charts[0].model.pointLabel(1), "32767");
}
