/*
 * Checks QtWorkbench against the real frame: what the bench returns or brings forward is compared
 * with the open worksheets, the results sheet and the frame's active child. Each test gets a fresh
 * bench on top of a shown frame.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>

#include "analyses/gui/qt_workbench.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "graphs/chart_model.h"
#include "graphs/variable_chart.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"

#include "../../app/gui/frame_helpers.h"

namespace {
struct ProgramBench : ShownFrame {
    // Constructed after the ShownFrame base, so the frame is already set up when the bench is
    // made.
    QtWorkbench bench;
};
}  // namespace

TEST_F(ProgramBench, WorksheetsInListOrderAndAMinimisedOutputSheetAtTheTail)
{
    WorksheetWindow* first = newWorksheet();
    WorksheetWindow* second = newWorksheet();
    WorksheetRef output = bench.newOutputWorksheet();
    auto sheets = bench.worksheets();
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].grid, &first->grid());
    EXPECT_EQ(sheets[1].number, 2);
    EXPECT_EQ(sheets[1].grid, &second->grid());
    EXPECT_EQ(output.number, 3);
    // The output sheet is last among the open sheets and minimised, matching its place at the tail
    // of the bench's own list.
    EXPECT_EQ(openWorksheets().back()->subWindow()->isMinimized(), true);
    // Row 0 holds the column letters.
    EXPECT_EQ(output.grid->cell(1, 0), "A");
}

TEST_F(ProgramBench, ReportsGoToTheResultsSheetWhichComesToTheFront)
{
    newWorksheet();
    bench.results().appendLine("line");
    bench.bringResultsToFront();
    EXPECT_EQ(resultsSheet().lines().lines().back(), "line");
    EXPECT_EQ(frame.activeChild(), &resultsSheet());
}

TEST_F(ProgramBench, ChartsOpenWithTheirOpenerAndComeToTheFrontAgain)
{
    ChartModel& chart = openVariableChart(bench, GraphKind::Regression, "Price");
    EXPECT_EQ(chart.titleText(ChartTitle::Left), "Price");
    MdiChild* chartWindow = frame.activeChild();
    EXPECT_NE(chartWindow, &resultsSheet());
    // The chart must lose the front first, or the next call would have nothing to prove.
    bench.bringResultsToFront();
    bench.bringChartToFront();
    EXPECT_EQ(frame.activeChild(), chartWindow);
}
