/*
 * Takes the Plot Graph dialog from the worksheet's menu to a finished graph window, then inspects
 * that graph through its popup. The fixture supplies the steps: openDialog triggers the menu item,
 * plot fills in the dialog and presses OK, choose right-clicks a point and picks an item. Results
 * are read as the lines added to the Results Sheet since an earlier count. Markers live as long as
 * their window stays the active child, which is why several tests switch windows or move the focus
 * between two choices.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "graphs/chart_layout.h"
#include "graphs/chart_model.h"
#include "graphs/gui/chart_widget.h"
#include "graphs/gui/graph_window.h"
#include "graphs/gui/inspection_popup.h"
#include "graphs/gui/plot_graph_dialog.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"
#include "../../app/gui/frame_helpers.h"
#include "../../worksheet/fill_column.h"

namespace {
using Lines = std::vector<std::string>;

// Column 2 holds 1, 3, 2, 4, 5 under the name "x"; the expected maxima, inflection and distances
// below are worked out from these values. A test that needs more fills column 3, which becomes row
// 1 of the dialog's list.
struct PlotGraphWindows : FrameWithSheet {
    void SetUp() override
    {
        FrameWithSheet::SetUp();
        QApplication::setActiveWindow(&frame);
        setColumn(2, "x", {"1", "3", "2", "4", "5"});
        QApplication::processEvents();
    }
    void setColumn(std::size_t column, const char* name, const std::vector<std::string>& values)
    {
        fillColumn(sheet->grid(), column, name, values);
        sheet->gridChanged();
    }
    // Graph, Plot Graph in the worksheet's menu: the newest dialog.
    PlotGraphDialog* openDialog(MdiChild* from = nullptr)
    {
        (from ? from : sheet)->menuItem("PlotGraph1")->trigger();
        // The last dialog found is taken as the newest; without one the result is null, which the
        // caller can assert on.
        const auto dialogs = frame.findChildren<PlotGraphDialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.back();
    }
    // Chooses the variables by the real list and buttons, then OK.
    GraphWindow* plot(PlotGraphDialog* dialog, std::initializer_list<int> availableRows, const char* toRow)
    {
        auto* available = dialog->findChild<QListWidget*>("ListBox1");
        for (int row : availableRows)
            available->item(row)->setSelected(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        auto* to = dialog->findChild<QLineEdit*>("Edit2");
        to->setText(toRow);
        // Counted before OK, so that a refused input is told apart from success: without a new
        // window the result is null and not an older graph.
        const auto before = frame.findChildren<GraphWindow*>().size();
        QTest::mouseClick(dialog->findChild<QPushButton*>("Button3"), Qt::LeftButton);
        QApplication::processEvents();
        const auto windows = frame.findChildren<GraphWindow*>();
        return windows.size() > before ? windows.back() : nullptr;
    }
    // A right click on the point, choosing the popup item by its name.
    void choose(GraphWindow* window, const char* item, int series, int point)
    {
        ChartWidget* chart = window->chart();
        const ChartGeometry g = chart->currentGeometry();
        // Computes the pixel from the model's value, so the click lands on the drawn point
        // whatever the size of the window.
        const QPoint at(qRound(g.x(point, series)), qRound(g.y(window->model().value(series, point), series)));
        // The item is chosen as a user does: highlighted, then Enter.
        QTimer::singleShot(0, [item] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (QAction* action = menu->findChild<QAction*>(item)) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                }
                // Closes the popup even if no item has the given name; otherwise it would stay
                // open and hold up the test. One test passes "none" for just this.
                menu->close();
            }
        });
        // A real right click: it also makes the window the active child.
        QTest::mouseClick(chart->window()->windowHandle(), Qt::RightButton, {}, chart->mapTo(chart->window(), at));
        QApplication::processEvents();
    }
    // The argument must be a count taken earlier with resultsCount, so that it does not lie beyond
    // the end.
    Lines resultsSince(std::size_t first) const
    {
        const auto& all = resultsSheet().lines().lines();
        return Lines(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    }
    std::size_t resultsCount() const { return resultsSheet().lines().lines().size(); }
    bool enabled(GraphWindow* window, const char* item) const
    {
        return window->inspection()->findChild<QAction*>(item)->isEnabled();
    }
};

}  // namespace

TEST_F(PlotGraphWindows, PlotsTheChosenRowsIntoANewGraphWindow)
{
    const std::size_t resultLines = resultsCount();
    PlotGraphDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Plot Graph");
    EXPECT_FALSE(dialog->findChild<QLineEdit*>("Edit3")->isVisible());
    EXPECT_FALSE(dialog->findChild<QLineEdit*>("Edit4")->isVisible());
    // OK stays disabled until a variable has been chosen.
    EXPECT_FALSE(dialog->findChild<QPushButton*>("Button3")->isEnabled());

    GraphWindow* window = plot(dialog, {0}, "5");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Graph 1");
    EXPECT_EQ(frame.activeChild(), window);
    EXPECT_FALSE(dialog->isVisible());
    const ChartModel& chart = window->model();
    ASSERT_EQ(chart.pointCount(), 5);
    EXPECT_EQ(chart.seriesValues(0), (std::vector<float>{1, 3, 2, 4, 5}));
    // The label is the row number with two decimals: index 4 is row 5.
    EXPECT_EQ(chart.pointLabel(4), "5.00");
    EXPECT_EQ(chart.axisBound(1), std::optional<float>(5.0f));
    // The lower end is left unset, unlike the upper one.
    EXPECT_FALSE(chart.axisBound(0));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(resultsCount(), resultLines);  // plotting reports nothing
}

TEST_F(PlotGraphWindows, FieldErrorsAndFailedConversionsMakeNoWindow)
{
    setColumn(3, "y", {"1", "2", "", "oops"});
    PlotGraphDialog* dialog = openDialog();
    auto* available = dialog->findChild<QListWidget*>("ListBox1");
    available->item(1)->setSelected(true);
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    dialog->findChild<QLineEdit*>("Edit1")->setText("abc");
    dialog->findChild<QLineEdit*>("Edit2")->setText("xyz");
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    // Both fields are wrong but a single box appears: checking stops at From Row, and the dialog
    // stays open for another try.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "From Row \" abc \" Is Not A Valid Integer Value");
    EXPECT_TRUE(dialog->isVisible());

    dialog->findChild<QLineEdit*>("Edit1")->setText("1");
    dialog->findChild<QLineEdit*>("Edit2")->setText("4");
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, RecordingMessageBoxes::Shown::PlatformError);
    // Row 3 is blank and raises no message; the conversion fails at row 4.
    EXPECT_EQ(boxes.shown[1].text, "'oops' is not a valid floating point value");
    EXPECT_TRUE(frame.findChildren<GraphWindow*>().isEmpty());
    // The failed attempt must not use up a graph number either.
    EXPECT_EQ(windowLists().grGraph.count(), 0);
}

TEST_F(PlotGraphWindows, SpinButtonsStepFromRowAndToRow)
{
    PlotGraphDialog* dialog = openDialog();
    auto* from = dialog->findChild<QLineEdit*>("Edit1");
    auto* to = dialog->findChild<QLineEdit*>("Edit2");
    QTest::mouseClick(dialog->findChild<QToolButton*>("SpinButton1Down"), Qt::LeftButton);
    // From Row starts at 1, so the step down has no effect.
    EXPECT_EQ(from->text(), "1");
    QTest::mouseClick(dialog->findChild<QToolButton*>("SpinButton2Up"), Qt::LeftButton);
    EXPECT_EQ(to->text(), "101");
    to->setText("x");
    QTest::mouseClick(dialog->findChild<QToolButton*>("SpinButton2Down"), Qt::LeftButton);
    // Text that is not a number is reported and left as typed.
    EXPECT_EQ(to->text(), "x");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "To Row \" x \" Is Not A Valid Integer Value");
}

TEST_F(PlotGraphWindows, LosingTheActivationHidesETools)
{
    PlotGraphDialog* dialog = openDialog();
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    QApplication::processEvents();
    // Makes sure the dialog was visible, or its being hidden later would prove nothing.
    ASSERT_TRUE(dialog->isVisible());
    mainFrame().panel("ETools")->show();
    QApplication::setActiveWindow(&frame);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(mainFrame().panel("ETools")->isVisible());
}

TEST_F(PlotGraphWindows, InspectionThroughThePopup)
{
    GraphWindow* window = plot(openDialog(), {0}, "5");
    ASSERT_NE(window, nullptr);
    InspectionPopup* popup = window->inspection();
    const int base = popup->commandId(InspectionItem::Marker1);

    std::size_t first = resultsCount();
    choose(window, "Marker11", 0, 0);
    // A marker command writes four lines: its identifier, a blank, the marker's place and a blank.
    EXPECT_EQ(resultsSince(first), (Lines{std::to_string(base), "", "Marker 1 Set To: Series: 0\tTime: 1.00", ""}));
    EXPECT_TRUE(enabled(window, "Marker21"));
    EXPECT_FALSE(enabled(window, "Maxima1"));

    choose(window, "Marker21", 0, 3);
    EXPECT_TRUE(enabled(window, "Distance1"));
    EXPECT_TRUE(enabled(window, "InflectionPoints1"));
    first = resultsCount();
    choose(window, "Maxima1", 0, 1);
    Lines maxima = resultsSince(first);
    ASSERT_EQ(maxima.size(), 9u);
    EXPECT_EQ(maxima[0], std::to_string(base + 5));
    // Between times 1 and 4 the values are 1, 3, 2, 4. The 3 at time 2 exceeds both neighbours and
    // is the local maximum; 4 at the end is the global one. The 5 at time 5 lies outside the
    // markers.
    EXPECT_EQ(Lines(maxima.begin() + 6, maxima.end()),
              (Lines{"Local Maximum: 3 at time 2.00", "", "Global Maximum: 4 at time 4.00"}));
    EXPECT_EQ(frame.activeChild(), window);  // the Results Sheet stays behind

    first = resultsCount();
    choose(window, "InflectionPoints1", 0, 1);
    Lines inflection = resultsSince(first);
    ASSERT_EQ(inflection.size(), 8u);
    // The steps between the values are +2, -1, +2, so the curve bends by -3 at time 2 and by +3 at
    // time 3; the sign changes between them.
    EXPECT_EQ(inflection[6], "Inflection Point:  between 2.00 and 3.00");

    choose(window, "Marker11", 0, 2);
    choose(window, "Marker21", 0, 0);
    first = resultsCount();
    choose(window, "Distance1", 0, 4);
    Lines distance = resultsSince(first);
    ASSERT_EQ(distance.size(), 8u);
    // Marker 1 is now at time 3 with value 2 and Marker 2 at time 1 with value 1, so both
    // differences are negative. The point clicked for Distance itself, 4, does not count.
    EXPECT_EQ(distance[6], "Distance: t2-t1: -2\t y2-y1: -1");

    // Another window and back: only Marker 1 again.
    frame.activateChild(sheet);
    frame.activateChild(window);
    for (const char* item : {"Marker21", "Distance1", "Maxima1", "Minima1", "InflectionPoints1"})
        EXPECT_FALSE(enabled(window, item)) << item;
    EXPECT_TRUE(enabled(window, "Marker11"));
}

// A right click on a chart of a window that is not the active child makes
// it active first, so its inspection starts afresh with its own identifiers;
// also while another top-level window (here none) has the activation.
TEST_F(PlotGraphWindows, ARightClickOnAnotherGraphWindowStartsItsOwnInspection)
{
    GraphWindow* first = plot(openDialog(), {0}, "5");
    GraphWindow* second = plot(openDialog(), {0}, "5");
    ASSERT_TRUE(first && second);
    choose(second, "Marker11", 0, 1);
    ASSERT_EQ(frame.activeChild(), second);
    // Places the windows side by side, so that the second does not cover the point to be clicked
    // in the first.
    first->subWindow()->move(0, 0);
    second->subWindow()->move(first->subWindow()->width() + 10, 0);
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();

    const std::size_t start = resultsCount();
    choose(first, "Marker11", 0, 2);
    EXPECT_EQ(frame.activeChild(), first);
    EXPECT_EQ(resultsSince(start),
              (Lines{std::to_string(first->inspection()->commandId(InspectionItem::Marker1)), "",
                     "Marker 1 Set To: Series: 0\tTime: 3.00", ""}));
    EXPECT_TRUE(enabled(first, "Marker21"));
    // The second window had its Marker 1 set; losing its place as active child cleared that.
    EXPECT_FALSE(enabled(second, "Marker21"));
}

TEST_F(PlotGraphWindows, DistanceReportsTheSinglesTheChartHolds)
{
    setColumn(3, "small", {"0.1", "0.3"});
    GraphWindow* window = plot(openDialog(), {1}, "2");
    ASSERT_NE(window, nullptr);
    choose(window, "Marker11", 0, 0);
    choose(window, "Marker21", 0, 1);
    const std::size_t first = resultsCount();
    choose(window, "Distance1", 0, 0);
    const Lines distance = resultsSince(first);
    ASSERT_EQ(distance.size(), 8u);
    // As singles, 0.3 is about 0.300000011920929 and 0.1 about 0.100000001490116; their difference
    // gives these digits. Subtracting the typed decimals would give 0.2.
    EXPECT_EQ(distance[6], "Distance: t2-t1: 1\t y2-y1: 0.200000010430813");
}

TEST_F(PlotGraphWindows, PopupsDialogsAndFocusLeavingKeepTheInspection)
{
    GraphWindow* window = plot(openDialog(), {0}, "5");
    choose(window, "Marker11", 0, 0);
    // None of these changes the active child.
    choose(window, "none", 0, 1);
    PlotGraphDialog* dialog = openDialog(window);
    QApplication::processEvents();
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button4"), Qt::LeftButton);
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    QApplication::setActiveWindow(&frame);
    QApplication::processEvents();
    // A real message box over the frame takes the activation for a while.
    QMessageBox box(QMessageBox::Critical, "Quorvel", "Error", QMessageBox::Ok, &frame);
    box.open();
    QApplication::setActiveWindow(&box);
    QApplication::processEvents();
    box.accept();
    QApplication::setActiveWindow(&frame);
    QApplication::processEvents();
    EXPECT_EQ(frame.activeChild(), window);
    // Marker 2 is enabled only while Marker 1 is set, so this shows that the marker survived.
    EXPECT_TRUE(enabled(window, "Marker21"));
    // The inspection goes on where it was: Marker 2 and Distance work.
    choose(window, "Marker21", 0, 4);
    EXPECT_TRUE(enabled(window, "Distance1"));
    const std::size_t first = resultsCount();
    choose(window, "Distance1", 0, 0);
    const Lines distance = resultsSince(first);
    ASSERT_EQ(distance.size(), 8u);
    // From time 1 to time 5 and from value 1 to value 5, although Marker 1 was set before all the
    // interruptions.
    EXPECT_EQ(distance[6], "Distance: t2-t1: 4\t y2-y1: 4");
}
