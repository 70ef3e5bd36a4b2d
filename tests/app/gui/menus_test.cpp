/*
 * Checks the menus of three kinds of child window: the full outline of captions, shortcuts and
 * component names, which items are enabled, and what runs when one is triggered or its shortcut is
 * pressed. The expected outline is written once and compared with the real menu turned into text,
 * while the enabled states are listed by component name in each test. Many results depend on which
 * child is active, so tests switch windows with bringToFront or activateChild before looking
 * again. Shortcut tests need the frame to be the active window, which the fixture arranges.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "app/gui/child_kinds.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"

#include "frame_helpers.h"

namespace {
// The menu as a person reads it: one line per item, indented by depth, with
// its shortcut and component name.
void outline(const QList<QAction*>& actions, int depth, QStringList& lines)
{
    for (QAction* action : actions) {
        const QString indent(depth * 2, ' ');
        if (action->isSeparator()) {
            // A separator has no caption or shortcut, so a dash and an empty field keep the
            // component name in the same third column as for other items.
            lines << indent + "-\t\t" + action->objectName();
            continue;
        }
        lines << indent + action->text() + "\t" + action->shortcut().toString() + "\t" + action->objectName();
        // A submenu's lines come right after its own line and one level deeper. The items of
        // Smoothing, at depth 2, therefore start with four spaces.
        if (QMenu* menu = action->menu())
            outline(menu->actions(), depth + 1, lines);
    }
}

QStringList outlineOf(const MdiChild& child)
{
    QStringList lines;
    outline(child.mainMenu()->actions(), 0, lines);
    return lines;
}

// Each line is caption, shortcut and component name with tabs between them, two spaces in front
// for each level. An item without a shortcut has two tabs in a row. Order matters, since the lists
// are compared as a whole.
const QStringList commonOutline = {
    "&File\t\tFile1",
    "  Clear &Results Sheet\tCtrl+R\tClear",
    "  &New\tCtrl+N\tNew1",
    "  &Open\tCtrl+O\tOpen1",
    "  &Save\tCtrl+S\tSave1",
    "  Save &As\t\tSaveAs1",
    "  &Close\t\tClose1",
    "  -\t\tN1",
    "  &Print\tCtrl+P\tPrint1",
    "  -\t\tN2",
    "  E&xit\t\tExit1",
    "&Edit\t\tEdit1",
    "  Cu&t\tCtrl+X\tCut1",
    "  &Copy\tCtrl+C\tCopy1",
    "  &Paste\tCtrl+V\tPaste1",
    "  Paste &Special\t\tPasteSpecial1",
    "  -\t\tN3",
    "  &Delete\tDel\tDelete1",
    "&Statistics\t\tStatistics1",
    "  Trend &Regression\t\tRegression1",
    "  Smoothing\t\tSmoothing1",
    "    Moving Average\t\tMovingAverage1",
    "    Exponential Smoothing\t\tExponentialSmoothing1",
    "  &Moments\t\tMoments1",
    "  &AutoCorrelation\t\tAutoCorrelation1",
    "  &Partial AutoCorrelation\t\tPartialAutoCorrelation1",
    "  &Cross Correlation\t\tCrossCorrelation1",
    "  Spectral Density Function\t\tSpectralDensityFunction1",
    "  A&mplitude Estimation\t\tAmplitudeEstimation1",
    "    Constant Amplitude Estimation\t\tConstantAmplitudeEstimation1",
    "    Estimation of Trend in Amplitude\t\tEstimationofTrendinAmplitude1",
    "  &Discrepancy Coefficient\t\tDiscrepencyCoefficient1",
    "  &Tests\t\tTests1",
    "    &AutoCorrelation Test\t\tAutoCorrelationTest1",
    "    &Partial AutoCorrelation Test\t\tPartialAutoCorrelationTest1",
    "    -\t\tN4",
    "    MultiStep Validation Test\t\tMultiStepValdationTest1",
    "  Graphical Inspection\t\tGraphicalInspection1",
    "&Graph\t\tGraph1",
    "  &Instructions\t\tInstructions1",
    "  Plot &Graph\t\tPlotGraph1",
    "&Windows\t\tWindows1",
    "  &Tile\t\tTile1",
    "    &Horizontal\t\tHori1",
    "    &Vertical\t\tVertical1",
    "  Cascade\t\tCascade1",
    "&Help\t\tHelp1",
    "  &Read Me\t\tReadMe1",
    "  &About\t\tAbout1",
};

struct Menus : ShownFrame {
    void SetUp() override
    {
        ShownFrame::SetUp();
        // Qt delivers shortcuts only within the active window, so without this the simulated Ctrl
        // keys might run nothing.
        QApplication::setActiveWindow(&frame);
        QApplication::processEvents();
    }
    // Every item of the kind's menu is there, with its caption and shortcut.
    void expectItemsOf(const MdiChild& child, const MenuVariant& variant)
    {
        for (const ResolvedEntry& entry : resolveMenu(variant)) {
            QAction* action = child.menuItem(QString::fromStdString(entry.component));
            // ASSERT leaves only this helper, not the calling test, so the first missing item ends
            // the loop but the caller's later checks still run.
            ASSERT_NE(action, nullptr) << entry.component;
            EXPECT_EQ(action->objectName().toStdString(), entry.component);
            // Separators are checked for their component name and shortcut but not for a caption.
            if (!entry.separator()) {
                EXPECT_EQ(action->text().toStdString(), entry.caption);
            }
            EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromStdString(entry.shortcut))) << entry.component;
        }
    }
    void expectEnabled(const MdiChild& child, const std::vector<std::pair<const char*, bool>>& states)
    {
        for (const auto& [component, enabled] : states) {
            ASSERT_NE(child.menuItem(component), nullptr) << component;
            EXPECT_EQ(child.menuItem(component)->isEnabled(), enabled) << component;
        }
    }
};
}  // namespace

TEST_F(Menus, EveryKindShowsTheCommonItemsInOrder)
{
    EXPECT_EQ(outlineOf(resultsSheet()), commonOutline);
    EXPECT_EQ(outlineOf(*newWorksheet()), commonOutline);
    auto* stepper = new MdiChild(stepperKind());
    frame.addChild(stepper);
    QStringList withoutAmplitude = commonOutline;
    // The stepper lacks the amplitude submenu. Removing three lines takes out its own line and the
    // two items under it, and the rest must match in the same order.
    const qsizetype amplitude = withoutAmplitude.indexOf("  A&mplitude Estimation\t\tAmplitudeEstimation1");
    withoutAmplitude.remove(amplitude, 3);
    EXPECT_EQ(outlineOf(*stepper), withoutAmplitude);
}

TEST_F(Menus, ResultsSheetItemsAndEnabledStates)
{
    expectItemsOf(resultsSheet(), resultsSheetMenu());
    expectEnabled(resultsSheet(), {{"Clear", true}, {"New1", true}, {"Open1", true}, {"Save1", false},
                                   {"SaveAs1", false}, {"Close1", false}, {"Print1", true}, {"Exit1", true},
                                   {"Cut1", true}, {"Copy1", true}, {"Paste1", true}, {"PasteSpecial1", true},
                                   {"Delete1", true}, {"Moments1", true}, {"PlotGraph1", true},
                                   {"Hori1", true}, {"Vertical1", true}, {"Cascade1", true}, {"About1", true}});
}

TEST_F(Menus, WorksheetItemsAndEnabledStates)
{
    WorksheetWindow* sheet = newWorksheet();
    expectItemsOf(*sheet, worksheetMenu());
    expectEnabled(*sheet, {{"Clear", true}, {"New1", true}, {"Close1", true}, {"Print1", true}, {"Cut1", true},
                           {"Copy1", true}, {"Paste1", true}, {"PasteSpecial1", true}, {"Delete1", true},
                           {"Regression1", true}, {"Exit1", true}});
    // The block items only while the worksheet is the active child.
    resultsSheet().bringToFront();
    expectEnabled(*sheet, {{"Print1", true}, {"Cut1", false}, {"Copy1", false}, {"Paste1", false},
                           {"Delete1", false}, {"PasteSpecial1", true}});
}

TEST_F(Menus, StepperItemsAndEnabledStates)
{
    auto* stepper = new MdiChild(stepperKind());
    frame.addChild(stepper);
    expectItemsOf(*stepper, stepperMenu());
    EXPECT_EQ(stepper->menuItem("AmplitudeEstimation1"), nullptr);
    EXPECT_EQ(stepper->menuItem("ConstantAmplitudeEstimation1"), nullptr);
    expectEnabled(*stepper, {{"Save1", false}, {"Close1", false}, {"Print1", false}, {"Cut1", false},
                             {"Copy1", true}, {"Paste1", false}, {"PasteSpecial1", false}, {"Delete1", false},
                             {"Exit1", true}});
    // isHidden looks at the panel's own state, so it does not depend on whether the frame around
    // it is on screen.
    EXPECT_FALSE(frame.panel("ETools")->isHidden());
}

TEST_F(Menus, OwnCommandsWhileActiveFollowTheActivation)
{
    WorksheetWindow* sheet = newWorksheet();
    int cuts = 0;
    // The first command would add 100 and the second adds 1, so the final count tells them apart:
    // 1 means only the replacement ran, 101 would mean both did.
    sheet->setOwnCommand("Cut1", [&cuts] { cuts += 100; });
    sheet->setOwnCommand("Cut1", [&cuts] { ++cuts; });  // replaces the first
    EXPECT_TRUE(sheet->menuItem("Cut1")->isEnabled());
    resultsSheet().bringToFront();
    EXPECT_FALSE(sheet->menuItem("Cut1")->isEnabled());
    frame.activateChild(sheet);
    // The item was disabled while the results sheet was in front, so the count also shows that
    // activation made it usable again.
    sheet->menuItem("Cut1")->trigger();
    EXPECT_EQ(cuts, 1);
}

TEST_F(Menus, ShortcutsRunOnlyInTheActiveChildAndWinOverAnEditor)
{
    WorksheetWindow* first = newWorksheet();
    WorksheetWindow* second = newWorksheet();
    int firstCuts = 0, secondCuts = 0;
    first->setOwnCommand("Cut1", [&] { ++firstCuts; });
    second->setOwnCommand("Cut1", [&] { ++secondCuts; });
    // The editor holds selected text and has the focus, so its own Ctrl+X would empty it. The text
    // left unchanged proves that the menu item took the key first.
    auto* editor = new QLineEdit(second);
    editor->setText("cell");
    editor->selectAll();
    editor->show();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    // Both worksheets have an item with Ctrl+X. Qt runs neither of two enabled actions that share
    // a key in the same context, so the inactive window's item has to be out of play for this to
    // be 1.
    EXPECT_EQ(secondCuts, 1);
    EXPECT_EQ(firstCuts, 0);
    EXPECT_EQ(editor->text(), "cell");  // the editor did not cut
}

TEST_F(Menus, CtrlNMakesAWorksheetAndCtrlSInTheResultsSheetDoesNothing)
{
    resultsSheet().memo()->setFocus();
    QTest::keyClick(resultsSheet().memo(), Qt::Key_S, Qt::ControlModifier);
    // Save1 is disabled in the results sheet, so the key must neither make a window nor bring up a
    // message.
    EXPECT_TRUE(openWorksheets().empty());
    EXPECT_TRUE(boxes.shown.empty());
    // The same widget still has the focus, so the only difference from the key before is that New1
    // is enabled.
    QTest::keyClick(resultsSheet().memo(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(openWorksheets().size(), 1u);
    EXPECT_EQ(openWorksheets()[0]->windowTitle(), "WorkSheet 1");
    EXPECT_EQ(frame.activeChild(), openWorksheets()[0]);
}

TEST_F(Menus, CloseItemOfAWorksheetClosesIt)
{
    WorksheetWindow* sheet = newWorksheet();
    sheet->menuItem("Close1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(openWorksheets().empty());
    // The one subwindow left is the results sheet.
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 1);
}

TEST_F(Menus, AMaximisedChildHandsTheMenuBarOverCleanly)
{
    WorksheetWindow* sheet = newWorksheet();
    // A maximised subwindow shares the main window's menu bar for its window buttons, so changing
    // the active child in this state is a harder case than with normal windows.
    sheet->subWindow()->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(frame.menuBar()->actions().first(), sheet->menuItem("File1"));
    resultsSheet().bringToFront();
    QApplication::processEvents();
    EXPECT_EQ(frame.menuBar()->actions().first(), resultsSheet().menuItem("File1"));
    // Six is the number of top-level titles in one menu, so nothing of the worksheet's menu may
    // stay behind next to the new one.
    EXPECT_EQ(frame.menuBar()->actions().size(), 6);
}
