/*
 * Drives the graph windows as a user would, by clicking toolbar buttons, menu items and the chart
 * itself, then reads the effect from the window's ChartModel, the window lists, the panels or the
 * recorded message boxes. An opener registers its window and makes it the active one, and toolbar
 * clicks act on the active window, so the order of opening and showing decides which chart
 * changes. Dialog answers have to be set up before the click that opens the dialog. Printer,
 * clipboard and copies question are shared beyond one window, so the tests that use them set them
 * first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/shared_printer.h"
#include "common/message_boxes.h"
#include "graphs/chart_model.h"
#include "graphs/graph_kinds.h"
#include "graphs/gui/chart_widget.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_toolbars.h"
#include "graphs/gui/graph_window.h"
#include "graphs/gui/inspection_popup.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"

#include "../../app/gui/frame_helpers.h"

namespace {

using Names = std::vector<std::string>;

// Point values cycle through -0.4, -0.2, 0, 0.2, 0.4, and each further series lies 0.1 higher:
// point 7 of series 1 gets 2 * 0.2 - 0.4 + 0.1 = 0.1. Everything is written between dataOpen,
// which is given the size, and dataClose.
void fill(ChartModel& chart, int series, int points)
{
    chart.dataOpen(series, points);
    for (int s = 0; s < series; ++s) {
        // setPointValue takes no series argument, so the series must be selected before its points
        // are written.
        chart.setThisSerie(s);
        for (int p = 0; p < points; ++p)
            chart.setPointValue(p, (p % 5) * 0.2L - 0.4L + s * 0.1L);
    }
    // Labels belong to points and not to series, so a single pass serves all series.
    for (int p = 0; p < points; ++p)
        chart.setPointLabel(p, std::to_string(p));
    chart.dataClose();
}

// EXPECT_NE is used because the fatal ASSERT macros need a function that returns void; a missing
// name is therefore logged before the caller gets the null pointer.
QToolButton* button(const char* name)
{
    QToolButton* b = mainFrame().speedButton(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
}

using Graphs = ShownFrame;

}  // namespace

// The windows stay open from row to row, so the expected numbers depend on the order of the table.
// The checks after the loop cover what only some kinds set.
TEST_F(Graphs, EveryOpenerNumbersRegistersAndActivatesItsWindow)
{
    struct Case {
        GraphKind kind;
        const char* caption;
        const char* heading;
        const char* panel;
    };
    // Kinds that share a window list share its numbering: spectral density follows autocorrelation
    // and becomes 2, and trend in amplitude follows amplitude estimation in the same way. Moving a
    // row changes the expected captions. The spectral heading ends in a space, which is part of
    // the comparison.
    const Case cases[] = {
        {GraphKind::Regression, "Regression Graph 1", "", "RGTools"},
        {GraphKind::AutoCorrelation, "AutoCorrelation Graph 1", "AutoCorrelation Graph", "ACTools"},
        {GraphKind::SpectralDensity, "Spectral Density Function Graph 2", "Spectral Density Function Graph ",
         "ACTools"},
        {GraphKind::CrossCorrelation, "CrossCorrelation Graph 1", "CrossCorrelation Graph", "CCTools"},
        {GraphKind::PartialAutoCorrelation, "Partial AutoCorrelation Graph 1", "Partial AutoCorrelation Graph",
         "PACTools"},
        {GraphKind::AutoCorrelationTest, "AutoCorrelation Test Graph 1", "AutoCorrelation Test Graph",
         "ACTestTools"},
        {GraphKind::PartialAutoCorrelationTest, "Partial AutoCorrelation Test Graph 1",
         "Partial AutoCorrelation Test Graph", "PACTestTools"},
        {GraphKind::PlotGraph, "Graph 1", "", "GRTools"},
        {GraphKind::Amplitude, "Amplitude Estimation Graph 1", "", "AmTools"},
        {GraphKind::TrendInAmplitude, "Amplitude Estimation Graph 2", "", "AmTools"},
    };
    for (const Case& c : cases) {
        GraphWindow* window = openGraphWindow(c.kind, "Sales");
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(frame.activeChild(), window);
        WindowList& list = graphWindowList(c.kind);
        ASSERT_NE(list.current(), nullptr);
        EXPECT_EQ(list.current()->window, window);
        // The tag carries the number shown in the caption, for example 2 for the spectral density
        // window, and equals the count its list has reached.
        EXPECT_EQ(window->tag(), list.count());
        EXPECT_EQ(window->model().titleText(ChartTitle::Top), c.heading) << c.caption;
        EXPECT_FALSE(frame.panel(c.panel)->isHidden()) << c.caption;
        EXPECT_EQ(window->chart()->geometry(), window->rect());
    }
    // The name "Sales" was passed to every opener; here it has to arrive as the left title.
    ChartModel& regression = graphChart(*static_cast<GraphWindow*>(windowLists().regressionGraph.head()->window));
    EXPECT_EQ(regression.titleText(ChartTitle::Left), "Sales");
    EXPECT_EQ(regression.pType(), chartPTypeValues);
    ChartModel& ac = graphChart(*static_cast<GraphWindow*>(windowLists().acGraph.head()->window));
    // Bounds 0 and 1 are the two ends of the axis, fixed at -1 and 1, the range in which a
    // correlation coefficient lies.
    EXPECT_EQ(ac.axisBound(0), -1.0f);
    EXPECT_EQ(ac.axisBound(1), 1.0f);
    EXPECT_EQ(ac.chartType(), ChartKindCode::Line);
    EXPECT_EQ(ac.pType(), chartPTypeCorrelation);
    ChartModel& plot = graphChart(*static_cast<GraphWindow*>(windowLists().grGraph.head()->window));
    EXPECT_TRUE(plot.paletteBar());
    EXPECT_NE(plot.popupMenuHandle(), 0);
}

// Numbers come from a counter and not from the number of open windows, so a caption is not handed
// out twice even after windows were closed.
TEST_F(Graphs, CountersNeverGoBackAndClosingUnlinks)
{
    GraphWindow* first = createACGraph();
    createSpectralGraph();
    first->subWindow()->close();
    // Lets events that the close may have posted be handled before the list is examined.
    QApplication::processEvents();
    EXPECT_EQ(windowLists().acGraph.windows().size(), 1u);
    // One window is left in the list, the spectral one with number 2. Counting open windows would
    // give 2 again; the counter goes on to 3.
    GraphWindow* third = createACGraph();
    EXPECT_EQ(third->windowTitle(), "AutoCorrelation Graph 3");

    GraphWindow* only = createGRGraph();
    only->subWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(windowLists().grGraph.empty());
    // An emptied list keeps its counter too: the closed window was 1, so the next is 2.
    EXPECT_EQ(createGRGraph()->windowTitle(), "Graph 2");
}

// Both windows carry tag 1, so a button cannot find its target by the number alone; the kind must
// match as well.
TEST_F(Graphs, ToolbarCommandsActOnlyOnTheActiveWindowOfTheirKind)
{
    newWorksheet();
    GraphWindow* regression = createRegressionGraph("x");
    GraphWindow* cross = createCCGraph();
    EXPECT_EQ(regression->tag(), 1);
    EXPECT_EQ(cross->tag(), 1);
    // Cross-correlation graph 1 is active: the regression panel's Zoom In finds nothing.
    button("SpeedButton22")->click();
    EXPECT_EQ(regression->model().zoomLevel(), 0);
    EXPECT_EQ(cross->model().zoomLevel(), 0);
    button("SpeedButton44")->click();
    EXPECT_EQ(cross->model().zoomLevel(), 1);
    // Makes the regression graph active again, so the same button that did nothing above now finds
    // its window.
    showGraphWindow(*regression);
    button("SpeedButton22")->click();
    button("SpeedButton24")->click();
    EXPECT_EQ(regression->model().zoomLevel(), 1);
    EXPECT_EQ(regression->model().lineWidth(), 2);
    // Still 1 from its own Zoom In: the clicks on the regression panel passed this chart by.
    EXPECT_EQ(cross->model().zoomLevel(), 1);
}

TEST_F(Graphs, DecimalGridAndCondenseButtonsFollowTheirRules)
{
    GraphWindow* first = createACGraph();
    // The value stops at 8. The options test below shows the same limit from closer by, stepping
    // twice from 7 and also ending at 8.
    for (int i = 0; i < 7; ++i)
        button("SpeedButton31")->click();
    EXPECT_EQ(first->model().decimals(), 8);
    // Starts at the top value, so that one click shows the wrap from 255 to 0.
    first->model().setGrid(255);
    button("SpeedButton30")->click();
    EXPECT_EQ(first->model().grid(), 0);

    QToolButton* condenseButton = button("SpeedButton146");
    condenseButton->click();
    EXPECT_EQ(first->model().fixedGap(), 1);
    EXPECT_EQ(condenseButton->toolTip(), "Enlarge");
    // The hint belongs to the panel: a second chart at 0 is condensed too.
    GraphWindow* second = createACGraph();
    condenseButton->click();
    EXPECT_EQ(second->model().fixedGap(), 1);
    EXPECT_EQ(condenseButton->toolTip(), "Enlarge");
    // The chart now has gap 1, so the same button takes it back to 0 and the hint changes with it.
    condenseButton->click();
    EXPECT_EQ(second->model().fixedGap(), 0);
    EXPECT_EQ(condenseButton->toolTip(), "Condense");
}

TEST_F(Graphs, PlotGraphButtonsSetTypeAndViewAndRotateOnlyIn3D)
{
    GraphWindow* plot = createGRGraph();
    // Line comes last, so its check follows Spline and the button has to change the type to pass.
    const std::pair<const char*, ChartKindCode> types[] = {
        {"SpeedButton84", ChartKindCode::Bar}, {"SpeedButton85", ChartKindCode::Area},
        {"SpeedButton86", ChartKindCode::Spline}, {"SpeedButton83", ChartKindCode::Line}};
    for (const auto& [name, type] : types) {
        button(name)->click();
        EXPECT_EQ(plot->model().chartType(), type) << name;
    }
    button("SpeedButton88")->click();  // no 3-D: no dialog
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    button("SpeedButton87")->click();
    EXPECT_TRUE(plot->model().chart3D());
    // The answer is registered before the click, because the angle is read directly after the
    // click and the dialog must be finished by then.
    answerDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Rotate");
        dialog.findChild<QSpinBox*>("ElevationBox")->setValue(60);
        dialog.accept();
    });
    button("SpeedButton88")->click();
    EXPECT_EQ(plot->model().angleX(), 60);
}

TEST_F(Graphs, FontsPopupDropsBelowItsButtonAndOpensTheTitleDialog)
{
    GraphWindow* window = createPACGraph();
    QToolButton* fonts = button("SpeedButton137");
    fonts->click();
    QMenu* popup = fontsPopup(GraphKind::PartialAutoCorrelation);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "PopupMenu5");
    EXPECT_TRUE(popup->isVisible());
    // The expected place is 10 pixels right of the button's left edge and level with its bottom,
    // converted to global coordinates because a popup menu is positioned on the screen.
    EXPECT_EQ(popup->pos(), fonts->mapToGlobal(QPoint(10, fonts->height())));
    QStringList names;
    for (QAction* item : popup->actions())
        names << item->objectName();
    EXPECT_EQ(names, QStringList({"MenuItem22", "MenuItem23", "MenuItem24", "MenuItem25", "MenuItem26",
                                  "MenuItem27", "MenuItem28"}));
    // Closed here so that the next click opens the popup anew and has to compute its position
    // again.
    popup->hide();
    // The popup follows the frame when it moves.
    const QPoint before = popup->pos();
    // The normal state comes first, since a maximized window need not take the position given by
    // setGeometry.
    frame.setWindowState(Qt::WindowNoState);
    frame.setGeometry(60, 50, 900, 600);
    QApplication::processEvents();
    fonts->click();
    EXPECT_EQ(popup->pos(), fonts->mapToGlobal(QPoint(10, fonts->height())));
    // Guards the comparison above: had the frame stayed where it was, a remembered position would
    // pass as well.
    EXPECT_NE(popup->pos(), before);
    popup->hide();
    answerDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("TextEdit")->setText("Lag");
        dialog.accept();
    });
    popup->actions()[3]->trigger();  // "&Bottom Title"
    EXPECT_EQ(window->model().titleText(ChartTitle::Bottom), "Lag");
}

// The dialog edits its own field; accepting it must carry the text into the model of the active
// window.
TEST_F(Graphs, TitlesButtonWritesTheDialogBack)
{
    GraphWindow* window = createACTestGraph();
    answerDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("TopTitleEdit")->setText("Checked");
        dialog.accept();
    });
    button("SpeedButton132")->click();
    EXPECT_EQ(window->model().titleText(ChartTitle::Top), "Checked");
    EXPECT_EQ(button("SpeedButton132")->y(), 4);
}

// The window is sized twice, the second time smaller, so the chart has to shrink with it and not
// just grow.
TEST_F(Graphs, ResizingKeepsTheChartFillingTheClientArea)
{
    GraphWindow* window = createAmpGraph("y");
    window->subWindow()->resize(612, 377);
    QApplication::processEvents();
    EXPECT_EQ(window->chart()->geometry(), window->rect());
    window->subWindow()->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(window->chart()->geometry(), window->rect());
}

// Printing goes to a PDF file, so the file itself is the evidence and no device is needed. The
// three prints differ in how they start: a panel button, a cancelled menu command and a confirmed
// one.
TEST_F(Graphs, PrintGraphWritesThePdfAndTheRegressionPanelTurnsLandscape)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("chart.pdf");
    QPrinter& printer = sharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // Portrait is set beforehand, so the Landscape found after the click can only come from
    // printing through the regression panel.
    printer.setPageOrientation(QPageLayout::Portrait);
    GraphWindow* window = createRegressionGraph("x");
    fill(window->model(), 2, 20);
    button("SpeedButton17")->click();
    // An empty box list means that no message was reported; the size check rules out a file that
    // was merely created.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_GT(QFile(file).size(), 1000);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    // File, Print of a Plot Graph window asks for copies; cancelled, nothing prints.
    QFile::remove(file);
    GraphWindow* plot = createGRGraph();
    fill(plot->model(), 1, 5);
    // The question is replaced by a function that answers at once, since a real dialog would wait
    // for input. An answer of 0 counts as cancelled.
    GraphWindow::setCopiesQuestion([](QWidget*) { return 0; });
    plot->menuItem("Print1")->trigger();
    EXPECT_FALSE(QFile::exists(file));
    GraphWindow::setCopiesQuestion([](QWidget*) { return 2; });
    plot->menuItem("Print1")->trigger();
    EXPECT_TRUE(QFile::exists(file));
    // The question is static and the printer shared, so both would carry over into later tests.
    // The file name has to go as well, because its directory is removed when dir is destroyed.
    GraphWindow::setCopiesQuestion(nullptr);
    printer.setOutputFileName(QString());
    printer.setPageOrientation(QPageLayout::Portrait);
}

TEST_F(Graphs, PrintingWithoutAPrinterSaysSo)
{
    // The message depends on the machine, so the test is skipped where a printer exists.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    // With a file name set, output would go to the file and no printer would be missed.
    sharedPrinter().setOutputFileName(QString());
    createCCGraph();
    button("SpeedButton39")->click();
    // ASSERT stops the test before boxes.shown[0] is read from an empty list.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::Error);
    EXPECT_EQ(boxes.shown[0].text, "There is no printer installed.");
}

TEST_F(Graphs, CopyAsBitmapPutsTheChartOnTheClipboard)
{
    GraphWindow* window = createPACTestGraph();
    fill(window->model(), 3, 10);
    // Emptied first, so that the image found afterwards must come from the click.
    QApplication::clipboard()->clear();
    button("SpeedButton106")->click();
    QImage image = QApplication::clipboard()->image();
    EXPECT_EQ(image.size(), window->chart()->size());
    // Edit, Copy does the same; in a Plot Graph window it does nothing.
    GraphWindow* plot = createGRGraph();
    EXPECT_TRUE(plot->menuItem("Copy1")->isEnabled());
}

// Runs the chart's hit test backwards: the geometry turns a known series and point into a pixel, a
// context menu event is sent there, and the signal must name the same series and point. Flat and
// 3-D views are tried, unzoomed as well as zoomed and scrolled.
TEST_F(Graphs, RightClickDeliversTheSeriesAndPointUnderIt)
{
    struct Case {
        bool view3D;
        int zoom;
        int scroll;
        int series;
        int point;
    };
    const Case cases[] = {{false, 0, 0, 1, 3}, {true, 0, 0, 0, 7}, {false, 3, 120, 1, 5}, {true, 2, 300, 1, 12}};
    for (const Case& c : cases) {
        GraphWindow* window = createGRGraph();
        window->subWindow()->resize(500, 360);
        ChartModel& chart = window->model();
        chart.dataOpen(2, 30);
        for (int s = 0; s < 2; ++s) {
            chart.setThisSerie(s);
            // Series 0 rises and series 1 falls, so they meet only at point 15 (15 and 30 - 15).
            // The points in the table keep clear of it: at point 12 the values are 12 and 18.
            for (int p = 0; p < 30; ++p)
                chart.setPointValue(p, s == 0 ? p : 30 - p);
        }
        chart.dataClose();
        chart.setChart3D(c.view3D);
        chart.setZoomLevel(c.zoom);
        QApplication::processEvents();
        ChartWidget* widget = window->chart();
        if (c.scroll)
            widget->scrollBar()->setValue(c.scroll);
        // Read after zooming and scrolling, because both move the points on the widget.
        ChartGeometry g = widget->currentGeometry();
        QPoint at(qRound(g.x(c.point, c.series)), qRound(g.y(chart.value(c.series, c.point), c.series)));
        // A point scrolled out of the plot area could not be clicked; the test stops here instead
        // of reporting a wrong hit.
        ASSERT_GT(at.x(), g.front.left) << "the point shows";
        ASSERT_LT(at.x(), g.area.right);
        QSignalSpy chosen(widget, &ChartWidget::menuChosen);
        // The menu is still open while sendEvent runs, so the key press has to come from a timer
        // started beforehand. The first action is highlighted and chosen with Return, as from the
        // keyboard.
        QTimer::singleShot(50, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->setActiveAction(menu->actions()[0]);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        ASSERT_EQ(chosen.size(), 1);
        // The signal carries the command identifier, the series and the point, in this order.
        EXPECT_EQ(chosen[0][1].toInt(), c.series);
        EXPECT_EQ(chosen[0][2].toInt(), c.point);
        EXPECT_EQ(chosen[0][0].toInt(), window->inspection()->actions()[0]->data().toInt());
    }
    // The inspection echoed each Marker 1 choice to the Results Sheet.
    EXPECT_FALSE(resultsSheet().lines().lines().empty());
}

TEST_F(Graphs, MenusDifferPerKind)
{
    GraphWindow* ac = createACGraph();
    EXPECT_FALSE(ac->menuItem("Save1")->isEnabled());
    EXPECT_FALSE(ac->menuItem("Cut1")->isEnabled());
    EXPECT_TRUE(ac->menuItem("Print1")->isEnabled());
    EXPECT_TRUE(ac->menuItem("Close1")->isEnabled());
    EXPECT_EQ(ac->menuItem("GraphicalInspection1")->text(), "&Graphical Inspection");
    EXPECT_EQ(createRegressionGraph("x")->menuItem("AmplitudeEstimation1")->text(), "Amplitude Estimation");
    // Here the item is absent, not disabled: menuItem gives a null pointer for it.
    EXPECT_EQ(createACTestGraph()->menuItem("AmplitudeEstimation1"), nullptr);
    EXPECT_EQ(createACTestGraph()->menuItem("EstimationofTrendinAmplitude1"), nullptr);
}

// Each expected list has a single name, so the panel of the window that was left must be hidden as
// well as the new one shown.
TEST_F(Graphs, PanelRowsSwitchWithTheActiveGraphWindow)
{
    GraphWindow* regression = createRegressionGraph("x");
    EXPECT_EQ(visiblePanels(frame), Names{"RGTools"});
    GraphWindow* cross = createCCGraph();
    EXPECT_EQ(visiblePanels(frame), Names{"CCTools"});
    GraphWindow* ac = createACGraph();
    EXPECT_EQ(visiblePanels(frame), Names{"ACTools"});
    createAmpGraph("y");
    // The autocorrelation window's deactivation hid ETools too.
    EXPECT_EQ(visiblePanels(frame), Names{"AmTools"});
    // Passing through the autocorrelation window makes the regression graph take over from a
    // window other than the last one opened.
    showGraphWindow(*ac);
    showGraphWindow(*regression);
    EXPECT_EQ(visiblePanels(frame), Names{"RGTools"});
    showGraphWindow(*cross);
    EXPECT_EQ(visiblePanels(frame), Names{"CCTools"});
}


TEST_F(Graphs, OptionsDialogWritesBackWhatTheToolbarThenReads)
{
    GraphWindow* window = createRegressionGraph("x");
    fill(window->model(), 2, 40);
    answerDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Chart Options");
        dialog.findChild<QSpinBox*>("DecimalsBox")->setValue(7);
        dialog.findChild<QSpinBox*>("LineWidthBox")->setValue(3);
        dialog.accept();
    });
    button("SpeedButton102")->click();
    EXPECT_EQ(window->model().decimals(), 7);
    EXPECT_EQ(window->model().lineWidth(), 3);
    // The button continues from the value the dialog wrote: 7 becomes 8, and the second click
    // stays at 8.
    button("SpeedButton20")->click();
    button("SpeedButton20")->click();
    EXPECT_EQ(window->model().decimals(), 8);
    // Cancel changes nothing.
    answerDialog([](QDialog& dialog) {
        dialog.findChild<QSpinBox*>("DecimalsBox")->setValue(1);
        dialog.reject();
    });
    button("SpeedButton102")->click();
    EXPECT_EQ(window->model().decimals(), 8);
}

// The bar's visibility follows the zoom level: hidden at 0, shown at 1, hidden again on the way
// back.
TEST_F(Graphs, ZoomInShowsTheScrollBarAndZoomOutHidesIt)
{
    GraphWindow* window = createCCGraph();
    fill(window->model(), 1, 61);
    QApplication::processEvents();
    EXPECT_FALSE(window->chart()->scrollBar()->isVisible());
    button("SpeedButton44")->click();
    EXPECT_TRUE(window->chart()->scrollBar()->isVisible());
    // A maximum above 0 means there is something to scroll to, so the bar is of use and not just
    // visible.
    EXPECT_GT(window->chart()->scrollBar()->maximum(), 0);
    button("SpeedButton45")->click();
    EXPECT_FALSE(window->chart()->scrollBar()->isVisible());
    EXPECT_EQ(window->model().zoomLevel(), 0);
}
