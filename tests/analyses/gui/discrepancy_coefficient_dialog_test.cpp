/*
 * Runs the discrepancy coefficient dialog from the menus of the worksheet, the Results Sheet and a
 * graph window. A series pair is either reported on the Results Sheet, which then comes to the
 * front, or refused with one message while the dialog stays open. The fixture adds only the
 * opening step; picking series, pressing OK and reading lines or messages come from its base.
 */
#include "analyses/gui/discrepancy_coefficient_dialog.h"
#include "frame_fixture.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"

namespace {

struct DiscrepancyDialog : FrameFixture {
    DiscrepancyCoefficientDialog* open(MdiChild& window)
    {
        return openFromMenu<DiscrepancyCoefficientDialog>(window, "DiscrepencyCoefficient1", "DiscCo");
    }
};

TEST_F(DiscrepancyDialog, ReportsFromTheWorksheetMenuAndBringsTheResultsSheetForward)
{
    WorksheetWindow* sheet = worksheet({{"m", {"1", "2", "3", "4"}}, {"r", {"2", "1", "4", "3"}}});
    DiscrepancyCoefficientDialog* dialog = open(*sheet);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Dicsrepancy Coefficient");
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    // r is picked before m to show that the order of picking, and not the column order, decides
    // which label is reported first. OK stays disabled until both are there.
    choose(*dialog, {"r.W1.C"});
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    choose(*dialog, {"m.W1.B"});
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    pressOk(*dialog);

    const Lines lines = reported();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3], "Data Label:\tr");
    EXPECT_EQ(lines[5], "Data Label:\tm");
    // Every difference between the columns is 1 in size, so the root mean square error is 1. Each
    // column has a standard deviation of sqrt(1.25) = 1.118034, and 1 / (2 * 1.118034) =
    // 0.4472136.
    EXPECT_EQ(lines[10], "U:\t\t0.4472136");
    // Both columns hold 1 to 4 in a different order, so their means and spreads agree and the
    // whole error falls to this share.
    EXPECT_EQ(lines[14], "U3\t\t1.0000000");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(frame.activeChild(), &resultsSheet());
}

TEST_F(DiscrepancyDialog, RefusedSeriesLeaveTheDialogOpenWithOneMessage)
{
    struct Case {
        Lines model, real;
        // True where the message starts with the key of the series at fault.
        bool namesTheModelSeries;
        std::string message;
    };
    const Case cases[] = {
        {{"1", "2", "3"}, {"1", "2"}, false, "Number Of Data Points Does Not Match"},
        {{"2", "2", "2"}, {"1", "2", "3"}, true, " Has No Variance"},
        {{"1", "2", "3"}, {"1", "2", "3"}, false, "The Two Series Are Identical"},
    };
    for (const Case& c : cases) {
        // Boxes and sheets outlive a pass of the loop. The boxes are cleared so that each case
        // sees its own message only, and the key suffix is built from the new sheet's number.
        boxes.shown.clear();
        WorksheetWindow* sheet = worksheet({{"m", c.model}, {"r", c.real}});
        const std::string suffix = ".W" + std::to_string(sheet->number());
        DiscrepancyCoefficientDialog* dialog = open(*sheet);
        ASSERT_NE(dialog, nullptr);
        choose(*dialog, {"m" + suffix + ".B", "r" + suffix + ".C"});
        pressOk(*dialog);
        EXPECT_EQ(messages(), Lines{(c.namesTheModelSeries ? "m" + suffix + ".B" : "") + c.message});
        EXPECT_TRUE(reported().empty()) << c.message;
        EXPECT_TRUE(dialog->isVisible()) << c.message;
        // A refusal leaves the dialog open, so it has to be closed here before the next case opens
        // its own.
        dialog->reject();
    }
}

TEST_F(DiscrepancyDialog, MenuItemIsEnabledInEveryWindowKind)
{
    WorksheetWindow* sheet = worksheet({{"m", {"1", "2"}}});
    // Creates a graph window directly, so its menu can be checked without running an analysis
    // first.
    GraphWindow* graph = createRegressionGraph("m");
    for (MdiChild* window : std::initializer_list<MdiChild*>{sheet, &resultsSheet(), graph}) {
        EXPECT_TRUE(window->menuItem("DiscrepencyCoefficient1")->isEnabled());
        EXPECT_TRUE(window->menuItem("Regression1")->isEnabled());
    }
    EXPECT_NE(open(*graph), nullptr);
}

TEST_F(DiscrepancyDialog, HudsonBayLynxAgainstHares)
{
    worksheetFromFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    DiscrepancyCoefficientDialog* dialog = open(resultsSheet());
    ASSERT_NE(dialog, nullptr);
    choose(*dialog, {"Lynx pelts (thousands).W1.B"});
    choose(*dialog, {"Hare pelts (thousands).W1.C"});
    pressOk(*dialog);
    const Lines lines = reported();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[8], "# Of Data Points\t21");
    EXPECT_EQ(lines[10], "U:\t\t0.6873321");
}

}  // namespace
