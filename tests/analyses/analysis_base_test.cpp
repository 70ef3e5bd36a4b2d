/*
 * Checks the helpers shared by the analyses: field checks, 16-bit conversion, the up and down
 * steps of a number field, report lines and the opening of a chart. Message boxes are recorded by
 * ScopedRecordingBoxes, which has to exist before the code that may show one.
 */
#include <gtest/gtest.h>

#include "analyses/analysis_base.h"
#include "graphs/variable_chart.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "../common/fake_workbench.h"

TEST(FieldChecks, OnlyTheFirstFailureIsShown)
{
    ScopedRecordingBoxes boxes;
    FieldChecks checks;
    // A condition that holds shows nothing. After the first failure require() still returns false
    // but stays silent.
    EXPECT_TRUE(checks.require(true, "never"));
    EXPECT_FALSE(checks.require(false, "first"));
    EXPECT_FALSE(checks.require(false, "second"));
    EXPECT_FALSE(checks.passed());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "first");
}

TEST(FieldChecks, AlsoShowsItsMessageAfterAFailure)
{
    ScopedRecordingBoxes boxes;
    FieldChecks checks;
    EXPECT_FALSE(checks.require(false, "first"));
    EXPECT_FALSE(checks.also(true, "never"));
    // also() speaks even after an earlier failure, while the require() that follows it does not,
    // which leaves two boxes.
    EXPECT_FALSE(checks.also(false, "second"));
    EXPECT_FALSE(checks.require(false, "skipped"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "second");
}

TEST(Int16Value, WholeNumbersInRangeOnly)
{
    // Both ends of the 16-bit range are accepted, as is a leading blank; "5.0" fails for its form,
    // not its value.
    EXPECT_EQ(int16Value("-32768"), -32768);
    EXPECT_EQ(int16Value(" 32767"), 32767);
    EXPECT_THROW(int16Value("32768"), CommandError);
    EXPECT_THROW(int16Value("5.0"), ConversionError);
}

namespace {
SpinStep dtStep()
{
    return {[](std::string_view t) { return isRealField(t) && plainValue(t) > 0; },
            [](std::string_view) { return std::string("dt Is Not A Valid Real Value"); }, 0.05L,
            [](long double v) { return v > 0.05L; }};
}
}  // namespace

TEST(SpinStep, WritesBackGeneralAndHonoursTheDownBound)
{
    ScopedRecordingBoxes boxes;
    // Stepping down from 0.05 is refused silently because the bound asks for more than 0.05. "0"
    // and "abc" fail the validity test, stay as they are and show a message each, hence two boxes.
    struct Case {
        const char* text;
        bool up;
        const char* after;
    } cases[] = {
        {"1", true, "1.05"}, {"1", false, "0.95"}, {"0.05", false, "0.05"}, {"0.1", false, "0.05"},
        {"2.5e-1", true, "0.3"}, {"0", true, "0"}, {"abc", false, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepField(c.text, dtStep(), c.up), c.after) << c.text;
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(SpinStep, UpperBoundAndWholeSteps)
{
    ScopedRecordingBoxes boxes;
    SpinStep bounded = dtStep();
    // The bound looks at the value before the step: 0.9 may rise to 0.95, but 1 may not rise at
    // all.
    bounded.mayStepUp = [](long double v) { return v < 1; };
    EXPECT_EQ(stepField("0.9", bounded, true), "0.95");
    EXPECT_EQ(stepField("1", bounded, true), "1");
    SpinStep whole{[](std::string_view t) { return isRealField(t); }, [](std::string_view) { return std::string("bad"); },
                   1.0L, [](long double v) { return v > 1; }};
    // The text now also has to convert to an integer. "2.5" and "12.0" pass the real-field test,
    // so they throw instead of showing a message.
    whole.wholeSteps = true;
    EXPECT_EQ(stepField("0", whole, true), "1");
    EXPECT_EQ(stepField("7", whole, false), "6");
    EXPECT_EQ(stepField("1", whole, false), "1");
    // A real field that is no plain whole number fails the integer conversion.
    EXPECT_THROW(stepField("2.5", whole, true), ConversionError);
    EXPECT_THROW(stepField("12.0", whole, false), ConversionError);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(ReportLines, StandardLabelAndLocation)
{
    FakeWorkbench bench;
    FakeWorkbench::setVariable(bench.addWorksheet(), 2, "y", {"1"});
    // Column 2 of the first worksheet is picked as "y.W1.B".
    PickedVariable v = selectedVariableWalk(bench, {"y.W1.B"}).at(0);
    appendHeading(bench, "Title");
    appendVariableLines(bench, v);
    EXPECT_EQ(bench.lines, (std::vector<std::string>{" ", "Title", " ", "Data Label:\ty", "Location:\t\tWorkSheet 1 Column:B"}));
    // The bare form has no colon after "Data Label", unlike the standard line above.
    EXPECT_EQ(bareLabelLine(v), "Data Label\ty");
}

TEST(OpenVariableChart, StartsWithTheOpenersSettingsAndTheLabel)
{
    FakeWorkbench bench;
    ChartModel& chart = openVariableChart(bench, GraphKind::Amplitude, "Price");
    EXPECT_EQ(chart.titleText(ChartTitle::Left), "Price");
    ASSERT_EQ(bench.charts.size(), 1u);
    EXPECT_EQ(bench.charts[0].kind, GraphKind::Amplitude);
}
