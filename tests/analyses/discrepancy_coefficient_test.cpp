#include "analyses/discrepancy_coefficient.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "common/message_boxes.h"

namespace {

// The model series is in column B and the real one in column C, which the default selection relies
// on. Tests pass other keys to change the order or to name a column that does not exist.
struct TwoSeries : ModelAndRealSheet {
    using ModelAndRealSheet::ModelAndRealSheet;
    bool start(std::vector<std::string> selected = {"m.W1.B", "r.W1.C"})
    {
        runDiscrepancyCoefficient(run(), selected);
        return closed;
    }
    std::vector<std::string> results(std::size_t from) const
    {
        // from must not exceed the number of lines, or the range is invalid.
        return {bench.lines.begin() + static_cast<long>(from), bench.lines.end()};
    }
};

TEST(DiscrepancyCoefficient, ReportsTheWholeBlock)
{
    // Both series have mean 2.5 and squared deviations summing to 5, so U1 and U2 are 0 and U3
    // takes the whole error. U is the root of the squared differences, 2, over twice the root of
    // 5, which is 0.4472136.
    TwoSeries run({"1", "2", "3", "4"}, {"2", "1", "4", "3"});
    ASSERT_TRUE(run.start());
    const std::vector<std::string> expected = {" ",
                                               "Discrepancy Coefficient Calculations",
                                               " ",
                                               "Data Label:\tm",
                                               "Location:\t\tWorkSheet 1 Column:B",
                                               "Data Label:\tr",
                                               "Location:\t\tWorkSheet 1 Column:C",
                                               " ",
                                               "# Of Data Points\t4",
                                               " ",
                                               "U:\t\t0.4472136",
                                               "",
                                               "U1\t\t0.0000000",
                                               "U2\t\t0.0000000",
                                               "U3\t\t1.0000000",
                                               ""};
    EXPECT_EQ(run.bench.lines, expected);
    EXPECT_TRUE(run.boxes.shown.empty());
    // A single entry equal to the line count shows that the results came to the front once, after
    // the last line was written.
    EXPECT_EQ(run.bench.resultsFrontAtLine, std::vector<std::size_t>{expected.size()});
}

TEST(DiscrepancyCoefficient, ScaledSeries)
{
    TwoSeries run({"1", "2", "3"}, {"2", "4", "6"});
    ASSERT_TRUE(run.start());
    // The means 2 and 4 differ by 2, and the mean squared error is 14/3, so U1 = 4 / (14/3) =
    // 0.8571429. The series correlate perfectly, which makes U3 zero and leaves 0.1428571 for U2.
    // U compares deviations from the means: root 2 over root 2 plus root 8 is 1/3.
    EXPECT_EQ(run.results(10), (std::vector<std::string>{"U:\t\t0.3333333", "", "U1\t\t0.8571429",
                                                         "U2\t\t0.1428571", "U3\t\t0.0000000", ""}));
}

TEST(DiscrepancyCoefficient, SeriesOneIsTheFirstSelectedEntry)
{
    TwoSeries run({"1", "2", "3"}, {"2", "4", "6"});
    ASSERT_TRUE(run.start({"r.W1.C", "m.W1.B"}));
    EXPECT_EQ(run.bench.lines[3], "Data Label:\tr");
    EXPECT_EQ(run.bench.lines[5], "Data Label:\tm");
}

TEST(DiscrepancyCoefficient, UndefinedOrMismatchedSeriesGetOneMessageAndNoLines)
{
    struct Case {
        std::vector<std::string> model, real;
        std::string message;
    };
    // The second row has a bad value in each column and expects only the model's, so series one is
    // read first. Identical series have no error to split into parts, hence a message of their
    // own.
    const Case cases[] = {
        {{"1", "2", "3"}, {"1", "2"}, "Number Of Data Points Does Not Match"},
        {{"1", "x", "3"}, {"1", "2", "y"}, "x in WorkSheet 1 Column B is not a valid float value"},
        {{"1", "2", "3"}, {"1", "2", "y"}, "y in WorkSheet 1 Column C is not a valid float value"},
        {{"5", "5", "5"}, {"1", "2", "3"}, "m.W1.B Has No Variance"},
        {{"1", "2", "3"}, {"4", "4", "4"}, "r.W1.C Has No Variance"},
        {{"1", "2", "3"}, {"1", "2", "3"}, "The Two Series Are Identical"},
    };
    for (const Case& c : cases) {
        TwoSeries run(c.model, c.real);
        EXPECT_FALSE(run.start()) << c.message;
        ASSERT_EQ(run.boxes.shown.size(), 1u) << c.message;
        EXPECT_EQ(run.boxes.shown[0].text, c.message);
        EXPECT_TRUE(run.bench.lines.empty()) << c.message;
    }
}

TEST(DiscrepancyCoefficient, NoVarianceNamesTheSelectedEntryAsTyped)
{
    // The keys differ in case from the column names and still find their columns, but the message
    // repeats them as typed. In the first row both series are constant and only series one is
    // named.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"5", "5", "5"}, "M.w1.b Has No Variance"},
        {{"1", "2", "3"}, "R.W1.c Has No Variance"},
    };
    for (const auto& [model, message] : cases) {
        TwoSeries run(model, {"4", "4", "4"});
        EXPECT_FALSE(run.start({"M.w1.b", "R.W1.c"}));
        ASSERT_EQ(run.boxes.shown.size(), 1u);
        EXPECT_EQ(run.boxes.shown[0].text, message);
    }
}

TEST(DiscrepancyCoefficient, KeyOfNoOpenColumnStopsTheCommand)
{
    TwoSeries run({"1", "2"}, {"2", "1"});
    EXPECT_FALSE(run.start({"m.W1.B", "gone.W3.A"}));
    ASSERT_EQ(run.boxes.shown.size(), 1u);
    EXPECT_EQ(run.boxes.shown[0].text, "gone.W3.A Is Not A Variable Of An Open WorkSheet");
    EXPECT_TRUE(run.bench.lines.empty());
}

TEST(DiscrepancyCoefficient, HudsonBayLynxAgainstHares)
{
    AnalysisFixture run;
    run.open("real_hudson_bay_lynx_hare_1900_1920.txt");
    runDiscrepancyCoefficient(run.run(), {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"});
    ASSERT_TRUE(run.closed);
    const auto& lines = run.bench.lines;
    EXPECT_EQ(lines[8], "# Of Data Points\t21");
    EXPECT_EQ(lines[10], "U:\t\t0.6873321");
    // The three parts are shares of the mean squared error: 0.2289315 + 0.0254941 + 0.7455744 = 1.
    EXPECT_EQ(lines[12], "U1\t\t0.2289315");
    EXPECT_EQ(lines[13], "U2\t\t0.0254941");
    EXPECT_EQ(lines[14], "U3\t\t0.7455744");
}

TEST(DiscrepancyCoefficient, StellaRunAgainstHudsonBayDataDiffersInLength)
{
    AnalysisFixture run;
    run.open("sd_stella_hares_lynxes.txt");
    run.open("real_hudson_bay_lynx_hare_1900_1920.txt");
    // The second file opened is worksheet 2, hence W2. Both keys must resolve for the length check
    // to be reached, including the first, whose name part contains a dot itself.
    runDiscrepancyCoefficient(run.run(), {"hares.hares.W1.B", "Hare pelts (thousands).W2.C"});
    EXPECT_FALSE(run.closed);
    EXPECT_EQ(run.messages(), std::vector<std::string>{"Number Of Data Points Does Not Match"});
    EXPECT_TRUE(run.bench.lines.empty());
}

}  // namespace
