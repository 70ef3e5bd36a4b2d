#include <gtest/gtest.h>

#include "analyses/lag_fields.h"
#include "common/command_error.h"
#include "common/message_boxes.h"

TEST(LagFields, SpinButtonsStepByOneAndTheTestFieldsStopAtTheirSmallestLag)
{
    struct Case {
        LagSign sign;
        const char* text;
        bool up;
        const char* after;
        const char* message;  // "" when none
    };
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

TEST(LagFields, RangesAreExchangedAndMustFitSixteenBits)
{
    const LagRange range = convertLagRange("5", "-5");
    EXPECT_EQ(range.lo, -5);
    EXPECT_EQ(range.hi, 5);
    EXPECT_EQ(range.points(), 11);
    EXPECT_THROW(convertLagRange("5.0", "1"), CommandError);
    EXPECT_THROW(convertLagRange("0", "32768"), CommandError);
    EXPECT_NO_THROW(convertLagRange("-32768", "32767"));
}
