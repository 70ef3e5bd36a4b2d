/*
 * Supplies what differs between the kinds of graph window: a fixed table of window data, the
 * settings written to a new chart, the menu differences, and the panels to show or hide on
 * activation and deactivation. The table row of a kind also gives its list kind, and the menus and
 * panel rows are looked up by that. Kinds with the same list kind therefore share them, as
 * SpectralDensity does with AutoCorrelation. The lookup maps are built on first use and returned
 * by reference.
 */
#include "graphs/graph_kinds.h"

#include <map>
#include <vector>

#include "graphs/chart_model.h"

namespace {

// graphKindInfo uses the kind's number as the index, so the rows must stand in the order of the
// enumerators, and a new kind needs its row at the matching place. The first field is the list
// kind, which is why AutoCorrelation and Amplitude each appear twice.
const GraphKindInfo kinds[] = {
    {GraphKind::Regression, "RGraph", "Regression Graph ", "RGTools", "PopupMenu8", -4, -4, 808, 578},
    {GraphKind::AutoCorrelation, "ACGraph", "AutoCorrelation Graph ", "ACTools", "PopupMenu7", 46, 151, 471, 405},
    {GraphKind::AutoCorrelation, "ACGraph", "Spectral Density Function Graph ", "ACTools", "PopupMenu7", 46, 151, 471,
     405},
    {GraphKind::CrossCorrelation, "CCGraph", "CrossCorrelation Graph ", "CCTools", "PopupMenu6", -4, -4, 808, 578},
    {GraphKind::PartialAutoCorrelation, "PACGraph", "Partial AutoCorrelation Graph ", "PACTools", "PopupMenu5", 232,
     165, 435, 298},
    {GraphKind::AutoCorrelationTest, "ACTestGraph", "AutoCorrelation Test Graph ", "ACTestTools", "PopupMenu4", 331,
     255, 435, 300},
    {GraphKind::PartialAutoCorrelationTest, "PACTestGraph", "Partial AutoCorrelation Test Graph ", "PACTestTools",
     "PopupMenu3", 354, 185, 435, 300},
    {GraphKind::PlotGraph, "GRGraph", "Graph ", "GRTools", "PopupMenu1", 296, 129, 435, 331},
    {GraphKind::Amplitude, "AmpGraph", "Amplitude Estimation Graph ", "AmTools", "PopupMenu2", 146, 175, 435, 400},
    {GraphKind::Amplitude, "AmpGraph", "Amplitude Estimation Graph ", "AmTools", "PopupMenu2", 146, 175, 435, 400},
};

// The correlation charts: heading, value axis -1 to 1, type, pType.
void correlationSettings(ChartModel& chart, const char* heading, int type, std::int32_t pType)
{
    chart.setTitleText(ChartTitle::Top, heading);
    // The fixed bounds keep the value axis from following the data. dataOpen does not reset bounds
    // or titles, so these settings survive a transfer that comes after them.
    chart.setAxisBound(0, -1);
    chart.setAxisBound(1, 1);
    chart.setChartType(type);
    chart.setPType(pType);
}

// The seven graph panels the common rows hide, AmTools not among them.
constexpr std::string_view sevenPanels[] = {"RGTools",     "ACTools",      "CCTools", "PACTools",
                                            "ACTestTools", "PACTestTools", "GRTools"};

PanelRow commonActivation(std::string_view own)
{
    // At most one entry comes out true: with CCTools as own, CCTools is shown and the other nine
    // are hidden. A name outside sevenPanels would leave them all hidden.
    PanelRow row = {{"ETools", false}, {"WSTools", false}, {"MBTools", false}};
    for (std::string_view panel : sevenPanels)
        row.push_back({panel, panel == own});
    return row;
}

PanelRow commonDeactivation(bool showETools)
{
    PanelRow row = {{"ETools", showETools}, {"WSTools", false}, {"MBTools", false}};
    for (std::string_view panel : sevenPanels)
        row.push_back({panel, false});
    return row;
}

std::vector<MenuDifference> commonDifferences(std::initializer_list<MenuDifference> own)
{
    // The kind's own entries come first, then nine common ones, so Regression gets ten. A
    // component can occur twice: PlotGraph passes Copy1 as NoCommand, and the second loop adds
    // Copy1 again as Own, so keep the order of the parts.
    std::vector<MenuDifference> differences(own);
    for (const char* component : {"Save1", "SaveAs1", "Cut1", "Paste1", "PasteSpecial1", "Delete1"})
        differences.push_back({component, ItemUse::Disabled});
    for (const char* component : {"Print1", "Copy1", "Close1"})
        differences.push_back({component, ItemUse::Own});
    return differences;
}

}  // namespace

const GraphKindInfo& graphKindInfo(GraphKind kind)
{
    return kinds[static_cast<int>(kind)];
}

