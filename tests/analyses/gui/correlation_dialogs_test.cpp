/*
 * Drives the correlation, partial autocorrelation and spectral density dialogs as a user would:
 * fill worksheet columns, trigger a menu item, move series across, type lags and press OK. The
 * outcome is then read from three places: the lines added to the Results Sheet, the model of the
 * active graph window, and the message boxes recorded in boxes.shown. Window activation is part of
 * what is tested, since a chart that takes the activation closes the dialog behind it. That is why
 * events are processed after a menu item is triggered and after OK, before anything is checked.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "analyses/gui/autocorrelation_dialog.h"
#include "analyses/gui/autocorrelation_test_dialog.h"
#include "analyses/gui/cross_correlation_dialog.h"
#include "analyses/gui/partial_autocorrelation_dialog.h"
#include "analyses/gui/partial_autocorrelation_test_dialog.h"
#include "analyses/gui/spectral_density_dialog.h"
#include "app/gui/main_frame.h"
#include "app/gui/mdi_child.h"
#include "app/gui/shell.h"
#include "common/gui/spin_button.h"
#include "common/message_boxes.h"
#include "graphs/chart_model.h"
#include "graphs/gui/graph_window.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"
#include "worksheet/worksheet_file.h"
#include "../../app/gui/frame_helpers.h"

namespace {
using Lines = std::vector<std::string>;

// Adds the user's steps and the read-back helpers to a base that supplies the frame, the sheet and
// the recorded boxes. The helpers that need only a dialog or a field are static.
struct CorrelationDialogs : FrameWithSheet {
    void setColumn(std::size_t column, const std::string& name, std::initializer_list<const char*> values)
    {
        // Row 1 holds the name and the values start at row 2. Cells below the last value are not
        // touched. A series set here is later picked by a key made of name, sheet and column
        // letter: "y" in column 2 of sheet W1 becomes "y.W1.B".
        GridStore& grid = sheet->grid();
        grid.setCell(column, 1, name);
        std::size_t row = 2;
        for (const char* value : values)
            grid.setCell(column, row++, value);
    }
    void readFile(const std::string& name)
    {
        // Binary mode hands the line ends to the worksheet reader unchanged. A file that does not
        // open gives an empty text and no error here, so the mistake shows up only in later
        // checks, such as choose() not finding its key.
        std::ifstream file(std::string(QUORVEL_TEST_DATA) + "/" + name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        readWorksheetText(text.str(), sheet->grid());
    }
    template <typename Dialog>
    Dialog* openFromMenu(MdiChild& window, const char* item)
    {
        // Goes through the window's own menu item, so the wiring from menu to dialog is tested
        // too. The last match is taken because an earlier dialog of the same type may still be a
        // child of the frame. The result is null when no such dialog was opened.
        window.menuItem(item)->trigger();
        QApplication::processEvents();
        auto dialogs = frame.findChildren<Dialog*>();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    // Selects the Available entries with these keys, in this order, and presses ">>".
    static void choose(AnalysisDialog* d, const std::vector<QString>& keys)
    {
        for (const QString& key : keys) {
            const auto found = d->availableList()->findItems(key, Qt::MatchExactly);
            // A failed ASSERT leaves only choose(), not the calling test, so the test runs on with
            // fewer series selected and may report further failures.
            ASSERT_EQ(found.size(), 1) << key.toStdString();
            // Without this, an entry still selected from before would be moved along with the
            // wanted one, and the order of the keys would no longer decide the order of the
            // series.
            d->availableList()->clearSelection();
            found[0]->setSelected(true);
            QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        }
    }
    static void type(QLineEdit* edit, const char* text)
    {
        // Selecting first makes the keys replace the old text: typing 5.0 over 30 gives "5.0" and
        // not "305.0".
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    Lines reported() const
    {
        const Lines& all = resultsSheet().lines().lines();
        // Leaves out the sheet's first line, so index 0 here is the second line on the sheet and
        // an empty result means that no analysis has reported. The sheet must already hold at
        // least that first line.
        return {all.begin() + 1, all.end()};
    }
    // Null when no child is active or when the active one is another kind of window, so it also
    // serves to check that no chart came up.
    GraphWindow* activeGraph() const { return qobject_cast<GraphWindow*>(frame.activeChild()); }
    // The MDI children from the back to the front.
    std::vector<MdiChild*> stacking() const
    {
        // With this order the last element is the front window and the one before it lies right
        // behind. Tests use that pair to see whether an analysis raised the Results Sheet.
        std::vector<MdiChild*> children;
        for (QMdiSubWindow* sub : frame.mdiArea()->subWindowList(QMdiArea::StackingOrder))
            children.push_back(qobject_cast<MdiChild*>(sub->widget()));
        return children;
    }
    void pressOk(AnalysisDialog* d)
    {
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        // Twice: a deactivation is acted on once the activation has settled.
        QApplication::processEvents();
        QApplication::processEvents();
    }
};
}  // namespace

// A graph window exists only after an analysis has run, so the worksheet and the Results Sheet are
// checked first, and then an autocorrelation is run to get a chart whose menu can be looked at.
TEST_F(CorrelationDialogs, EveryWindowKindEnablesTheThreeCommands)
{
    setColumn(1, "y", {"1", "2", "3", "4"});
    // The casts give both pointers one type, which the braced list needs in order to deduce its
    // element type.
    for (MdiChild* window : {static_cast<MdiChild*>(sheet), static_cast<MdiChild*>(&resultsSheet())})
        for (const char* item : {"AutoCorrelation1", "CrossCorrelation1", "AutoCorrelationTest1"})
            EXPECT_TRUE(window->menuItem(item)->isEnabled()) << item;
    auto* d = openFromMenu<AutocorrelationDialog>(*sheet, "AutoCorrelation1");
    choose(d, {"y.W1.A"});
    pressOk(d);
    ASSERT_NE(activeGraph(), nullptr);
    for (const char* item : {"AutoCorrelation1", "CrossCorrelation1", "AutoCorrelationTest1"})
        EXPECT_TRUE(activeGraph()->menuItem(item)->isEnabled()) << item;
}

TEST_F(CorrelationDialogs, AutocorrelationDialogAtDesignState)
{
    // The data goes in column 2 with column 1 left empty, so the key below ends in B: the letter
    // follows the column and not the count of series.
    setColumn(2, "y", {"1", "2"});
    auto* d = openFromMenu<AutocorrelationDialog>(*sheet, "AutoCorrelation1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), "Autocorrelation");
    EXPECT_EQ(d->windowTitle(), "AutoCorrelation");
    EXPECT_EQ(d->findChild<QLineEdit*>("Edit1")->text(), "0");
    EXPECT_EQ(d->findChild<QLineEdit*>("Edit2")->text(), "30");
    EXPECT_EQ(d->findChild<QLineEdit*>("Edit1")->accessibleName(), "From Lag");
    EXPECT_EQ(d->findChild<QLineEdit*>("Edit2")->accessibleName(), "To Lag");
    // The From Lag field is left out of the tab order in this dialog, while CrossCorrelation keeps
    // it in.
    EXPECT_FALSE(d->findChild<QLineEdit*>("Edit1")->focusPolicy() & Qt::TabFocus);
    EXPECT_NE(d->findChild<SpinButton*>("SpinButton1"), nullptr);
    EXPECT_NE(d->findChild<SpinButton*>("SpinButton2"), nullptr);
    // OK waits for a series, and a single one is enough here.
    EXPECT_FALSE(d->okButton()->isEnabled());
    choose(d, {"y.W1.B"});
    EXPECT_TRUE(d->okButton()->isEnabled());
}

// The lags are given in reverse, 4 down to -4, and the report still runs upwards from -4.
TEST_F(CorrelationDialogs, AutocorrelationFromFourToMinusFourThroughTheDialog)
{
    setColumn(1, "y", {"1", "2", "3", "4"});
    auto* d = openFromMenu<AutocorrelationDialog>(*sheet, "AutoCorrelation1");
    choose(d, {"y.W1.A"});
    type(d->fromLagEdit(), "4");
    type(d->toLagEdit(), "-4");
    pressOk(d);

    const Lines lines = reported();
    ASSERT_EQ(lines.size(), 17u);
    // Skips the 8 heading lines and the final line, which leaves indexes 8 to 15 for lags -4 to 3.
    const Lines lags(lines.begin() + 8, lines.end() - 1);
    // Each sum of products is divided by its own number of pairs, so values can pass 1 in size.
    // The deviations of 1, 2, 3, 4 are -1.5, -0.5, 0.5, 1.5 and their mean square is 1.25. Lag 3
    // has the one pair -1.5 * 1.5 = -2.25, and -2.25 / 1.25 = -1.8. Lag 1 gives (1.25 / 3) / 1.25
    // = 0.3333333.
    const Lines expected = {"Lag:\t-4\tr(k):\t0.0000000", "Lag:\t-3\tr(k):\t-1.8000000", "Lag:\t-2\tr(k):\t-0.6000000",
                            "Lag:\t-1\tr(k):\t0.3333333", "Lag:\t0\tr(k):\t1.0000000",   "Lag:\t1\tr(k):\t0.3333333",
                            "Lag:\t2\tr(k):\t-0.6000000", "Lag:\t3\tr(k):\t-1.8000000"};
    EXPECT_EQ(lags, expected);
    EXPECT_FALSE(d->isVisible());
    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "AutoCorrelation Graph 1");
    // The chart has a point for each lag from -4 to 4, nine in all, and the ninth is 0.
    EXPECT_EQ(graph->model().pointCount(), 9);
    EXPECT_EQ(graph->model().pointLabel(0), "-4");
    EXPECT_EQ(graph->model().value(0, 8), 0.0f);
    EXPECT_TRUE(boxes.shown.empty());
}

// Both fields are bad, but only From Lag is named: checking stops at the first refusal, before any
// line is reported or any window opened.
TEST_F(CorrelationDialogs, AFieldErrorShowsOneBoxAndLeavesTheDialogOpen)
{
    setColumn(1, "y", {"1", "2", "3"});
    auto* d = openFromMenu<AutocorrelationDialog>(*sheet, "AutoCorrelation1");
    choose(d, {"y.W1.A"});
    type(d->fromLagEdit(), "2.5");
    type(d->toLagEdit(), "x");
    pressOk(d);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "From Lag \" 2.5 \" Is Not A Valid Integer Value");
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(reported().empty());
    EXPECT_EQ(frame.activeChild(), sheet);
}

TEST_F(CorrelationDialogs, ALagThatFailsTheConversionOpensNoWindow)
{
    setColumn(1, "y", {"1", "2", "3"});
    auto* d = openFromMenu<AutocorrelationDialog>(*sheet, "AutoCorrelation1");
    choose(d, {"y.W1.A"});
    // 5.0 has a whole value but is not text that the integer conversion takes, so it ends in a
    // platform error, unlike 2.5 or x, which get the message naming the field. The conversion
    // comes before the chart window, so none is opened.
    type(d->toLagEdit(), "5.0");
    pressOk(d);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
    EXPECT_EQ(activeGraph(), nullptr);
    EXPECT_TRUE(d->isVisible());
}

// The two dialogs differ in their lower limit: From Lag steps from 0 to -1 in the autocorrelation
// dialog but stays at 0 in the test dialog. Text that is no number is left as typed and brings up
// one box.
TEST_F(CorrelationDialogs, SpinButtonsStepTheirFields)
{
    setColumn(1, "y", {"1", "2"});
    auto* ac = openFromMenu<AutocorrelationDialog>(*sheet, "AutoCorrelation1");
    QTest::mouseClick(ac->findChild<SpinButton*>("SpinButton1")->downButton(), Qt::LeftButton);
    EXPECT_EQ(ac->fromLagEdit()->text(), "-1");
    QTest::mouseClick(ac->findChild<SpinButton*>("SpinButton2")->upButton(), Qt::LeftButton);
    EXPECT_EQ(ac->toLagEdit()->text(), "31");
    ac->closeDialog();

    auto* test = openFromMenu<AutocorrelationTestDialog>(*sheet, "AutoCorrelationTest1");
    QTest::mouseClick(test->findChild<SpinButton*>("SpinButton1")->downButton(), Qt::LeftButton);
    EXPECT_EQ(test->fromLagEdit()->text(), "0");
    type(test->toLagEdit(), "abc");
    QTest::mouseClick(test->findChild<SpinButton*>("SpinButton2")->upButton(), Qt::LeftButton);
    EXPECT_EQ(test->toLagEdit()->text(), "abc");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "To Lag \" abc \" Is Not A Valid Integer Value");
}

TEST_F(CorrelationDialogs, AutocorrelationTestOfTheOscillatorRun)
{
    readFile("sd_vensim_harmonic_oscillator.txt");
    auto* d = openFromMenu<AutocorrelationTestDialog>(*sheet, "AutoCorrelationTest1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "AutoCorrelation Test");
    EXPECT_EQ(d->selectedList()->height(), scaledLength(46));
    // The dialog takes two series. The third key is still found in the Available list, but
    // pressing the button for it moves nothing, so the count stays at 2.
    choose(d, {"position.W1.B", "speed.W1.C", "Time.W1.A"});
    EXPECT_EQ(d->selectedList()->count(), 2);
    pressOk(d);

    const Lines lines = reported();
    // There are 8 heading lines and one line for each lag from 0 to 30. Unlike the plain
    // autocorrelation, no further line follows.
    ASSERT_EQ(lines.size(), 8u + 31u);
    EXPECT_EQ(lines[3], "Data Label:\tposition");
    EXPECT_EQ(lines[5], "Data Label:\tspeed");
    EXPECT_EQ(lines[8], "Lag:\t0\tr1(k):\t1.0000000\t\tV(r1(k))\t0.0000000\t\tr2(k):\t1.0000000\t\tV(r2(k))\t"
                        "0.0000000\t\tV(r1(k)-r2(k))\t0.0000000");
    EXPECT_FALSE(d->isVisible());
    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "AutoCorrelation Test Graph 1");
    EXPECT_EQ(graph->model().seriesCount(), 3);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CorrelationDialogs, CrossCorrelationLeavesTheChartActive)
{
    setColumn(1, "model", {"1", "2", "3", "4"});
    // real runs one row ahead of model: its 2, 3, 4 in rows one to three are model's values in
    // rows two to four. The peak is therefore at lag -1.
    setColumn(2, "real", {"2", "3", "4", "1"});
    auto* d = openFromMenu<CrossCorrelationDialog>(resultsSheet(), "CrossCorrelation1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "CrossCorrelation");
    EXPECT_TRUE(d->fromLagEdit()->focusPolicy() & Qt::TabFocus);
    choose(d, {"real.W1.B", "model.W1.A"});
    type(d->fromLagEdit(), "-2");
    type(d->toLagEdit(), "2");
    pressOk(d);

    const Lines lines = reported();
    // Made up of 10 heading lines, 5 lags from -2 to 2 and 3 closing lines, the second of which
    // gives the maximum.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[3], "Data Label:\treal");
    // All lags are divided by the same total here. At lag -1 the products of the deviations are
    // 0.25 + 0.25 + 2.25 = 2.75, and both series have a sum of squares of 5, so the value is 2.75
    // / 5 = 0.55.
    EXPECT_EQ(lines[16], "Max CrossCorrelation: 0.5500000 at lag-1");
    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "CrossCorrelation Graph 1");
    EXPECT_EQ(graph->model().pointCount(), 5);
    // OK itself leaves the dialog open; the chart taking the activation closes it.
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

// The lynx trappings through the real dialog: the chart keeps its opener's
// heading and -1..1 axis, and the Results Sheet lies right behind it.
TEST_F(CorrelationDialogs, AutocorrelationOfTheLynxTrappingsEndsWithTheChartOverTheResults)
{
    readFile("real_lynx_trappings_1821_1934.txt");
    auto* d = openFromMenu<AutocorrelationDialog>(*sheet, "AutoCorrelation1");
    choose(d, {"Lynx trapped.W1.B"});
    pressOk(d);

    const Lines lines = reported();
    ASSERT_EQ(lines.size(), 8u + 31u + 1u);
    EXPECT_EQ(lines[6], "# Of Data Points\t114");
    // The lags start at index 8 with lag 0, so lag k stands at index 8 + k.
    EXPECT_EQ(lines[9], "Lag:\t1\tr(k):\t0.7171091");
    EXPECT_EQ(lines.back(), "");
    EXPECT_FALSE(d->isVisible());
    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    const ChartModel& chart = graph->model();
    EXPECT_TRUE(chart.hasData());
    EXPECT_EQ(chart.titleText(2), "AutoCorrelation Graph");
    EXPECT_EQ(chart.axisBound(0), -1.0f);
    EXPECT_EQ(chart.axisBound(1), 1.0f);
    ASSERT_EQ(chart.seriesCount(), 1);
    ASSERT_EQ(chart.pointCount(), 31);
    EXPECT_EQ(chart.pointLabel(30), "30");
    EXPECT_EQ(chart.value(0, 0), 1.0f);
    // Compared with a tolerance because the expected figure is rounded to seven places. Lag 0 is 1
    // by definition and can be compared exactly.
    EXPECT_NEAR(chart.value(0, 1), 0.7171091f, 1e-7f);
    const auto order = stacking();
    // The size is checked first because the line below indexes back from the end.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.back(), graph);
    EXPECT_EQ(order[order.size() - 2], &resultsSheet());
    EXPECT_TRUE(boxes.shown.empty());
}

// The axis of this chart is fitted to its data instead of being fixed at -1 to 1, so the test
// works out the extremes over all three series itself and expects the bounds to be exactly those
// values.
TEST_F(CorrelationDialogs, AutocorrelationTestAxisEndsAtTheBandsAfterTheResultsCameForward)
{
    readFile("sd_vensim_harmonic_oscillator.txt");
    auto* d = openFromMenu<AutocorrelationTestDialog>(*sheet, "AutoCorrelationTest1");
    choose(d, {"position.W1.B", "speed.W1.C"});
    pressOk(d);

    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    const ChartModel& chart = graph->model();
    EXPECT_EQ(chart.titleText(2), "AutoCorrelation Test Graph");
    // The starting values lie far outside the data, so the first point replaces both.
    float largest = -1e30f, smallest = 1e30f;
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < chart.pointCount(); ++p) {
            largest = std::max(largest, chart.value(s, p));
            smallest = std::min(smallest, chart.value(s, p));
        }
    EXPECT_EQ(chart.axisBound(1), largest);
    EXPECT_EQ(chart.axisBound(0), smallest);
    // The outer series spread furthest at the last lag: the top of the axis comes from series 2 at
    // lag 30 and the bottom from series 0 at the same lag.
    EXPECT_EQ(largest, chart.value(2, 30));
    EXPECT_EQ(smallest, chart.value(0, 30));
    EXPECT_EQ(chart.pointLabel(30), "30");
    const auto order = stacking();
    EXPECT_EQ(order.back(), graph);
    EXPECT_EQ(order[order.size() - 2], &resultsSheet());
}

// Cross-correlation does not raise the Results Sheet: the worksheet it was
// opened from stays right behind the chart.
TEST_F(CorrelationDialogs, CrossCorrelationOfHudsonBayPeltsFindsTheLynxTwoYearsBehind)
{
    readFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    auto* d = openFromMenu<CrossCorrelationDialog>(*sheet, "CrossCorrelation1");
    choose(d, {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"});
    pressOk(d);

    const Lines lines = reported();
    ASSERT_EQ(lines.size(), 10u + 31u + 3u);
    EXPECT_EQ(lines[8], "# Of Data Points\t21");
    // R: ccf(lynx, hare) at lag 2
    EXPECT_EQ(lines[12], "Lag:\t2\tCC(k):\t0.8681989");
    // With 21 points, a shift of 21 rows leaves no pair to multiply, so this lag and its chart
    // point are 0.
    EXPECT_EQ(lines[31], "Lag:\t21\tCC(k):\t0.0000000");
    // Index 42 is the second of the three closing lines, which start at 10 + 31 = 41.
    EXPECT_EQ(lines[42], "Max CrossCorrelation: 0.8681989 at lag2");
    EXPECT_FALSE(d->isVisible());
    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    const ChartModel& chart = graph->model();
    EXPECT_TRUE(chart.hasData());
    EXPECT_EQ(chart.titleText(2), "CrossCorrelation Graph");
    EXPECT_EQ(chart.axisBound(0), -1.0f);
    EXPECT_EQ(chart.axisBound(1), 1.0f);
    EXPECT_EQ(chart.pointLabel(0), "0");
    EXPECT_EQ(chart.value(0, 21), 0.0f);
    const auto order = stacking();
    EXPECT_EQ(order.back(), graph);
    EXPECT_EQ(order[order.size() - 2], sheet);
    EXPECT_TRUE(boxes.shown.empty());
}

// The chart window takes the activation as it opens, so a failure after that
// finds the dialog closed: the platform box, the header lines and the window stay.
TEST_F(CorrelationDialogs, CrossCorrelationOfAConstantSeriesClosesTheDialogWithItsChart)
{
    setColumn(1, "model", {"1", "2", "3"});
    // A constant series has no variance, so its correlation is undefined and the calculation
    // fails.
    setColumn(2, "real", {"4", "4", "4"});
    auto* d = openFromMenu<CrossCorrelationDialog>(*sheet, "CrossCorrelation1");
    choose(d, {"model.W1.A", "real.W1.B"});
    pressOk(d);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
    // These are the 10 heading lines alone. The failure comes before the first lag is written.
    EXPECT_EQ(reported().size(), 10u);
    EXPECT_FALSE(d->isVisible());
    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "CrossCorrelation Graph 1");
}

TEST_F(CorrelationDialogs, TheThreeDialogsAtTheirDesignValues)
{
    setColumn(1, "y", {"1", "2"});
    struct Case {
        const char* item;
        const char* form;
        const char* caption;
        // Whether Tab reaches From Lag. To Lag is reachable by Tab in all three dialogs.
        bool fromLagTabs;
        int selectedHeight;
    };
    const Case cases[] = {
        {"AutoCorrelation1", "Autocorrelation", "AutoCorrelation", false, 116},
        {"AutoCorrelationTest1", "ACTest", "AutoCorrelation Test", false, 46},
        {"CrossCorrelation1", "CrossCorrelation", "CrossCorrelation", true, 46},
    };
    for (const Case& c : cases) {
        resultsSheet().menuItem(c.item)->trigger();
        QApplication::processEvents();
        // The three dialogs have the common base LagDialog, so one loop can serve them all. The
        // dialog is found as the active window, which relies on each earlier one having been
        // closed with Escape.
        auto* d = qobject_cast<LagDialog*>(QApplication::activeWindow());
        ASSERT_NE(d, nullptr) << c.item;
        EXPECT_EQ(d->objectName(), c.form);
        EXPECT_EQ(d->windowTitle(), c.caption);
        EXPECT_EQ(d->findChild<QLabel*>("Label3")->text(), "From Lag");
        EXPECT_EQ(d->findChild<QLabel*>("Label4")->text(), "To Lag");
        EXPECT_EQ(d->fromLagEdit()->objectName(), "Edit1");
        EXPECT_EQ(d->fromLagEdit()->text(), "0");
        EXPECT_EQ(d->toLagEdit()->objectName(), "Edit2");
        EXPECT_EQ(d->toLagEdit()->text(), "30");
        EXPECT_EQ(bool(d->fromLagEdit()->focusPolicy() & Qt::TabFocus), c.fromLagTabs) << c.item;
        EXPECT_TRUE(d->toLagEdit()->focusPolicy() & Qt::TabFocus);
        EXPECT_NE(d->findChild<SpinButton*>("SpinButton1"), nullptr);
        EXPECT_NE(d->findChild<SpinButton*>("SpinButton2"), nullptr);
        // The table holds design heights, which must go through scaledLength() before they are
        // compared with the widget's real height.
        EXPECT_EQ(d->selectedList()->height(), scaledLength(c.selectedHeight));
        EXPECT_FALSE(d->okButton()->isEnabled());
        EXPECT_TRUE(d->okButton()->isDefault());
        EXPECT_EQ(d->okButton()->text(), "&OK");
        EXPECT_EQ(d->cancelButton()->text(), "&Cancel");
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible()) << c.item;
    }
}

TEST_F(CorrelationDialogs, ThePartialAutocorrelationsAndTheSpectralDensityFromEachWindowsMenu)
{
    setColumn(1, "y", {"1", "2"});
    struct Case {
        const char* item;
        const char* form;
        const char* caption;
        int selectedHeight;
        // True for the two dialogs with lag fields. The spectral density dialog has none, so its
        // cast to LagDialog must give null.
        bool lags;
    };
    const Case cases[] = {
        {"PartialAutoCorrelation1", "PartialAutoCorrelation", "Partial AutoCorrelation", 116, true},
        {"PartialAutoCorrelationTest1", "PACTest", "Partial AutoCorrelation Test", 46, true},
        {"SpectralDensityFunction1", "Spectral", "Spectral Density Function", 116, false},
    };
    for (MdiChild* window : {static_cast<MdiChild*>(sheet), static_cast<MdiChild*>(&resultsSheet())})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            ASSERT_TRUE(window->menuItem(c.item)->isEnabled());
            window->menuItem(c.item)->trigger();
            QApplication::processEvents();
            auto* d = qobject_cast<AnalysisDialog*>(QApplication::activeWindow());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->objectName(), c.form);
            EXPECT_EQ(d->windowTitle(), c.caption);
            EXPECT_EQ(d->selectedList()->height(), scaledLength(c.selectedHeight));
            EXPECT_FALSE(d->okButton()->isEnabled());
            auto* lagDialog = qobject_cast<LagDialog*>(d);
            ASSERT_EQ(lagDialog != nullptr, c.lags);
            if (lagDialog) {
                // The partial autocorrelations start at lag 1, where the other lag dialogs start
                // at 0.
                EXPECT_EQ(lagDialog->fromLagEdit()->text(), "1");
                EXPECT_EQ(lagDialog->toLagEdit()->text(), "30");
                EXPECT_FALSE(lagDialog->fromLagEdit()->focusPolicy() & Qt::TabFocus);
            } else {
                // Rules out an edit field of any kind, and not just the two lag fields.
                EXPECT_TRUE(d->findChildren<QLineEdit*>().empty());
            }
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible());
        }
}

TEST_F(CorrelationDialogs, PartialAutocorrelationLeavesTheResultsSheetWhereItWas)
{
    setColumn(1, "y", {"1", "2", "3", "4", "5"});
    auto* d = openFromMenu<PartialAutocorrelationDialog>(*sheet, "PartialAutoCorrelation1");
    ASSERT_NE(d, nullptr);
    choose(d, {"y.W1.A"});
    pressOk(d);

    const Lines lines = reported();
    // To Lag is still 30, but five points allow only lags 1 to 4, so the report has 8 heading
    // lines, 4 lags and 1 closing line.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[8], "Lag:\t1\tPACF(k):\t0.5000000");
    EXPECT_EQ(lines[11], "Lag:\t4\tPACF(k):\t7.7500000");
    EXPECT_FALSE(d->isVisible());
    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "Partial AutoCorrelation Graph 1");
    EXPECT_EQ(graph->model().titleText(2), "Partial AutoCorrelation Graph");
    EXPECT_EQ(graph->model().axisBound(0), -1.0f);
    EXPECT_EQ(graph->model().axisBound(1), 1.0f);
    const auto order = stacking();
    EXPECT_EQ(order.back(), graph);
    // The worksheet lies right behind the chart, so this analysis did not raise the Results Sheet
    // as the plain autocorrelation does.
    EXPECT_EQ(order[order.size() - 2], sheet);
    EXPECT_TRUE(boxes.shown.empty());
}

// Walks through the lower limit of 1: Down at 1 does nothing, Down at 2 reaches 1, and a typed 0
// is refused with the field message and left as it is, even though Up would have brought it to 1.
TEST_F(CorrelationDialogs, ThePartialAutocorrelationLagsStepNoLowerThanOne)
{
    setColumn(1, "y", {"1", "2"});
    auto* d = openFromMenu<PartialAutocorrelationDialog>(*sheet, "PartialAutoCorrelation1");
    auto* down = d->findChild<SpinButton*>("SpinButton1")->downButton();
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(d->fromLagEdit()->text(), "1");
    type(d->fromLagEdit(), "2");
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(d->fromLagEdit()->text(), "1");
    type(d->toLagEdit(), "0");
    QTest::mouseClick(d->findChild<SpinButton*>("SpinButton2")->upButton(), Qt::LeftButton);
    EXPECT_EQ(d->toLagEdit()->text(), "0");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "To Lag \" 0 \" Is Not A Valid Integer Value");
    // Down tests the integer conversion, which 5.0 fails; Up steps it.
    type(d->fromLagEdit(), "5.0");
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(d->fromLagEdit()->text(), "5.0");
    // The count goes from 1 to 2 because boxes are collected over the whole test, so the new one
    // is at index 1.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, RecordingMessageBoxes::Shown::PlatformError);
    EXPECT_TRUE(d->isVisible());
    QTest::mouseClick(d->findChild<SpinButton*>("SpinButton1")->upButton(), Qt::LeftButton);
    EXPECT_EQ(d->fromLagEdit()->text(), "6");
}

TEST_F(CorrelationDialogs, PartialAutocorrelationTestOfFourPointsReportsThreeLags)
{
    setColumn(1, "model", {"1", "2", "3", "4"});
    setColumn(2, "real", {"2", "1", "4", "3"});
    auto* d = openFromMenu<PartialAutocorrelationTestDialog>(resultsSheet(), "PartialAutoCorrelationTest1");
    ASSERT_NE(d, nullptr);
    choose(d, {"model.W1.A", "real.W1.B"});
    pressOk(d);

    const Lines lines = reported();
    ASSERT_EQ(lines.size(), 13u);
    // The variance is one over the number of points, 1 / 4 = 0.25.
    EXPECT_EQ(lines[8], "V(PAC(k)):\t\t0.25");
    // The value follows from the autocorrelations 0.3333, -0.6 and -1.8 of model. The lag 2 step
    // gives the coefficients 0.6 and -0.8, so lag 3 is (-1.8 + 0.36 + 0.2667) / (1 - 0.2 - 0.48) =
    // -1.1733 / 0.32 = -3.6667.
    EXPECT_EQ(lines[12], "Lag:\t3\tPAC1(k):\t-3.6666667\t\tPAC2(k):\t-1.0000000");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(d->isVisible());
    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "Partial AutoCorrelation Test Graph 1");
    EXPECT_EQ(graph->model().seriesCount(), 3);
}

// The spectral density chart is numbered in the autocorrelation graphs' list.
TEST_F(CorrelationDialogs, SpectralDensityOfTheLynxTrappingsTakesOneVariable)
{
    readFile("real_lynx_trappings_1821_1934.txt");
    auto* ac = openFromMenu<AutocorrelationDialog>(*sheet, "AutoCorrelation1");
    choose(ac, {"Lynx trapped.W1.B"});
    pressOk(ac);
    ASSERT_NE(activeGraph(), nullptr);
    // Remembers how many lines the autocorrelation left, so that they can be cut off before the
    // spectral density lines are counted.
    const std::size_t before = reported().size();

    auto* d = openFromMenu<SpectralDensityDialog>(*activeGraph(), "SpectralDensityFunction1");
    ASSERT_NE(d, nullptr);
    QPushButton* toSelected = d->findChild<QPushButton*>("Button1");
    // Selects both columns at once, yet only the first, Year, moves across. The dialog takes one
    // variable and then disables the Available list and the button until that variable is moved
    // back.
    d->availableList()->selectAll();
    QTest::mouseClick(toSelected, Qt::LeftButton);
    ASSERT_EQ(d->selectedList()->count(), 1);
    EXPECT_EQ(d->selectedList()->item(0)->text(), "Year.W1.A");
    EXPECT_EQ(d->availableList()->count(), 1);
    EXPECT_FALSE(toSelected->isEnabled());
    EXPECT_FALSE(d->availableList()->isEnabled());
    EXPECT_TRUE(d->okButton()->isEnabled());
    d->selectedList()->item(0)->setSelected(true);
    QTest::mouseClick(d->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_TRUE(toSelected->isEnabled());
    EXPECT_TRUE(d->availableList()->isEnabled());
    EXPECT_FALSE(d->okButton()->isEnabled());
    choose(d, {"Lynx trapped.W1.B"});
    pressOk(d);

    const Lines all = reported();
    const Lines lines(all.begin() + static_cast<long>(before), all.end());
    // Made up of 8 heading lines, 56 frequencies and 5 closing lines for the 114 points.
    ASSERT_EQ(lines.size(), 8u + 56u + 5u);
    EXPECT_EQ(lines[6], "# Of Data Points\t114");
    // The frequency is 2 * pi / T, so a period of 57 gives 0.1102313.
    EXPECT_EQ(lines[8], "w(1):\t0.1102313\tT:\t57\tf(w1):\t1062831.8090000");
    // The first 21 characters run up to the tab after the period, so the figure that follows is
    // not compared.
    EXPECT_EQ(lines[65].substr(0, 21), "dominant period1:\t10\t");
    EXPECT_FALSE(d->isVisible());
    GraphWindow* graph = activeGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "Spectral Density Function Graph 2");
    EXPECT_EQ(graph->model().pointCount(), 57);
    const auto order = stacking();
    EXPECT_EQ(order[order.size() - 2], &resultsSheet());
    EXPECT_TRUE(boxes.shown.empty());
}
