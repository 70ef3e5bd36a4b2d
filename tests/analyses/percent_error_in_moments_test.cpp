/*
 * Checks the comparison of a model series with a real one by mean and by spread: the report text,
 * the refusals, and a failure in mid-report. Each test fills worksheets through a fixture, passes
 * the model key and then the real key, and reads the recorded lines, messages and closed flag.
 * Refused input leaves no lines, whereas a division by zero leaves those already written.
 */
#include "analyses/percent_error_in_moments.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "common/command_error.h"
#include "common/message_boxes.h"

namespace {

TEST(PercentErrorInMoments, ReportsTheWholeBlock)
{
    AnalysisFixture run;
    AnalysisFixture::fill(run.bench.addWorksheet(), 2, "real", {"2", "4", "6"});
    AnalysisFixture::fill(run.bench.addWorksheet(), 3, "model", {"1", "2", "3"});
    runPercentErrorInMoments(run.run(), {"model.W2.C", "real.W1.B"});
    ASSERT_TRUE(run.closed);
    // The second moments divide by n: 2/3 and 8/3. Errors are fractions of the real value, not
    // multiplied by 100: |2 - 4| / 4 = 0.5. The second error compares square roots, |0.8165 -
    // 1.6330| / 1.6330 = 0.5; the moments themselves would give 0.75.
    const std::vector<std::string> expected = {" ",
                                               "% Error In 1st And 2nd Moments",
                                               " ",
                                               "Data Label:\tmodel",
                                               "Location:\t\tWorkSheet 2 Column:C",
                                               " ",
                                               "Data Label:\treal",
                                               "Location:\t\tWorkSheet 1 Column:B",
                                               " ",
                                               "# Of Data Points: \t3",
                                               "1st Moment1: \t2.0000000\t1st Moment2:\t4.0000000",
                                               "2nd Moment1: \t0.6666667\t2nd Moment2:\t2.6666667",
                                               " ",
                                               "% Error In 1st Moments: \t0.5000000",
                                               "% Error In 2nd Moments: \t0.5000000",
                                               " "};
    EXPECT_EQ(run.bench.lines, expected);
    EXPECT_TRUE(run.boxes.shown.empty());
    // The recorded line count shows that the results come to the front once, after the last line
    // is written.
    EXPECT_EQ(run.bench.resultsFrontAtLine, std::vector<std::size_t>{expected.size()});
}

TEST(PercentErrorInMoments, MeansAboveAndBelowGiveTheSameError)
{
    // The real mean is 4, so 5 and 3 both miss it by 1/4; the sign is dropped. A constant model is
    // accepted, since the divisors come from the real series.
    for (const char* shifted : {"5", "3"}) {
        ModelAndRealSheet run({shifted, shifted}, {"3", "5"});
        runPercentErrorInMoments(run.run(), {"m.W1.B", "r.W1.C"});
        EXPECT_EQ(run.bench.lines.at(13), "% Error In 1st Moments: \t0.2500000");
    }
}

TEST(PercentErrorInMoments, CheckComesBeforeTheLengthComparison)
{
    struct Case {
        std::vector<std::string> model, real;
        std::string message;
    };
    // The first row has both faults, a bad value and unequal lengths, and must report the bad
    // value.
    const Case cases[] = {
        {{"1", "2", "x"}, {"1", "2"}, "x in WorkSheet 1 Column B is not a valid float value"},
        {{"1", "2", "3"}, {"1", "2"}, "Number Of Data Points Does Not Match"},
    };
    for (const Case& c : cases) {
        ModelAndRealSheet run(c.model, c.real);
        runPercentErrorInMoments(run.run(), {"m.W1.B", "r.W1.C"});
        EXPECT_FALSE(run.closed);
        EXPECT_EQ(run.messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(run.bench.lines.empty());
    }
}

TEST(PercentErrorInMoments, ConstantRealSeriesAbandonsAtItsErrorLine)
{
    ModelAndRealSheet run({"1", "2"}, {"3", "3"});
    EXPECT_THROW(runPercentErrorInMoments(run.run(), {"m.W1.B", "r.W1.C"}), ArithmeticError);
    EXPECT_FALSE(run.closed);
    ASSERT_EQ(run.bench.lines.size(), 14u);
    EXPECT_EQ(run.bench.lines[13], "% Error In 1st Moments: \t0.5000000");
}

TEST(PercentErrorInMoments, HudsonBayLynxAgainstHares)
{
    AnalysisFixture run;
    run.open("real_hudson_bay_lynx_hare_1900_1920.txt");
    runPercentErrorInMoments(run.run(), {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"});
    ASSERT_TRUE(run.closed);
    const auto& lines = run.bench.lines;
    EXPECT_EQ(lines[9], "# Of Data Points: \t21");
    EXPECT_EQ(lines[10], "1st Moment1: \t20.1666667\t1st Moment2:\t34.0809524");
    // Their square roots are about 16.255 and 20.898, which gives the second error |16.255 -
    // 20.898| / 20.898 = 0.2222 below.
    EXPECT_EQ(lines[11], "2nd Moment1: \t264.2117460\t2nd Moment2:\t436.7224943");
    EXPECT_EQ(lines[13], "% Error In 1st Moments: \t0.4082716");
    EXPECT_EQ(lines[14], "% Error In 2nd Moments: \t0.2221904");
}

}  // namespace
