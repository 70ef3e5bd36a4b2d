/*
 * Exercises the trend regression dialog from its opening state through field checks to a finished
 * fit. openWith() makes the worksheet and opens the dialog from its menu; the tests then choose
 * keys, set the model, dt and initial time, and press OK. A fit leaves traces in four places:
 * report lines, a minimised output worksheet, a graph window at the front and the keys stored in
 * multiStepState(). That state outlives a single test, so the one that reads it resets it at both
 * ends.
 */
#include <QButtonGroup>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>

#include "analyses/gui/trend_regression_dialog.h"
#include "analyses/multistep_state.h"
#include "common/gui/spin_button.h"
#include "frame_fixture.h"
#include "graphs/chart_model.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"

namespace {

struct TrendDialog : FrameFixture {
    // Both pointers stay null until openWith() runs, and the last test sets `dialog` itself
    // because its data comes from a file. The fixture does not delete them.
    WorksheetWindow* sheet = nullptr;
    TrendRegressionDialog* dialog = nullptr;

    void openWith(const std::vector<std::pair<std::string, Lines>>& columns)
    {
        sheet = worksheet(columns);
        dialog = openFromMenu<TrendRegressionDialog>(*sheet, "Regression1", "Regression");
        // A failure here returns from openWith() only, not from the test that called it.
        ASSERT_NE(dialog, nullptr);
    }
    WorksheetWindow* output() const { return openWorksheets().back(); }
    void spin(const char* name, bool up)
    {
        // The two spin buttons are told apart by object name: SpinButton1 steps dt and SpinButton2
        // the initial time.
        auto* button = dialog->findChild<SpinButton*>(name);
        QTest::mouseClick(up ? button->upButton() : button->downButton(), Qt::LeftButton);
    }
};

TEST_F(TrendDialog, OpensAtItsDesignState)
{
    openWith({{"y", {"1", "2", "4"}}});
    EXPECT_EQ(dialog->windowTitle(), "Regression");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    const QList<QAbstractButton*> models = dialog->modelGroup()->buttons();
    ASSERT_EQ(models.size(), 3);
    EXPECT_EQ(dialog->modelGroup()->button(0)->text(), "&Linear Trend");
    EXPECT_EQ(dialog->modelGroup()->button(1)->text(), "&Quadratic Trend");
    EXPECT_EQ(dialog->modelGroup()->button(2)->text(), "&Exponential Trend");
    // The ids 0, 1 and 2 follow the order linear, quadratic, exponential, and later tests pick the
    // model by them.
    EXPECT_EQ(dialog->modelGroup()->checkedId(), 0);
    EXPECT_EQ(dialog->dtEdit()->text(), "1");
    EXPECT_EQ(dialog->dtEdit()->objectName(), "Edit1");
    // The field does not take focus by the Tab key.
    EXPECT_FALSE(dialog->dtEdit()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(dialog->initialTimeEdit()->text(), "0");
    EXPECT_EQ(dialog->initialTimeEdit()->objectName(), "Edit2");
    EXPECT_NE(dialog->findChild<SpinButton*>("SpinButton1"), nullptr);
    EXPECT_NE(dialog->findChild<SpinButton*>("SpinButton2"), nullptr);
    EXPECT_EQ(dialog->size(), dialog->designPlace({0, 0, 408, 369}).size());
    choose(*dialog, {"y.W1.B"});
    EXPECT_TRUE(dialog->okButton()->isEnabled());
}

TEST_F(TrendDialog, LinearFitEndsOnItsRegressionGraph)
{
    openWith({{"y", {"1", "2", "4"}}});
    choose(*dialog, {"y.W1.B"});
    pressOk(*dialog);

    EXPECT_TRUE(boxes.shown.empty());
    // With t = 0, 1, 2 the slope is (4 - 1) / 2 = 1.5, and the intercept is the mean less the
    // slope times the mean time, 7/3 - 1.5 = 0.8333333.
    const Lines expected = {"",  "Linear Trend Regression Results", "Model\ty(t) = a + b * t", "", "Data Label\ty",
                            "Location:\t\tWorkSheet 1 Column:B", "a\t\t0.8333333", "b\t\t1.5000000", " "};
    EXPECT_EQ(reported(), expected);
    EXPECT_FALSE(dialog->isVisible());

    WorksheetWindow* out = output();
    ASSERT_NE(out, sheet);
    EXPECT_EQ(out->number(), 2);
    EXPECT_TRUE(out->subWindow()->isMinimized());
    EXPECT_EQ(out->grid().cell(1, 1), "y.LR");
    // Row 3 is the second point, t = 1. The value 0.5 agrees with y less slope times time, 2 - 1.5
    // * 1; it is neither the fitted value 2.33 nor the residual -0.33.
    EXPECT_EQ(out->grid().cell(1, 3), "0.5");
    // Row 0 for the column letters, row 1 for the label and three rows of points.
    EXPECT_EQ(out->grid().rowCount(), 5u);

    auto* graph = dynamic_cast<GraphWindow*>(frame.activeChild());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "Regression Graph 1");
    const ChartModel& chart = graphChart(*graph);
    EXPECT_EQ(chart.titleText(0), "y");
    EXPECT_EQ(chart.titleText(2), "Linear Trend Fit");
    // Point labels are times, initial time + index * dt, so index 2 gives 0 + 2 * 1.
    EXPECT_EQ(chart.pointLabel(2), "2.00");
    EXPECT_EQ(chart.seriesValues(0), (std::vector<float>{1, 2, 4}));
}

TEST_F(TrendDialog, ChosenModelAndFieldsReachTheFit)
{
    openWith({{"y", {"1", "2", "5"}}});
    choose(*dialog, {"y.W1.B"});
    // The click comes through the mouse, so the choice travels the same way as a user's.
    QTest::mouseClick(dialog->modelGroup()->button(1), Qt::LeftButton);
    dialog->initialTimeEdit()->setText("10");
    dialog->dtEdit()->setText("0.5");
    pressOk(*dialog);
    const Lines lines = reported();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "Quadratic Trend Regression Results");
    EXPECT_EQ(output()->grid().cell(1, 1), "y.QR");
    auto* graph = dynamic_cast<GraphWindow*>(frame.activeChild());
    ASSERT_NE(graph, nullptr);
    // 10 + 1 * 0.5 = 10.50, which shows that both fields reached the graph.
    EXPECT_EQ(graphChart(*graph).pointLabel(1), "10.50");
}

