/*
 * Drives the percent error in moments dialog, which is created directly from code and not through
 * a command handler. The tests give it two keys, the model series first and the real series
 * second, press OK and then read the lines added to the results sheet or the message boxes
 * recorded. linesBefore has to be set after the worksheets are made and before OK, because it
 * marks where the new report starts.
 */
#include "analyses/gui/percent_error_in_moments_dialog.h"
#include "frame_fixture.h"

namespace {

using PercentErrorDialog = FrameFixture;

TEST_F(PercentErrorDialog, MadeFromCodeAndPrefilledLikeAStepOfTheMultistepTest)
{
    worksheet({{"real", {"2", "4", "6"}}});
    worksheet({{"other", {"9"}}, {"model", {"1", "2", "3"}}});
    linesBefore = resultsSheet().lines().lines().size();
    PercentErrorInMomentsDialog* dialog = createPercentErrorInMomentsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "PEInMom");
    EXPECT_EQ(dialog->windowTitle(), "Percent Error In Moments");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    ASSERT_EQ(dialog->availableList()->count(), 3);

    dialog->prefill({"model.W2.C", "real.W1.B"});
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    // Three columns were listed and two moved to the selection, so only "other" is left.
    EXPECT_EQ(dialog->availableList()->count(), 1);
    pressOk(*dialog);

    const Lines lines = reported();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[4], "Location:\t\tWorkSheet 2 Column:C");
    EXPECT_EQ(lines[7], "Location:\t\tWorkSheet 1 Column:B");
    EXPECT_EQ(lines[10], "1st Moment1: \t2.0000000\t1st Moment2:\t4.0000000");
    // Second moments are taken about the mean and divided by n: (1 + 0 + 1) / 3 = 0.6666667 and (4
    // + 0 + 4) / 3 = 2.6666667.
    EXPECT_EQ(lines[11], "2nd Moment1: \t0.6666667\t2nd Moment2:\t2.6666667");
    EXPECT_EQ(lines[13], "% Error In 1st Moments: \t0.5000000");
    // This matches the square roots, (1.633 - 0.816) / 1.633 = 0.5; the second moments themselves
    // would give 0.75.
    EXPECT_EQ(lines[14], "% Error In 2nd Moments: \t0.5000000");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(frame.activeChild(), &resultsSheet());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PercentErrorDialog, CarriedKeyOfNoOpenColumnStopsWithItsMessage)
{
    worksheet({{"real", {"2", "4", "6"}}});
    linesBefore = resultsSheet().lines().lines().size();
    PercentErrorInMomentsDialog* dialog = createPercentErrorInMomentsDialog();
    // prefill() accepts a key that no open sheet has; the refusal comes at OK, before a line is
    // written.
    dialog->prefill({"gone.W9.A", "real.W1.B"});
    pressOk(*dialog);
    EXPECT_EQ(messages(), Lines{"gone.W9.A Is Not A Variable Of An Open WorkSheet"});
    EXPECT_TRUE(reported().empty());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PercentErrorDialog, ConstantRealSeriesShowsThePlatformError)
{
    worksheet({{"m", {"1", "2"}}, {"r", {"0", "0"}}});
    linesBefore = resultsSheet().lines().lines().size();
    PercentErrorInMomentsDialog* dialog = createPercentErrorInMomentsDialog();
    choose(*dialog, {"m.W1.B", "r.W1.C"});
    pressOk(*dialog);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
    // The full report has 16 lines with the first error at index 13, so the 13 kept here are those
    // before it. The real mean is 0, which leaves nothing to divide by.
    EXPECT_EQ(reported().size(), 13u);
}

}  // namespace
