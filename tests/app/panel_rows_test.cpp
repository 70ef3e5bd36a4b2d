/*
 * Replays rows of panel changes on a map where every panel starts visible, then compares the names
 * still shown, joined by spaces in panelOrder() order. Starting from all visible makes a panel
 * that the row does not mention turn up in the result, so the expected strings pin both what a row
 * hides and what it leaves alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/panel_rows.h"

namespace {
// The visibility a row leaves, starting from every panel visible.
std::map<std::string, bool> after(const PanelRow& row)
{
    std::map<std::string, bool> shown;
    for (std::string_view panel : panelOrder())
        shown[std::string(panel)] = true;
    // Applied in row order, so the last change to a panel decides.
    for (const PanelChange& change : row)
        shown[std::string(change.panel)] = change.show;
    return shown;
}

std::string visible(const PanelRow& row)
{
    std::string names;
    for (std::string_view panel : panelOrder())
        if (after(row)[std::string(panel)])
            names += std::string(names.empty() ? "" : " ") + std::string(panel);
    return names;
}
}  // namespace

TEST(PanelRows, EachRowLeavesItsPanelsAndKeepsTheUnnamedOnes)
{
    // AmTools is named only by the Results Sheet's activation.
    EXPECT_EQ(visible(worksheetActivationRow()), "WSTools AmTools");
    EXPECT_EQ(visible(worksheetDeactivationRow()), "ETools AmTools");
    EXPECT_EQ(visible(resultsSheetActivationRow()), "MBTools");
    EXPECT_EQ(visible(resultsSheetDeactivationRow()), "ETools AmTools");
    EXPECT_EQ(stepperActivationRow().size(), 1u);
    EXPECT_FALSE(after(stepperDeactivationRow())["ETools"]);
}

TEST(PanelRows, ElevenPanelsInStackingOrder)
{
    ASSERT_EQ(panelOrder().size(), 11u);
    EXPECT_EQ(panelOrder().front(), "WSTools");
    EXPECT_EQ(panelOrder()[2], "MBTools");
    EXPECT_EQ(panelOrder().back(), "AmTools");
}
