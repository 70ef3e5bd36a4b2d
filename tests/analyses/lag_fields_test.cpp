/*
 * Tests how lag fields step and how a pair of them becomes a range. stepField() takes the current
 * text and a SpinStep made by lagSpinStep(), and returns the text to show next; a refused value
 * comes back unchanged with a message box. convertLagRange() turns two texts into an ordered range
 * and reports bad input by throwing.
 */
#include <gtest/gtest.h>

#include "analyses/lag_fields.h"
#include "common/command_error.h"
#include "common/message_boxes.h"

TEST(LagFields, SpinButtonsStepByOneAndTheTestFieldsStopAtTheirSmallestLag)
{
    // One click on a field: its starting text, the direction, and the text and message expected
    // afterwards.
    struct Case {
        LagSign sign;
        const char* text;
        bool up;
        const char* after;
        const char* message;  // "" when none
    };
    // A field at its smallest lag, 0 for NotNegative and 1 for Positive, stays there silently on
    // Down. A value already below that limit gets the message in both directions, even where Up
    // would bring it back into range, as with -1.
    const Case cases[] = {
        {LagSign::Any, "0", false, "-1", ""},
        {LagSign::Any, "-1", true, "0", ""},
        {LagSign::Any, "2.5", true, "2.5", "From Lag \" 2.5 \" Is Not A Valid Integer Value"},
        {LagSign::Any, "abc", false, "abc", "From Lag \" abc \" Is Not A Valid Integer Value"},
        {LagSign::NotNegative, "0", false, "0", ""},
        {LagSign::NotNegative, "1", false, "0", ""},
        {LagSign::NotNegative, "3", true, "4", ""},
        {LagSign::NotNegative, "-1", true, "-1", "From Lag \" -1 \" Is Not A Valid Integer Value"},
        {LagSign::Positive, "1", false, "1", ""},
        {LagSign::Positive, "2", false, "1", ""},
        {LagSign::Positive, "3", true, "4", ""},
        {LagSign::Positive, "0", true, "0", "From Lag \" 0 \" Is Not A Valid Integer Value"},
        {LagSign::Positive, "0", false, "0", "From Lag \" 0 \" Is Not A Valid Integer Value"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps messages of earlier rows out of the counts.
        ScopedRecordingBoxes boxes;
        EXPECT_EQ(stepField(c.text, lagSpinStep("From Lag", c.sign), c.up), c.after) << c.text;
        if (*c.message) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.message);
        } else {
            EXPECT_TRUE(boxes.shown.empty()) << c.text;
        }
    }
}

// The partial autocorrelation's Down compares the integer conversion; Up and
// the step itself take the real value.
TEST(LagFields, DownByTheIntegerConversionAbandonsOnAWholeNumberWithAPoint)
{
    ScopedRecordingBoxes boxes;
    const SpinStep spin = lagSpinStep("From Lag", LagSign::Positive, LagDown::IntegerConversion);
    EXPECT_EQ(stepField("5.0", spin, true), "6");
    EXPECT_EQ(stepField("2", spin, false), "1");
    EXPECT_EQ(stepField("1", spin, false), "1");
    // "5.0" is a real number but not integer text, so Down throws instead of showing the field's
    // message, while Up above accepted it.
    EXPECT_THROW(stepField("5.0", spin, false), ConversionError);
    EXPECT_THROW(stepField("2e0", spin, false), ConversionError);
    EXPECT_EQ(stepField("0", spin, false), "0");
    // Only the last call, on 0, showed a box; the two that threw showed none.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "From Lag \" 0 \" Is Not A Valid Integer Value");
    // The test's Down compares the real value: 5.0 steps.
    EXPECT_EQ(stepField("5.0", lagSpinStep("From Lag", LagSign::Positive), false), "4");
}

TEST(LagFields, RangesAreExchangedAndMustFitSixteenBits)
{
    // The bounds are swapped when given high to low, and both ends count: 5 - (-5) + 1 = 11
    // points.
    const LagRange range = convertLagRange("5", "-5");
    EXPECT_EQ(range.lo, -5);
    EXPECT_EQ(range.hi, 5);
    EXPECT_EQ(range.points(), 11);
    EXPECT_THROW(convertLagRange("5.0", "1"), CommandError);
    // 32768 is one above the largest signed 16-bit value; the next line shows that both extremes
    // are still accepted.
    EXPECT_THROW(convertLagRange("0", "32768"), CommandError);
    EXPECT_NO_THROW(convertLagRange("-32768", "32767"));
}
