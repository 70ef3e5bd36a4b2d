/*
 * Defines the panel order and the visibility changes for each kind of child window. Each table is
 * a function-local static, built on first use and returned by reference, so callers share one
 * copy.
 */
#include "app/panel_rows.h"

const std::vector<std::string_view>& panelOrder()
{
    static const std::vector<std::string_view> order = {
        "WSTools", "ETools", "MBTools", "RGTools", "ACTools", "CCTools",
        "PACTools", "ACTestTools", "PACTestTools", "GRTools", "AmTools",
    };
    return order;
}

namespace {
// Hides every graph panel but AmTools, which only the Results Sheet's
// activation hides.
void hideGraphPanels(PanelRow& row)
{
    for (std::string_view panel : {"RGTools", "ACTools", "CCTools", "PACTools", "ACTestTools", "PACTestTools", "GRTools"})
        row.push_back({panel, false});
}

// Joins the leading changes, the optional block of seven graph panels and the trailing changes,
// keeping that order. The worksheet rows get 3 + 7 = 10 changes, the Results Sheet activation 3 +
// 7 + 1 = 11.
PanelRow makeRow(std::initializer_list<PanelChange> first, bool graphPanels, std::initializer_list<PanelChange> last = {})
{
    PanelRow row(first);
    if (graphPanels)
        hideGraphPanels(row);
    row.insert(row.end(), last);
    return row;
}
}  // namespace

const PanelRow& worksheetActivationRow()
{
    static const PanelRow row = makeRow({{"ETools", false}, {"WSTools", true}, {"MBTools", false}}, true);
    return row;
}

// Shows ETools, which the next window's activation row may hide again. That works only if
// deactivation runs first; in reverse order ETools would stay visible.
const PanelRow& worksheetDeactivationRow()
{
    static const PanelRow row = makeRow({{"WSTools", false}, {"ETools", true}, {"MBTools", false}}, true);
    return row;
}

const PanelRow& resultsSheetActivationRow()
{
    static const PanelRow row =
        makeRow({{"ETools", false}, {"WSTools", false}, {"MBTools", true}}, true, {{"AmTools", false}});
    return row;
}

const PanelRow& resultsSheetDeactivationRow()
{
    static const PanelRow row = makeRow({{"MBTools", false}, {"ETools", true}, {"WSTools", false}}, true);
    return row;
}

// Changes ETools alone, so other panels keep their state.
const PanelRow& stepperActivationRow()
{
    static const PanelRow row = {{"ETools", true}};
    return row;
}

const PanelRow& stepperDeactivationRow()
{
    static const PanelRow row = {{"ETools", false}};
    return row;
}
