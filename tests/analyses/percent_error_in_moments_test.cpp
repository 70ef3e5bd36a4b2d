#include "analyses/percent_error_in_moments.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "common/command_error.h"
#include "common/message_boxes.h"

namespace {

TEST(PercentErrorInMoments, ReportsTheWholeBlock)
{
    TestBench bench;
    ScopedRecordingBoxes boxes;
    WorksheetRef& first = bench.addWorksheet();
    WorksheetRef& second = bench.addWorksheet();
    TestBench::fill(first, 2, "real", {"2", "4", "6"});
    TestBench::fill(second, 3, "model", {"1", "2", "3"});
    ASSERT_TRUE(runPercentErrorInMoments({"model.W2.C", "real.W1.B"}, bench));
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
    EXPECT_EQ(bench.report.lines, expected);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(PercentErrorInMoments, MeansAboveAndBelowGiveTheSameError)
{
    for (const char* shifted : {"5", "3"}) {
        TestBench bench;
        WorksheetRef& sheet = bench.addWorksheet();
        TestBench::fill(sheet, 2, "m", {shifted, shifted});
        TestBench::fill(sheet, 3, "r", {"3", "5"});
        ASSERT_TRUE(runPercentErrorInMoments({"m.W1.B", "r.W1.C"}, bench));
        EXPECT_EQ(bench.report.lines[13], "% Error In 1st Moments: \t0.2500000");
    }
}

TEST(PercentErrorInMoments, CheckComesBeforeTheLengthComparison)
{
    struct Case {
        std::vector<std::string> model, real;
        std::string message;
    };
    const Case cases[] = {
        {{"1", "2", "x"}, {"1", "2"}, "x in WorkSheet 1 Column B is not a valid float value"},
        {{"1", "2", "3"}, {"1", "2"}, "Number Of Data Points Does Not Match"},
    };
    for (const Case& c : cases) {
        TestBench bench;
        ScopedRecordingBoxes boxes;
        WorksheetRef& sheet = bench.addWorksheet();
        TestBench::fill(sheet, 2, "m", c.model);
        TestBench::fill(sheet, 3, "r", c.real);
        EXPECT_FALSE(runPercentErrorInMoments({"m.W1.B", "r.W1.C"}, bench));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_TRUE(bench.report.lines.empty());
    }
}

TEST(PercentErrorInMoments, ConstantRealSeriesAbandonsAtItsErrorLine)
{
    TestBench bench;
    WorksheetRef& sheet = bench.addWorksheet();
    TestBench::fill(sheet, 2, "m", {"1", "2"});
    TestBench::fill(sheet, 3, "r", {"3", "3"});
    EXPECT_THROW(runPercentErrorInMoments({"m.W1.B", "r.W1.C"}, bench), ArithmeticError);
    ASSERT_EQ(bench.report.lines.size(), 14u);
    EXPECT_EQ(bench.report.lines[13], "% Error In 1st Moments: \t0.5000000");
}

TEST(PercentErrorInMoments, HudsonBayLynxAgainstHares)
{
    TestBench bench;
    bench.openFile(QUORVEL_TEST_DATA "/real_hudson_bay_lynx_hare_1900_1920.txt");
    ASSERT_TRUE(runPercentErrorInMoments({"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"}, bench));
    const auto& lines = bench.report.lines;
    EXPECT_EQ(lines[9], "# Of Data Points: \t21");
    EXPECT_EQ(lines[10], "1st Moment1: \t20.1666667\t1st Moment2:\t34.0809524");
    EXPECT_EQ(lines[11], "2nd Moment1: \t264.2117460\t2nd Moment2:\t436.7224943");
    EXPECT_EQ(lines[13], "% Error In 1st Moments: \t0.4082716");
    EXPECT_EQ(lines[14], "% Error In 2nd Moments: \t0.2221904");
}

}  // namespace