void applyOpenerSettings(GraphKind kind, ChartModel& chart, const std::string& variableLabel)
{
    // Only the bottom gap departs from the model's defaults, 43 instead of 40.
    if (kind == GraphKind::Regression)
        chart.setGaps({50, 50, 40, 43});
    // Only the first three kinds use variableLabel. The correlation kinds get a fixed heading
    // instead, with type 1 (Line) for the plain graphs and 0 (Mixed) for the two tests.
    switch (kind) {
    case GraphKind::Regression:
    case GraphKind::Amplitude:
    case GraphKind::TrendInAmplitude:
        chart.setTitleText(ChartTitle::Left, variableLabel);
        chart.setPType(chartPTypeValues);
        return;
    case GraphKind::AutoCorrelation:
        correlationSettings(chart, "AutoCorrelation Graph", 1, chartPTypeCorrelation);
        return;
    case GraphKind::SpectralDensity:
        correlationSettings(chart, "Spectral Density Function Graph ", 1, chartPTypeCorrelation);
        return;
    case GraphKind::CrossCorrelation:
        correlationSettings(chart, "CrossCorrelation Graph", 1, chartPTypeCorrelation);
        return;
    case GraphKind::PartialAutoCorrelation:
        correlationSettings(chart, "Partial AutoCorrelation Graph", 1, chartPTypeCorrelation);
        return;
    case GraphKind::AutoCorrelationTest:
        correlationSettings(chart, "AutoCorrelation Test Graph", 0, chartPTypeValues);
        return;
    case GraphKind::PartialAutoCorrelationTest:
        correlationSettings(chart, "Partial AutoCorrelation Test Graph", 0, chartPTypeValues);
        return;
    case GraphKind::PlotGraph:
        chart.setPaletteBar(true);
        chart.setPType(chartPTypePlot);
        return;
    }
}

const MenuVariant& graphMenu(GraphKind kind)
{
    // Declared ahead of the map because the map's initializer copies it into three of the menus.
    static const MenuDifference amplitudeEstimation{"AmplitudeEstimation1", ItemUse::Hub, "Amplitude Estimation"};
    static const std::map<GraphKind, MenuVariant> menus = {
        {GraphKind::Regression, {commonDifferences({amplitudeEstimation})}},
        {GraphKind::CrossCorrelation, {commonDifferences({amplitudeEstimation})}},
        {GraphKind::PartialAutoCorrelation, {commonDifferences({amplitudeEstimation})}},
        {GraphKind::AutoCorrelation,
         {commonDifferences({{"GraphicalInspection1", ItemUse::Hub, "&Graphical Inspection"}})}},
        {GraphKind::AutoCorrelationTest, {commonDifferences({{"AmplitudeEstimation1", ItemUse::Missing}})}},
        {GraphKind::PlotGraph, {commonDifferences({{"Copy1", ItemUse::NoCommand}})}},
        {GraphKind::PartialAutoCorrelationTest,
         {commonDifferences({{"EstimationofTrendinAmplitude1", ItemUse::NoCommand}})}},
        {GraphKind::Amplitude, {commonDifferences({})}},
    };
    // The map has no entry for SpectralDensity or TrendInAmplitude; the list kind leads them to
    // the AutoCorrelation and Amplitude menus. A list kind without an entry would make at() throw.
    return menus.at(graphKindInfo(kind).listKind);
}

const PanelRow& graphActivationRow(GraphKind kind)
{
    static const std::map<GraphKind, PanelRow> rows = [] {
        std::map<GraphKind, PanelRow> all;
        for (GraphKind k : graphListKinds)
            all[k] = commonActivation(graphKindInfo(k).panel);
        // These two must follow the loop, which would otherwise overwrite them with common rows.
        // They name only two panels each and say nothing of the others.
        all[GraphKind::Regression] = {{"ETools", false}, {"RGTools", true}};
        all[GraphKind::Amplitude] = {{"ETools", false}, {"AmTools", true}};
        return all;
    }();
    return rows.at(graphKindInfo(kind).listKind);
}

const PanelRow& graphDeactivationRow(GraphKind kind)
{
    static const std::map<GraphKind, PanelRow> rows = [] {
        std::map<GraphKind, PanelRow> all;
        for (GraphKind k : graphListKinds)
            all[k] = commonDeactivation(true);
        // These two kinds keep ETools hidden when they are left, while the loop's rows show it
        // again. As above, the replacements have to come after the loop.
        all[GraphKind::AutoCorrelation] = commonDeactivation(false);
        all[GraphKind::PartialAutoCorrelationTest] = commonDeactivation(false);
        all[GraphKind::Regression] = {{"RGTools", false}, {"ETools", true}};
        all[GraphKind::Amplitude] = {{"ETools", true}, {"AmTools", false}};
        return all;
    }();
    return rows.at(graphKindInfo(kind).listKind);
}
