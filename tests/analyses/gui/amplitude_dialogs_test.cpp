/*
 * Drives the two amplitude dialogs through the real frame: opened from a window's menu, filled in,
 * run with OK and checked by their report lines, worksheets, graphs and message boxes. A test
 * creates a worksheet first, because the openers reach the menu through it. Both dialogs draw into
 * the same list of amplitude graphs, so a graph's number depends on what ran before it in the
 * test. The dialogs share control names such as SpinButton1, but their dt fields step by different
 * amounts. The last tests open the dialogs from other kinds of window and through the shared
 * opener that pre-fills them.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>

#include "analyses/gui/amplitude_estimation_dialog.h"
#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/trend_in_amplitude_dialog.h"
#include "common/gui/spin_button.h"
#include "frame_fixture.h"
#include "graphs/chart_model.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"
#include "worksheet/gui/grid_view.h"
#include "common/window_list.h"

namespace {

struct AmplitudeDialogs : FrameFixture {
    // Must be set before openEstimation() or openTrend(), which dereference it.
    WorksheetWindow* sheet = nullptr;

    AmplitudeEstimationDialog* openEstimation()
    {
        return openFromMenu<AmplitudeEstimationDialog>(*sheet, "ConstantAmplitudeEstimation1", "AmpEst");
    }
    TrendInAmplitudeDialog* openTrend()
    {
        return openFromMenu<TrendInAmplitudeDialog>(*sheet, "EstimationofTrendinAmplitude1", "AmpTrend");
    }
    static void spin(AnalysisDialog& dialog, const char* name, bool up)
    {
        // The button is looked up by object name and used without a null check, so name has to
        // exist in the given dialog.
        auto* button = dialog.findChild<SpinButton*>(name);
        QTest::mouseClick(up ? button->upButton() : button->downButton(), Qt::LeftButton);
    }
    // The amplitude graph made last.
    static GraphWindow* lastGraph()
    {
        // An empty list has no tail, and a window of another type fails the cast; both give null,
        // so callers test the result before using it.
        WindowNode* tail = graphWindowList(GraphKind::Amplitude).tail();
        return tail ? dynamic_cast<GraphWindow*>(tail->window) : nullptr;
    }
};

TEST_F(AmplitudeDialogs, EstimationOpensAtItsDesignState)
{
    sheet = worksheet({{"y", {"1", "2"}}});
    AmplitudeEstimationDialog* dialog = openEstimation();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Amplitude Estimation");
    // Nothing is selected yet, so OK stays off until a series is chosen.
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    const QStringList items = {"&Trigonometric", "&Winter's", "&Constant-Method"};
    // Button ids follow the order of the items, so checked id 0 below means the trigonometric
    // model.
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(dialog->modelGroup()->button(i)->text(), items[i]);
    EXPECT_EQ(dialog->modelGroup()->checkedId(), 0);
    EXPECT_EQ(dialog->periodEdit()->objectName(), "Edit1");
    EXPECT_EQ(dialog->periodEdit()->text(), "0");
    // The period field is reached by mouse, not with the Tab key.
    EXPECT_FALSE(dialog->periodEdit()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(dialog->dtEdit()->objectName(), "Edit2");
    EXPECT_EQ(dialog->dtEdit()->text(), "1");
    EXPECT_EQ(dialog->removePeriodBox()->text(), "Remove period : only for TRIGONOMETRIC MODEL");
    EXPECT_FALSE(dialog->removePeriodBox()->isChecked());
    // Compares with the size designPlace() returns for the design rectangle, not with the raw 413
    // by 278.
    EXPECT_EQ(dialog->size(), dialog->designPlace(QRect(0, 0, 413, 278)).size());
}

TEST_F(AmplitudeDialogs, TrigonometricWithPeriodRemovalThenTrendShareTheNumbering)
{
    sheet = worksheetFromFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    AmplitudeEstimationDialog* dialog = openEstimation();
    ASSERT_NE(dialog, nullptr);
    choose(*dialog, {"Hare pelts (thousands).W1.C", "Lynx pelts (thousands).W1.B"});
    dialog->periodEdit()->setText("10");
    QTest::mouseClick(dialog->removePeriodBox(), Qt::LeftButton);
    pressOk(*dialog);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(dialog->isVisible());
    const Lines lines = reported();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[4], "Data Label\tLynx pelts (thousands)");
    EXPECT_EQ(lines[16], "Data Label\tHare pelts (thousands)");
    const std::vector<WorksheetWindow*> sheets = openWorksheets();
    // The source worksheet is joined by one worksheet of period-removed values for each of the two
    // series.
    ASSERT_EQ(sheets.size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(sheets[i]->number(), i + 1);
        EXPECT_TRUE(sheets[i]->subWindow()->isMinimized());
        // A label in row 1 and 21 yearly values below it end at row 22, which is the view's row
        // count; the grid's own count is one higher.
        EXPECT_EQ(sheets[i]->grid().rowCount(), 23u);
        // The view shows the rows the run wrote.
        EXPECT_EQ(sheets[i]->gridView()->model()->rowCount(), 22);
    }
    EXPECT_EQ(sheets[1]->grid().cell(1, 1), "Lynx pelts (thousands).subtract");
    EXPECT_EQ(sheets[2]->grid().cell(1, 1), "Hare pelts (thousands).subtract");
    // The period removal's worksheets stay minimised: the chart is in front.
    GraphWindow* graph = lastGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(frame.activeChild(), graph);
    // Each series got its own graph, so the last one is number 2 and shows the hares, the second
    // block of the report.
    EXPECT_EQ(graph->windowTitle(), "Amplitude Estimation Graph 2");
    EXPECT_EQ(graphChart(*graph).titleText(0), "Hare pelts (thousands)");

    TrendInAmplitudeDialog* trend = openTrend();
    ASSERT_NE(trend, nullptr);
    choose(*trend, {"Lynx pelts (thousands).W1.B"});
    trend->periodEdit()->setText("10");
    // Ids start at 0, so button 2 is the third method, as the graph title below confirms.
    QTest::mouseClick(trend->methodGroup()->button(2), Qt::LeftButton);
    pressOk(*trend);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(trend->isVisible());
    // The count is 9 and not 24 + 9, so these are the lines of the trend run alone.
    EXPECT_EQ(reported().size(), 9u);  // two "c" lines, then the block
    graph = lastGraph();
    EXPECT_EQ(frame.activeChild(), graph);
    ASSERT_NE(graph, nullptr);
    // The trend graph continues after the two estimation graphs, since both dialogs number from
    // one list.
    EXPECT_EQ(graph->windowTitle(), "Amplitude Estimation Graph 3");
    EXPECT_EQ(graphChart(*graph).titleText(2), "Estimation of Trend in Amplitude-Method 3");
    EXPECT_EQ(graphChart(*graph).titleText(0), "Lynx pelts (thousands)");
}

TEST_F(AmplitudeDialogs, EstimationShowsBothPeriodMessagesAndStays)
{
    sheet = worksheet({{"y", {"1", "2", "3", "4"}}});
    AmplitudeEstimationDialog* dialog = openEstimation();
    ASSERT_NE(dialog, nullptr);
    choose(*dialog, {"y.W1.B"});
    // dt is still 1, so 0.5 breaks both rules at once: it is no multiple of dt and not larger than
    // dt. Both messages are expected, so the first failed check does not end the checking.
    dialog->periodEdit()->setText("0.5");
    pressOk(*dialog);
    EXPECT_EQ(messages(), (Lines{"Period Should Be A Multiple Of dt", "Period Should Be Larger Than dt"}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(reported().empty());
}

TEST_F(AmplitudeDialogs, EstimationSpinButtons)
{
    sheet = worksheet({{"y", {"1", "2"}}});
    AmplitudeEstimationDialog* dialog = openEstimation();
    ASSERT_NE(dialog, nullptr);
    spin(*dialog, "SpinButton1", true);
    EXPECT_EQ(dialog->periodEdit()->text(), "1");
    // The period steps by 1 and does not go below 1 on the way down.
    spin(*dialog, "SpinButton1", false);
    EXPECT_EQ(dialog->periodEdit()->text(), "1");
    dialog->dtEdit()->setText("0.05");
    // dt steps by 0.05, and a step that would reach zero is refused: 0.05 stays, while 0.06
    // becomes 0.01 and goes back to 0.06.
    spin(*dialog, "SpinButton2", false);
    EXPECT_EQ(dialog->dtEdit()->text(), "0.05");
    dialog->dtEdit()->setText("0.06");
    spin(*dialog, "SpinButton2", false);
    EXPECT_EQ(dialog->dtEdit()->text(), "0.01");
    spin(*dialog, "SpinButton2", true);
    EXPECT_EQ(dialog->dtEdit()->text(), "0.06");
    EXPECT_TRUE(boxes.shown.empty());
    // A fractional period cannot be stepped: the error box appears and the text is left as it was.
    dialog->periodEdit()->setText("2.5");
    spin(*dialog, "SpinButton1", true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
    EXPECT_EQ(dialog->periodEdit()->text(), "2.5");
    // Cleared so that messages() below returns only what the negative period causes.
    boxes.shown.clear();
    dialog->periodEdit()->setText("-1");
    spin(*dialog, "SpinButton1", true);
    EXPECT_EQ(messages(), Lines{"Period Is Not A Valid Real Value"});
}

TEST_F(AmplitudeDialogs, TrendOpensSizeableAndStepsItsFields)
{
    sheet = worksheet({{"y", {"1", "2"}}});
    TrendInAmplitudeDialog* dialog = openTrend();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Trend in Amplitude");
    const QStringList items = {"&1st  Method (asymmetric)", "&2nd Method (symmetric)",
                               "&3rd  Method (amp. regression)"};
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(dialog->methodGroup()->button(i)->text(), items[i]);
    EXPECT_EQ(dialog->methodGroup()->checkedId(), 0);
    EXPECT_EQ(dialog->periodEdit()->text(), "0");
    EXPECT_EQ(dialog->dtEdit()->text(), "1");
    // Equal minimum and maximum sizes would fix the dialog's size; differing ones let the user
    // resize it.
    EXPECT_NE(dialog->minimumSize(), dialog->maximumSize());
    // Here dt steps by 1, not by 0.05 as in the estimation dialog, so 1 is already the lowest
    // value and a step down leaves it.
    spin(*dialog, "SpinButton2", false);
    EXPECT_EQ(dialog->dtEdit()->text(), "1");
    spin(*dialog, "SpinButton2", true);
    EXPECT_EQ(dialog->dtEdit()->text(), "2");
    spin(*dialog, "SpinButton1", true);
    spin(*dialog, "SpinButton1", true);
    EXPECT_EQ(dialog->periodEdit()->text(), "2");
    EXPECT_TRUE(boxes.shown.empty());
}

// The submenu's two items are enabled and open their dialogs in the Results
// Sheet, a worksheet and a graph window alike.
TEST_F(AmplitudeDialogs, EveryWindowWithTheSubmenuOpensBothDialogs)
{
    sheet = worksheet({{"y", {"1", "2"}}});
    GraphWindow* graph = createRegressionGraph("y");
    ASSERT_NE(graph, nullptr);
    // The element type is spelled out because the three pointers have different types, from which
    // a plain braced list could not deduce one.
    for (MdiChild* window : std::initializer_list<MdiChild*>{&resultsSheet(), sheet, graph}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        for (const char* item : {"ConstantAmplitudeEstimation1", "EstimationofTrendinAmplitude1"})
            EXPECT_TRUE(window->menuItem(item)->isEnabled()) << item;
        // Dialogs from earlier rounds remain children of the frame, so the count is taken before
        // opening. One more afterwards shows that a new dialog was made and no old one reused.
        const auto estimations = frame.findChildren<AmplitudeEstimationDialog*>("AmpEst").size();
        EXPECT_NE(openFromMenu<AmplitudeEstimationDialog>(*window, "ConstantAmplitudeEstimation1", "AmpEst"), nullptr);
        EXPECT_EQ(frame.findChildren<AmplitudeEstimationDialog*>("AmpEst").size(), estimations + 1);
        const auto trends = frame.findChildren<TrendInAmplitudeDialog*>("AmpTrend").size();
        EXPECT_NE(openFromMenu<TrendInAmplitudeDialog>(*window, "EstimationofTrendinAmplitude1", "AmpTrend"), nullptr);
        EXPECT_EQ(frame.findChildren<TrendInAmplitudeDialog*>("AmpTrend").size(), trends + 1);
    }
}

// The multistep stepper opens the dialog through the hub and pre-fills it.
TEST_F(AmplitudeDialogs, HubOpensTheEstimationForThePrefill)
{
    sheet = worksheet({{"m", {"1", "2"}}, {"r", {"3", "4"}}});
    // The opener is given the menu item's name with "Click" added, and the cast gives null if
    // another kind of dialog comes back.
    auto* dialog = dynamic_cast<AmplitudeEstimationDialog*>(openAnalysisDialog("ConstantAmplitudeEstimation1Click"));
    ASSERT_NE(dialog, nullptr);
    // Pre-filling has to act like a selection by hand: it enables OK and keeps the keys in the
    // order given.
    dialog->prefill({"m.W1.B", "r.W1.C"});
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    EXPECT_EQ(dialog->selectedKeys(), (std::vector<std::string>{"m.W1.B", "r.W1.C"}));
}

}  // namespace