TEST_F(TrendDialog, FirstInvalidFieldIsTheOnlyMessageAndTheDialogStays)
{
    openWith({{"y", {"1", "2", "4"}}});
    choose(*dialog, {"y.W1.B"});
    // 0 is a number but not an accepted dt, and it gets the same message as text that cannot be
    // read.
    dialog->dtEdit()->setText("0");
    dialog->initialTimeEdit()->setText("x");
    pressOk(*dialog);
    EXPECT_EQ(messages(), Lines{"dt Is Not A Valid Real Value"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(reported().empty());
    EXPECT_EQ(openWorksheets().size(), 1u);

    // Recorded boxes add up, so the first message must go before the next one can be compared
    // alone.
    boxes.shown.clear();
    dialog->dtEdit()->setText("1");
    pressOk(*dialog);
    EXPECT_EQ(messages(), Lines{"Initial Time Is Not A Valid Real Value"});
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(TrendDialog, ExponentialOfAZeroIsRefusedBeforeAnySheetIsMade)
{
    openWith({{"y", {"1", "0", "4"}}});
    choose(*dialog, {"y.W1.B"});
    // An exponential trend cannot pass through zero or below, so the whole series is checked
    // before a sheet or a report line is made.
    QTest::mouseClick(dialog->modelGroup()->button(2), Qt::LeftButton);
    pressOk(*dialog);
    EXPECT_EQ(messages(), Lines{"y.W1.B Has Values Not Above Zero"});
    EXPECT_EQ(openWorksheets().size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(TrendDialog, AFitFailingHalfWayShowsThePlatformErrorAndKeepsWhatWasMade)
{
    // 1e4000 lies far beyond the range of a double. It passes the checks made before output
    // starts, so the run finishes a and then fails while working on b.
    openWith({{"a", {"1", "2"}}, {"b", {"1e4000", "1"}}});
    choose(*dialog, {"a.W1.B", "b.W1.C"});
    pressOk(*dialog);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
    EXPECT_EQ(reported().size(), 9u);  // the block of a only
    WorksheetWindow* out = output();
    ASSERT_NE(out, sheet);
    EXPECT_TRUE(out->subWindow()->isMinimized());
    EXPECT_EQ(out->grid().cell(1, 1), "a.LR");
    // The output sheet is shared by the selected series, and b's column did not even get its
    // label.
    EXPECT_TRUE(out->grid().cell(2, 1).empty());
    auto* graph = dynamic_cast<GraphWindow*>(frame.activeChild());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "Regression Graph 1");
}

TEST_F(TrendDialog, SpinButtonsStepTheFields)
{
    openWith({{"y", {"1", "2"}}});
    spin("SpinButton1", true);
    // One click moves dt by 0.05.
    EXPECT_EQ(dialog->dtEdit()->text(), "1.05");
    dialog->dtEdit()->setText("0.05");
    // Another step down would bring dt to 0, which is not valid, so the field keeps 0.05 and no
    // message appears.
    spin("SpinButton1", false);
    EXPECT_EQ(dialog->dtEdit()->text(), "0.05");
    spin("SpinButton2", false);
    spin("SpinButton2", false);
    // Two clicks take 0 to -1, so the initial time moves by 0.5 and may go below zero.
    EXPECT_EQ(dialog->initialTimeEdit()->text(), "-1");
    EXPECT_TRUE(boxes.shown.empty());
    // A comma is not read as a decimal point; the step is refused with a message and the typed
    // text is left for the user to correct.
    dialog->dtEdit()->setText("1,5");
    spin("SpinButton1", true);
    EXPECT_EQ(messages(), Lines{"dt Is Not A Valid Real Value"});
    EXPECT_EQ(dialog->dtEdit()->text(), "1,5");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(TrendDialog, HudsonBaySeriesCarryTheirOutputKeysToTheNextSteps)
{
    // Clears what an earlier test may have stored. The reset at the end does not run if an ASSERT
    // fails first, so this one is needed as well.
    multiStepState() = {};
    WorksheetWindow* data = worksheetFromFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    dialog = openFromMenu<TrendRegressionDialog>(*data, "Regression1", "Regression");
    ASSERT_NE(dialog, nullptr);
    // Hare is chosen before Lynx on purpose: the results below still come in worksheet column
    // order, Lynx first.
    choose(*dialog, {"Hare pelts (thousands).W1.C"});
    choose(*dialog, {"Lynx pelts (thousands).W1.B"});
    pressOk(*dialog);

    EXPECT_TRUE(boxes.shown.empty());
    WorksheetWindow* out = output();
    EXPECT_EQ(out->grid().cell(1, 1), "Lynx pelts (thousands).LR");
    EXPECT_EQ(out->grid().cell(2, 1), "Hare pelts (thousands).LR");
    EXPECT_EQ(out->grid().rowCount(), 23u);
    // A key is the label, the sheet number and the column letter. The second output column, B,
    // lands in MultiStepVariable1 and the first, A, in MultiStepVariable2.
    EXPECT_EQ(multiStepState().MultiStepVariable1, "Hare pelts (thousands).LR.W2.B");
    EXPECT_EQ(multiStepState().MultiStepVariable2, "Lynx pelts (thousands).LR.W2.A");
    EXPECT_EQ(out->VariableKey(2), multiStepState().MultiStepVariable1);
    auto* graph = dynamic_cast<GraphWindow*>(frame.activeChild());
    ASSERT_NE(graph, nullptr);
    // Each series opened its own graph, and the last one made, for Hare, is at the front.
    EXPECT_EQ(graph->windowTitle(), "Regression Graph 2");
    EXPECT_EQ(graphChart(*graph).titleText(0), "Hare pelts (thousands)");
    EXPECT_EQ(reported()[4], "Data Label\tLynx pelts (thousands)");
    multiStepState() = {};
}

}  // namespace
