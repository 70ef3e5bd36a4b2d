/*
 * Opens the moving average and exponential smoothing dialogs from the menus of several kinds of
 * window and follows them from their opening state to OK. A successful run adds no lines to the
 * results sheet; it writes a new minimised worksheet, which output() fetches and column() reads
 * back. A refused run shows one message, keeps the dialog open and makes no sheet. The spin
 * buttons and typed text are tested apart, because typing can enter values that the spin buttons
 * do not reach.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QToolButton>

#include "analyses/gui/exponential_smoothing_dialog.h"
#include "analyses/gui/moving_average_dialog.h"
#include "analyses/gui/multistep_stepper.h"
#include "common/gui/spin_button.h"
#include "frame_fixture.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"

namespace {

struct SmoothingDialogs : FrameFixture {
    // The newest sheet is at the back of the list. Before a successful OK that is still the input
    // sheet, so the moving average test compares the two.
    WorksheetWindow* output() const { return openWorksheets().back(); }
    static void spin(AnalysisDialog& dialog, bool up)
    {
        auto* button = dialog.findChild<SpinButton*>("SpinButton2");
        QTest::mouseClick(up ? button->upButton() : button->downButton(), Qt::LeftButton);
    }
    // OK with x chosen shows the one message; the dialog stays and no sheet is made.
    void expectRefusedAtOk(AnalysisDialog& dialog, const std::string& message)
    {
        choose(dialog, {"x.W1.B"});
        pressOk(dialog);
        EXPECT_EQ(messages(), Lines{message});
        EXPECT_TRUE(dialog.isVisible());
        // The one sheet is the input, so callers must have opened exactly one worksheet.
        EXPECT_EQ(openWorksheets().size(), 1u);
    }
    // Reads down from row 2, below the label in row 1, and stops at the first empty cell; values
    // after a gap would not be returned.
    static Lines column(const GridStore& grid, std::size_t c)
    {
        Lines texts;
        for (std::size_t row = 2; !grid.cell(c, row).empty(); ++row)
            texts.emplace_back(grid.cell(c, row));
        return texts;
    }
};

TEST_F(SmoothingDialogs, MovingAverageFromAWorksheetWritesItsMinimisedOutputSheet)
{
    WorksheetWindow* sheet = worksheet({{"x", {"1", "2", "3", "4", "5"}}});
    auto* dialog = openFromMenu<MovingAverageDialog>(*sheet, "MovingAverage1", "MovingAverage");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Moving Average");
    EXPECT_EQ(dialog->pos(), QPoint(0, 128));
    EXPECT_EQ(dialog->size(), dialog->designPlace(QRect(0, 0, 393, 272)).size());
    // Equal minimum and maximum sizes mean the user cannot resize this dialog, unlike the
    // exponential smoothing one.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->termsEdit()->text(), "1");
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    spin(*dialog, true);
    EXPECT_EQ(dialog->termsEdit()->text(), "2");

    choose(*dialog, {"x.W1.B"});
    pressOk(*dialog);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(reported().empty());
    WorksheetWindow* out = output();
    ASSERT_NE(out, sheet);
    EXPECT_TRUE(out->subWindow()->isMinimized());
    EXPECT_EQ(out->grid().cell(1, 1), "x.MA");
    // With two terms each output is the mean of a neighbouring pair, (1 + 2) / 2 = 1.5 and so on,
    // so five inputs give four values.
    EXPECT_EQ(column(out->grid(), 1), (Lines{"1.5", "2.5", "3.5", "4.5"}));
    EXPECT_EQ(out->grid().rowCount(), 8u);
}

TEST_F(SmoothingDialogs, MovingAverageRefusesAWindowOfNoTermsAndStaysOpen)
{
    WorksheetWindow* sheet = worksheet({{"x", {"1", "2"}}});
    auto* dialog = openFromMenu<MovingAverageDialog>(*sheet, "MovingAverage1", "MovingAverage");
    ASSERT_NE(dialog, nullptr);
    spin(*dialog, false);
    EXPECT_EQ(dialog->termsEdit()->text(), "0");
    // The second click finds the field at 0 and leaves it there without a message. The spin button
    // can reach 0, but OK refuses it.
    spin(*dialog, false);
    EXPECT_EQ(dialog->termsEdit()->text(), "0");
    expectRefusedAtOk(*dialog, "Terms in Moving Average must be between 0 and 50");
}

TEST_F(SmoothingDialogs, ExponentialSmoothingFromTheResultsSheet)
{
    // The dialog is opened from the results sheet here, yet the worksheet must exist first for
    // x.W1.B to be offered.
    worksheet({{"x", {"10", "20", "30"}}});
    auto* dialog =
        openFromMenu<ExponentialSmoothingDialog>(resultsSheet(), "ExponentialSmoothing1", "ExponentialSmoothing");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Exponential Smoothing");
    EXPECT_EQ(dialog->formulaLabel()->text(), "Y(t) = a * X(t) + (1-a) * Y(t-1)");
    EXPECT_EQ(dialog->findChild<QLabel*>("Label5")->text(), "Y(t): smoothed level");
    EXPECT_EQ(dialog->findChild<QLabel*>("Label6")->text(), "X(t): observed value");
    EXPECT_EQ(dialog->pos(), QPoint(561, 121));
    // The outer size, frame included.
    EXPECT_EQ(dialog->frameGeometry().size(), dialog->designPlace(QRect(0, 0, 435, 300)).size());
    EXPECT_NE(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->constantEdit()->text(), "0.1");
    spin(*dialog, true);
    // One click adds 0.01.
    EXPECT_EQ(dialog->constantEdit()->text(), "0.11");
    // Back to 0.1, because the expected column below is worked out with that constant.
    dialog->constantEdit()->setText("0.1");

    choose(*dialog, {"x.W1.B"});
    pressOk(*dialog);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(reported().empty());
    WorksheetWindow* out = output();
    EXPECT_TRUE(out->subWindow()->isMinimized());
    EXPECT_EQ(out->grid().cell(1, 1), "x.ES");
    // The first value is copied, then 0.1 * 20 + 0.9 * 10 = 11 and 0.1 * 30 + 0.9 * 11 = 12.9. The
    // cells are compared as text, so the trailing digits count too.
    EXPECT_EQ(column(out->grid(), 1), (Lines{"10", "11.0000000000002", "12.9000000000006"}));
}

TEST_F(SmoothingDialogs, ExponentialSmoothingRefusesAConstantAboveOne)
{
    worksheet({{"x", {"10", "20"}}});
    auto* dialog =
        openFromMenu<ExponentialSmoothingDialog>(resultsSheet(), "ExponentialSmoothing1", "ExponentialSmoothing");
    ASSERT_NE(dialog, nullptr);
    dialog->constantEdit()->setText("1");
    // A step up would give 1.01, above the limit, so the text stays at 1. Only typing gets a
    // larger value into the field, and OK then has to catch it.
    spin(*dialog, true);
    EXPECT_EQ(dialog->constantEdit()->text(), "1");
    dialog->constantEdit()->setText("1.01");
    expectRefusedAtOk(*dialog, "Smoothing Constant must be between 0 and 1");
}

TEST_F(SmoothingDialogs, GraphWindowsAndTheStepperOpenThemToo)
{
    worksheet({{"x", {"1", "2"}}});
    MdiChild* graph = createRegressionGraph("x");
    MdiChild* stepper = openMultiStepStepper();
    for (MdiChild* window : {graph, stepper}) {
        // The window is made active before its menu is used, since opening the other one or a
        // dialog may have moved the front elsewhere.
        frame.activateChild(window);
        EXPECT_NE(openFromMenu<MovingAverageDialog>(*window, "MovingAverage1", "MovingAverage"), nullptr);
        EXPECT_NE(openFromMenu<ExponentialSmoothingDialog>(*window, "ExponentialSmoothing1", "ExponentialSmoothing"),
                  nullptr);
    }
    // One dialog for each of the two windows: the second opening made a new one instead of reusing
    // the first.
    EXPECT_EQ(frame.findChildren<MovingAverageDialog*>().size(), 2);
}

}  // namespace
