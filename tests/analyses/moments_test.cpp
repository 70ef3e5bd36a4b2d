/*
 * Runs the moments analysis on a fake workbench and compares the lines it writes with blocks built
 * by block(). The fake also records at which line count the results sheet was brought forward, and
 * the fixture's callback counts how often the run asked to close. Together they show the order of
 * a run: check the input, bring the results forward, write, close.
 */
#include <gtest/gtest.h>

#include "analyses/moments.h"
#include "common/message_boxes.h"
#include "../common/fake_workbench.h"

namespace {
using Lines = std::vector<std::string>;

struct Moments : ::testing::Test {
    ScopedRecordingBoxes boxes;
    FakeWorkbench bench;
    int closed = 0;
    // The run keeps working on this fixture's bench, and its close callback captures `this` to
    // raise `closed`; 0 after a run means the dialog would have stayed open.
    AnalysisRun run{bench, [this] { ++closed; }};
};

// Six fixed lines, the given values and a closing blank line make up one variable's report.
Lines block(const std::string& label, int sheet, const std::string& column, Lines values)
{
    Lines lines{" ", "Moment Calculations", " ", "Data Label:\t" + label,
                "Location:\t\tWorkSheet " + std::to_string(sheet) + " Column:" + column, " "};
    lines.insert(lines.end(), values.begin(), values.end());
    lines.push_back(" ");
    return lines;
}
}  // namespace

TEST_F(Moments, AllFourMomentsOfOneTwoFour)
{
    FakeWorkbench::setVariable(bench.addWorksheet(), 2, "y", {"1", "2", "4"});
    runMoments(run, {{"y.W1.B"}, {true, true, true, true}});
    // The mean is 7/3 and higher moments are taken about it and divided by n: the second is (16/9
    // + 1/9 + 25/9) / 3 = 14/9 = 1.5555556.
    EXPECT_EQ(bench.lines, block("y", 1, "B",
                                 {"# Of Data Points: \t3", "1st Moment: \t2.3333333", "2nd Moment: \t1.5555556",
                                  "3rd Moment: \t0.7407407", "4th Moment: \t3.6296296"}));
    // Brought forward once, while the sheet still had no lines.
    EXPECT_EQ(bench.resultsFrontAtLine, (std::vector<std::size_t>{0}));
    EXPECT_EQ(closed, 1);
}

TEST_F(Moments, DefaultBoxesAndWorksheetOrder)
{
    FakeWorkbench::setVariable(bench.addWorksheet(), 1, "a", {"1", "2", "3", "4"});
    FakeWorkbench::setVariable(bench.addWorksheet(), 2, "b", {"5"});
    // Without flags the first and second moments are written. b is selected first, but a comes
    // first in the output because its worksheet does.
    runMoments(run, {{"b.W2.B", "a.W1.A"}});
    Lines expected = block("a", 1, "A", {"# Of Data Points: \t4", "1st Moment: \t2.5000000", "2nd Moment: \t1.2500000"});
    Lines second = block("b", 2, "B", {"# Of Data Points: \t1", "1st Moment: \t5.0000000", "2nd Moment: \t0.0000000"});
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(bench.lines, expected);
}

TEST_F(Moments, NoBoxCheckedBringsResultsForwardWritesNothingAndCloses)
{
    FakeWorkbench::setVariable(bench.addWorksheet(), 1, "a", {"1"});
    runMoments(run, {{"a.W1.A"}, {false, false, false, false}});
    EXPECT_TRUE(bench.lines.empty());
    EXPECT_EQ(bench.resultsFrontAtLine.size(), 1u);
    EXPECT_EQ(closed, 1);
}

TEST_F(Moments, StopsBeforeAnyOutput)
{
    GridStore& grid = bench.addWorksheet();
    FakeWorkbench::setVariable(grid, 1, "good", {"1"});
    FakeWorkbench::setVariable(grid, 2, "bad", {"x"});
    struct Case {
        Lines selected;
        std::size_t boxes;
    } cases[] = {{{}, 0}, {{"good.W1.A", "bad.W1.B"}, 1}};
    // The boxes are not cleared between cases, so the counts hold only because the empty selection
    // runs first and shows none. In the second case the bad column also keeps the good one from
    // being written.
    for (const Case& c : cases) {
        runMoments(run, {c.selected});
        EXPECT_TRUE(bench.lines.empty());
        EXPECT_TRUE(bench.resultsFrontAtLine.empty());
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(boxes.shown.size(), c.boxes);
    }
}
