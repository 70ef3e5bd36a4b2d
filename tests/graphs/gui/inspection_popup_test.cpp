/*
 * Checks the inspection popup without any window: commands go straight to chartMenu with a chart
 * and a report sink, and the effect is read from the enabled items and the collected lines. The
 * popup keeps the markers between calls, so Marker 1 and Marker 2 must be set before Distance, and
 * activationChanged forgets them.
 */
#include <gtest/gtest.h>

#include <QAction>

#include "graphs/chart_model.h"
#include "graphs/gui/inspection_popup.h"
#include "results/report_sink.h"

namespace {

// Collects the report lines in order, so that a test can pick one by its index.
struct Lines : ReportSink {
    void appendLine(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// The order is Marker 1, Marker 2, Distance, Maxima, Minima, Inflection Points; the two separators
// are left out.
std::vector<bool> enabledStates(const InspectionPopup& popup)
{
    std::vector<bool> states;
    for (const char* name : {"Marker11", "Marker21", "Distance1", "Maxima1", "Minima1", "InflectionPoints1"})
        states.push_back(popup.findChild<QAction*>(name)->isEnabled());
    return states;
}

}  // namespace

TEST(InspectionPopup, EightItemsWithConsecutiveIdentifiers)
{
    InspectionPopup popup;
    InspectionPopup other;
    const QList<QAction*> items = popup.actions();
    ASSERT_EQ(items.size(), 8);
    const char* captions[] = {"Marker 1", "Marker 2", "", "Distance", "", "Maxima", "Minima", "Inflection Points"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(items[i]->text(), captions[i]);
        EXPECT_EQ(items[i]->isSeparator(), i == 2 || i == 4);
        // Separators use up an identifier too: Distance is the first identifier plus 3, and Maxima
        // plus 5.
        EXPECT_EQ(items[i]->data().toInt(), popup.commandId(InspectionItem::Marker1) + i);
    }
    // Two popups alive together must not share identifiers.
    EXPECT_NE(other.commandId(InspectionItem::Marker1), popup.commandId(InspectionItem::Marker1));
    EXPECT_EQ(enabledStates(popup), (std::vector<bool>{true, false, false, false, false, false}));
}

TEST(InspectionPopup, ItemsFollowTheMarkersAndResetOnActivation)
{
    ChartModel chart;
    chart.dataOpen(2, 3);
    for (int p = 0; p < 3; ++p)
        chart.setPointLabel(p, std::to_string(p + 1) + ".00");
    chart.setThisSerie(1);
    // Only this value is set; the point used for Marker 1 counts as 0 in the distance below.
    chart.setPointValue(2, 0.5L);
    chart.dataClose();

    InspectionPopup popup;
    popup.activationChanged();
    Lines results;
    popup.chartMenu(chart, results, popup.commandId(InspectionItem::Marker1), 0, 0);
    EXPECT_EQ(enabledStates(popup), (std::vector<bool>{true, true, false, false, false, false}));
    popup.chartMenu(chart, results, popup.commandId(InspectionItem::Marker2), 1, 2);
    // The markers lie on series 0 and series 1. That is enough for Distance, but the three
    // searches stay disabled.
    EXPECT_EQ(enabledStates(popup), (std::vector<bool>{true, true, true, false, false, false}));
    // Drops the lines of the marker commands, so that index 6 counts from the start of the
    // Distance report.
    results.lines.clear();
    popup.chartMenu(chart, results, popup.commandId(InspectionItem::Distance), 0, 0);
    ASSERT_EQ(results.lines.size(), 8u);
    // From point 0 to point 2 gives 2, and 0.5 - 0 gives 0.5. The 0, 0 passed with the command has
    // no part in it.
    EXPECT_EQ(results.lines[6], "Distance: t2-t1: 2\t y2-y1: 0.5");

    popup.activationChanged();
    EXPECT_EQ(enabledStates(popup), (std::vector<bool>{true, false, false, false, false, false}));
}
