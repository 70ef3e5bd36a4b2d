/*
 * Drives the whole main window through its public functions and checks what a person would see:
 * which tool panels show, whose menu is in the bar, where windows and buttons sit, and what is
 * asked on exit. Each test gets a new shown frame from the fixture, opens windows with
 * newWorksheet or createRegressionGraph, and compares the frame with the shared window lists.
 * Activation is the common thread: the active child decides the panels, the menu bar and the
 * worksheet lookup. Queued events are processed after a close or minimise, before the result is
 * read.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/gui/child_kinds.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/command_hub.h"
#include "common/message_boxes.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/grid_view.h"
#include "worksheet/gui/open_dialog.h"
#include "worksheet/gui/worksheet_window.h"

#include "frame_helpers.h"

namespace {
using Names = std::vector<std::string>;

using Frame = ShownFrame;
}  // namespace

TEST_F(Frame, StartsMaximisedWithTheResultsSheetAloneAndOnlyMBTools)
{
    EXPECT_EQ(frame.windowTitle(), "Quorvel");
    // The state is a set of flags and may hold others such as the active one, so only the
    // maximised bit is tested.
    EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
    ASSERT_EQ(frame.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(frame.activeChild(), &resultsSheet());
    EXPECT_EQ(resultsSheet().windowTitle(), "Results Sheet");
    EXPECT_EQ(visiblePanels(frame), Names{"MBTools"});
    EXPECT_EQ(windowLists().workSheet.count(), 0);
    EXPECT_EQ(windowLists().ampGraph.head(), nullptr);
}

TEST_F(Frame, PanelsStackInOrderWithTheirHeights)
{
    // Starts at -1 so that a panel at y 0 passes the first comparison. A 36 pixel panel at 0 then
    // leaves 35, and the next shown panel must start at 36 or lower; hidden panels take no part.
    int previousBottom = -1;
    frame.applyPanelRow({{"WSTools", true}, {"ETools", true}, {"RGTools", true}, {"AmTools", true}});
    QApplication::processEvents();
    for (std::string_view name : panelOrder()) {
        QFrame* panel = frame.panel(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->height(), name == "RGTools" ? 37 : 36) << name;
        if (panel->isVisible()) {
            EXPECT_GT(panel->y(), previousBottom) << name;
            previousBottom = panel->y() + panel->height() - 1;
        }
    }
    ASSERT_NE(frame.panel("Panel1"), nullptr);
    // At left 60 the button spans x 60 to 85 and y 5 to 30, so the point (70, 15) probed below
    // lies inside it. childAt must still return something else there, because Panel1 fills the
    // whole of PACTestTools.
    frame.addSpeedButton("PACTestTools", "SpeedButton66", 60, "Zoom In", glyphIcon(Glyph::ZoomIn), nullptr);
    frame.applyPanelRow({{"PACTestTools", true}});
    QApplication::processEvents();
    QWidget* pacTest = frame.panel("PACTestTools");
    EXPECT_EQ(frame.panel("Panel1")->geometry(), pacTest->rect());
    ASSERT_NE(pacTest->childAt(70, 15), nullptr);
    EXPECT_NE(pacTest->childAt(70, 15), frame.speedButton("SpeedButton66"));  // covered by Panel1
}

TEST_F(Frame, SpeedButtonsSitAtTheirPlacesWithHints)
{
    struct Case {
        const char* panel;
        const char* name;
        int left;
        const char* hint;
    };
    // Neighbours within a group step by 25 although a button is 26 wide, so they share one column
    // of pixels: the one at 10 ends at 35, where the next begins. Bigger steps, as from 60 to 95,
    // leave a gap between groups.
    const Case cases[] = {
        {"WSTools", "SpeedButton1", 10, "New WorkSheet"},    {"WSTools", "SpeedButton4", 35, "Open"},
        {"WSTools", "SpeedButton3", 60, "Save"},             {"WSTools", "SpeedButton7", 95, "Print WorkSheet"},
        {"WSTools", "SpeedButton2", 130, "Cut"},             {"WSTools", "SpeedButton6", 155, "Copy"},
        {"WSTools", "SpeedButton5", 180, "Paste"},           {"WSTools", "SpeedButton75", 215, "Add Rows"},
        {"WSTools", "SpeedButton76", 240, "Delete Rows"},    {"WSTools", "SpeedButton77", 265, "Add Column"},
        {"WSTools", "SpeedButton78", 290, "Delete Column"},  {"MBTools", "SpeedButton8", 10, "New WorkSheet"},
        {"MBTools", "SpeedButton10", 35, "Open"},            {"MBTools", "SpeedButton11", 95, "Print Message Box"},
        {"MBTools", "SpeedButton12", 130, "Cut"},            {"MBTools", "SpeedButton13", 155, "Copy"},
        {"MBTools", "SpeedButton14", 180, "Paste"},          {"MBTools", "SpeedButton15", 215, "Insert Date/Time"},
        {"RGTools", "SpeedButton9", 10, "New WorkSheet"},    {"RGTools", "SpeedButton16", 35, "Open"},
        {"ACTools", "SpeedButton26", 10, "New WorkSheet"},   {"ACTools", "SpeedButton27", 35, "Open"},
        {"CCTools", "SpeedButton37", 10, "New WorkSheet"},   {"CCTools", "SpeedButton38", 35, "Open"},
        {"PACTools", "SpeedButton35", 10, "New WorkSheet"},  {"PACTools", "SpeedButton36", 35, "Open"},
        {"ACTestTools", "SpeedButton53", 10, "New WorkSheet"}, {"ACTestTools", "SpeedButton54", 35, "Open"},
        {"PACTestTools", "SpeedButton64", 10, "New WorkSheet"}, {"PACTestTools", "SpeedButton65", 35, "Open"},
        {"Panel1", "SpeedButton103", 10, "New WorkSheet"},   {"Panel1", "SpeedButton104", 35, "Open"},
        {"GRTools", "SpeedButton79", 10, "New WorkSheet"},   {"GRTools", "SpeedButton80", 35, "Open"},
        {"AmTools", "SpeedButton115", 10, "New WorkSheet"},  {"AmTools", "SpeedButton116", 35, "Open"},
    };
    for (const Case& c : cases) {
        // Only direct children count, so a button placed on a panel nested in this one is not
        // accepted as its own.
        auto* button = frame.panel(c.panel)->findChild<QToolButton*>(c.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->geometry(), QRect(c.left, 5, 26, 26)) << c.name;
        EXPECT_EQ(button->toolTip(), c.hint);
        EXPECT_EQ(button->accessibleName(), c.hint);
        EXPECT_FALSE(button->icon().isNull());
    }
}

TEST_F(Frame, EveryPanelsNewAndOpenButtonsRunTheSameCommands)
{
    const std::pair<const char*, const char*> buttons[] = {
        {"SpeedButton1", "SpeedButton4"},    {"SpeedButton8", "SpeedButton10"},  {"SpeedButton9", "SpeedButton16"},
        {"SpeedButton26", "SpeedButton27"},  {"SpeedButton37", "SpeedButton38"}, {"SpeedButton35", "SpeedButton36"},
        {"SpeedButton53", "SpeedButton54"},  {"SpeedButton64", "SpeedButton65"}, {"SpeedButton103", "SpeedButton104"},
        {"SpeedButton79", "SpeedButton80"},  {"SpeedButton115", "SpeedButton116"},
    };
    // Counts the worksheets made so far. Each pass must add exactly one, so after the eleven pairs
    // the list holds eleven.
    std::int64_t made = 0;
    for (const auto& [newButton, openButton] : buttons) {
        frame.speedButton(newButton)->click();
        EXPECT_EQ(windowLists().workSheet.count(), ++made) << newButton;
        // Remembers the dialog from the pass before, so the click is seen to make a new one and
        // not to show the old one again.
        QDialog* before = OpenWorksheetDialog::latest();
        frame.speedButton(openButton)->click();
        QDialog* opened = OpenWorksheetDialog::latest();
        ASSERT_NE(opened, nullptr) << openButton;
        EXPECT_NE(opened, before) << openButton << " makes a new dialog";
        EXPECT_EQ(opened->windowTitle(), "Open WorkSheet");
        opened->hide();
    }
}

TEST_F(Frame, PrintAndBlockButtonsAreEnabled)
{
    for (const char* name : {"SpeedButton7", "SpeedButton2", "SpeedButton6", "SpeedButton5", "SpeedButton11",
                             "SpeedButton8", "SpeedButton12", "SpeedButton13", "SpeedButton14", "SpeedButton15"})
        EXPECT_TRUE(frame.speedButton(name)->isEnabled()) << name;
}

TEST_F(Frame, RegisteringAHandlerEnablesItsButtonAndMenuItemEverywhere)
{
    WorksheetWindow* sheet = newWorksheet();
    QAction* moments = sheet->menuItem("EstimationofTrendinAmplitude1");
    QAction* resultsMoments = resultsSheet().menuItem("EstimationofTrendinAmplitude1");
    // Every command has its handler now: take the program's away first.
    { QObject gone; commandHub().registerHandler("EstimationofTrendinAmplitude1Click", [] {}, &gone); }
    // Registering replaced the program's handler, and the end of the block destroyed the context
    // the replacement was tied to. The command now has no handler at all, which is what disables
    // its items.
    EXPECT_FALSE(moments->isEnabled());
    int runs = 0;
    {
        QObject context;
        commandHub().registerHandler("EstimationofTrendinAmplitude1Click", [&runs] { ++runs; }, &context);
        commandHub().registerHandler("Open1Click", [&runs] { runs += 10; }, &context);
        EXPECT_TRUE(moments->isEnabled());
        EXPECT_TRUE(resultsMoments->isEnabled());
        moments->trigger();
        QTest::mouseClick(frame.speedButton("SpeedButton10"), Qt::LeftButton);
        // The menu item adds 1 and the Open button adds 10, so 11 means each ran once; a second
        // run of either would give 12 or 21.
        EXPECT_EQ(runs, 11);
    }
    EXPECT_FALSE(moments->isEnabled());
    // The click above went to the Open button of MBTools, while this one belongs to WSTools: both
    // follow the one Open1Click command. Its earlier handler does not come back when the
    // replacement's context dies.
    EXPECT_FALSE(frame.speedButton("SpeedButton4")->isEnabled());
}

TEST_F(Frame, PanelsFollowTheActiveChildThroughSeveralWindows)
{
    WorksheetWindow* first = newWorksheet();
    EXPECT_EQ(visiblePanels(frame), Names{"WSTools"});
    EXPECT_EQ(frame.activeChild(), first);
    WorksheetWindow* second = newWorksheet();
    EXPECT_EQ(visiblePanels(frame), Names{"WSTools"});
    // Going back and forth between kinds shows that the row is replaced, not added to: just one
    // panel is visible after each switch.
    resultsSheet().bringToFront();
    EXPECT_EQ(visiblePanels(frame), Names{"MBTools"});
    frame.activateChild(first);
    EXPECT_EQ(visiblePanels(frame), Names{"WSTools"});
    EXPECT_EQ(activeWorksheet(), first);
    frame.activateChild(second);
    EXPECT_EQ(activeWorksheet(), second);
    // The list's current entry must follow the activation too, since it is separate from the
    // frame's own idea of the active child.
    EXPECT_EQ(windowLists().workSheet.current()->window, second);
}

TEST_F(Frame, MenuBarShowsTheActiveChildsMenu)
{
    auto titles = [&] {
        QStringList t;
        for (QAction* a : frame.menuBar()->actions())
            t << a->text();
        return t;
    };
    EXPECT_EQ(titles(), QStringList({"&File", "&Edit", "&Statistics", "&Graph", "&Windows", "&Help"}));
    // The two windows have the same titles in their menus, so the texts cannot tell whose menu is
    // shown. Comparing the action object itself can.
    EXPECT_EQ(frame.menuBar()->actions().first(), resultsSheet().menuItem("File1"));
    WorksheetWindow* sheet = newWorksheet();
    EXPECT_EQ(frame.menuBar()->actions().first(), sheet->menuItem("File1"));
}

TEST_F(Frame, RowsRunOnlyWhenTheCurrentSubWindowChanges)
{
    WorksheetWindow* sheet = newWorksheet();
    // Hide WSTools behind the frame's back: a row that runs again would show it.
    frame.applyPanelRow({{"WSTools", false}});
    QMenu popup;
    popup.addAction("x");
    // exec blocks in its own event loop, so the close has to be queued beforehand; without it the
    // test would hang here.
    QTimer::singleShot(0, &popup, [&popup] { popup.close(); });
    popup.exec(frame.mapToGlobal(QPoint(50, 50)));
    // A second top-level window takes the activation from the frame and gives it back, while the
    // current subwindow stays the same. That must not count as a change of child.
    QDialog modeless(&frame);
    modeless.show();
    modeless.activateWindow();
    QApplication::processEvents();
    modeless.close();
    frame.activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(frame.panel("WSTools")->isVisible());
    EXPECT_EQ(frame.activeChild(), sheet);
}

TEST_F(Frame, ClosingTheLastWorksheetShowsTheResultsSheetsPanel)
{
    // With the results sheet down to an icon, no open window is left once both worksheets are
    // closed, yet its panel must still appear.
    resultsSheet().subWindow()->showMinimized();
    WorksheetWindow* first = newWorksheet();
    WorksheetWindow* second = newWorksheet();
    second->subWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(windowLists().workSheet.tail()->window, first);
    first->subWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(windowLists().workSheet.head(), nullptr);
    EXPECT_EQ(visiblePanels(frame), Names{"MBTools"});
    // Numbers are not used again: worksheets 1 and 2 are both closed and the list is empty, but
    // the next one is still 3.
    EXPECT_EQ(newWorksheet()->windowTitle(), "WorkSheet 3");
}

// A worksheet closed by File, Close (here one restored from its icon) hands
// the panels to the window in front: its row alone shows.
TEST_F(Frame, FileCloseOfAWorksheetLeavesOnlyTheRowOfTheWindowInFront)
{
    WorksheetWindow* data = newWorksheet();
    GraphWindow* graph = createRegressionGraph("y");
    WorksheetWindow* output = newWorksheet();
    output->subWindow()->showMinimized();
    // Activating the minimised worksheet is what restores it and brings it in front of the graph,
    // so that the graph is next in line when it closes.
    frame.activateChild(output);
    EXPECT_EQ(visiblePanels(frame), Names{"WSTools"});
    output->menuItem("Close1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frame.activeChild(), graph) << "the window under it";
    EXPECT_EQ(visiblePanels(frame), Names{"RGTools"});
    // This worksheet is behind the graph when it closes, so the panels must stay as they are and
    // WSTools must not come back.
    data->menuItem("Close1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(visiblePanels(frame), Names{"RGTools"});
    graph->menuItem("Close1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frame.activeChild(), &resultsSheet());
    EXPECT_EQ(visiblePanels(frame), Names{"MBTools"});
}

// Minimising the window in front hands the menu and panels to the next one.
TEST_F(Frame, AMinimisedWindowGivesMenuAndPanelsToTheWindowInFront)
{
    WorksheetWindow* sheet = newWorksheet();
    frame.activateChild(&resultsSheet());
    EXPECT_EQ(visiblePanels(frame), Names{"MBTools"});
    resultsSheet().subWindow()->showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(frame.activeChild(), sheet);
    EXPECT_EQ(visiblePanels(frame), Names{"WSTools"});
    EXPECT_EQ(frame.menuBar()->actions().first(), sheet->menuItem("File1"));
}

namespace {
// Collects the region a widget is asked to paint.
struct PaintedRegion : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter only listens: returning false lets the event go on to the widget, which still
        // paints itself.
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};
}  // namespace

// What a closed dialog or child window covered is painted again.
TEST_F(Frame, AClosedWindowsAreaIsRepainted)
{
    WorksheetWindow* sheet = newWorksheet();
    QWidget* cells = sheet->gridView()->viewport();
    QDialog dialog(&frame);
    // The dialog is a top-level window and is placed in screen coordinates, hence the mapping. The
    // graph's subwindow below is placed in the coordinates of the MDI area, offset from the
    // worksheet's corner so that it lies over the cells.
    dialog.setGeometry(QRect(cells->mapToGlobal(QPoint(10, 10)), QSize(120, 60)));
    dialog.show();
    GraphWindow* graph = createRegressionGraph("y");
    graph->subWindow()->setGeometry(QRect(sheet->subWindow()->geometry().topLeft() + QPoint(30, 40), QSize(150, 100)));
    // Lets the painting caused by showing both windows finish first, so that the probe does not
    // take it for repainting after a close.
    QTest::qWait(20);
    for (QWidget* closing : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(graph->subWindow())}) {
        // Both cases give a screen rectangle, taken before the close. A top-level window reports
        // its frame in screen coordinates already, while a subwindow's position is relative to its
        // parent and has to be mapped.
        const QRect covered = closing->isWindow() ? closing->frameGeometry()
                                                  : QRect(closing->mapToGlobal(QPoint(0, 0)), closing->size());
        PaintedRegion probe;
        cells->installEventFilter(&probe);
        closing->close();
        QTest::qWait(20);
        cells->removeEventFilter(&probe);
        // Moves the rectangle into the coordinates of the cells, which the paint regions use, and
        // cuts off what lies outside them, such as the part over the worksheet's headers or title
        // bar.
        const QRect uncovered = QRect(cells->mapFromGlobal(covered.topLeft()), covered.size()).intersected(cells->rect());
        // If the closed window had not been over the cells, there would be nothing to look for and
        // the check below would mean little.
        ASSERT_FALSE(uncovered.isEmpty());
        EXPECT_TRUE(probe.painted.contains(uncovered)) << closing->metaObject()->className();
    }
}

TEST_F(Frame, ExitQuestionsAnsweredNoLeaveEverything)
{
    newWorksheet();
    frame.close();
    QApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Do you really want to exit the program?");
    EXPECT_TRUE(frame.isVisible());
    activeWorksheet()->menuItem("Exit1")->trigger();
    resultsSheet().menuItem("Exit1")->trigger();
    // One question per way out: the frame's own close gave the first, and the Exit items of the
    // two windows add one each.
    ASSERT_EQ(boxes.shown.size(), 3u);
    // The question from the menu items ends with a space and the one from the frame's close does
    // not. The comparison is exact, so the two texts must stay different.
    EXPECT_EQ(boxes.shown[1].text, "Do you really want to exit the program? ");
    EXPECT_EQ(boxes.shown[2].text, "Do you really want to exit the program? ");
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 2);
}

TEST_F(Frame, TilesHorizontallyAndVertically)
{
    newWorksheet();
    newWorksheet();
    frame.tileHorizontally();
    // Creation order is the order the tiles are expected in, so each window can be compared with
    // the one before it. The three are the results sheet and two worksheets.
    auto windows = frame.mdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 3);
    const int width = frame.mdiArea()->viewport()->width();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i]->width(), width);
        if (i) {
            // QRect's bottom is the last row inside the rectangle, so + 1 means edge to edge: a
            // window at y 0 and 100 high has bottom 99, and the next starts at 100.
            EXPECT_EQ(windows[i]->y(), windows[i - 1]->geometry().bottom() + 1);
        }
    }
    frame.tileVertically();
    const int height = frame.mdiArea()->viewport()->height();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i]->height(), height);
        if (i) {
            EXPECT_EQ(windows[i]->x(), windows[i - 1]->geometry().right() + 1);
        }
    }
    // A minimised window must stay an icon and be passed over, while the others are still laid out
    // at full width.
    windows[1]->showMinimized();
    frame.tileHorizontally();
    EXPECT_TRUE(windows[1]->isMinimized());
    EXPECT_EQ(windows[0]->width(), width);
}

TEST_F(Frame, CascadeStepsEqualWindowsSoEveryTitleBarShows)
{
    newWorksheet();
    newWorksheet();
    WorksheetWindow* minimised = newWorksheet();
    minimised->subWindow()->showMinimized();
    WorksheetWindow* top = newWorksheet();
    // Makes one window a different size, so that the equal sizes checked later must come from the
    // cascade.
    frame.mdiArea()->subWindowList().front()->resize(100, 80);
    frame.cascade();
    // Stacking order runs from the bottom window to the top one, so the last entry is the window
    // in front and each entry partly covers the one before it.
    auto windows = frame.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    windows.removeOne(minimised->subWindow());
    // The results sheet and three worksheets; the fourth worksheet is minimised and was taken out
    // of the list.
    ASSERT_EQ(windows.size(), 4);
    EXPECT_EQ(windows.back(), top->subWindow());
    EXPECT_EQ(frame.mdiArea()->currentSubWindow(), top->subWindow());
    EXPECT_TRUE(minimised->subWindow()->isMinimized());
    // The content widget starts right below the title bar, so its y inside the subwindow is the
    // height that must stay uncovered. Each window has to be at least that much lower than the one
    // it covers.
    const int titleBar = top->subWindow()->widget()->y();
    for (int i = 1; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i]->size(), windows[0]->size());
        EXPECT_GE(windows[i]->y() - windows[i - 1]->y(), titleBar) << i;
        EXPECT_EQ(windows[i]->x() - windows[i - 1]->x(), windows[i]->y() - windows[i - 1]->y()) << i;
    }
    // Stepping down must not push the last window out of the area, and the windows must not be
    // shrunk to half its width or less to make them fit.
    EXPECT_LE(windows.back()->geometry().bottom(), frame.mdiArea()->viewport()->rect().bottom());
    EXPECT_GT(windows[0]->width(), frame.mdiArea()->viewport()->width() / 2);
}

TEST_F(Frame, NumberedWindowsOfAnotherKindNeverMatchAWorksheetLookup)
{
    WorksheetWindow* sheet = newWorksheet();
    auto* graph = new MdiChild(stepperKind());
    openNumberedWindow(windowLists().regressionGraph, graph, "Regression Graph ");
    // Numbering is kept for each list, so the graph gets 1 although a worksheet is already open.
    EXPECT_EQ(graph->tag(), 1);
    EXPECT_EQ(graph->windowTitle(), "Regression Graph 1");
    EXPECT_EQ(windowLists().regressionGraph.tail()->window, graph);
    // The graph is in front now, so there is no active worksheet even though one is open and
    // numbers can be the same in both lists.
    EXPECT_EQ(activeWorksheet(), nullptr);
    frame.activateChild(sheet);
    EXPECT_EQ(activeWorksheet(), sheet);
    graph->subWindow()->close();
    QApplication::processEvents();
    // Closing the graph takes it out of its own list and leaves the worksheet list as it was.
    EXPECT_TRUE(windowLists().regressionGraph.empty());
    EXPECT_EQ(windowLists().workSheet.tail()->window, sheet);
}
