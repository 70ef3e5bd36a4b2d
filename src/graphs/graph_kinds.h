#pragma once

#include <string>
#include <string_view>

#include "app/panel_rows.h"
#include "common/menu_table.h"
#include "common/workbench.h"

class ChartModel;

// What the eight graph window kinds (and the two callers that share a kind)
// differ in, as data.
struct GraphKindInfo {
    GraphKind listKind;          // the kind whose list, counter, panel and popup it uses
    std::string_view form;       // the form's name, the window's objectName
    std::string_view captionPrefix;
    std::string_view panel;      // its tool panel
    std::string_view fontsPopup; // the frame's popup of its Fonts button
    int left, top, width, height;  // place and size as the form stores them
};

const GraphKindInfo& graphKindInfo(GraphKind kind);

// The kinds with a window class and list of their own, in the order of the
// frame's panels.
constexpr GraphKind graphListKinds[] = {
    GraphKind::Regression,          GraphKind::AutoCorrelation,     GraphKind::CrossCorrelation,
    GraphKind::PartialAutoCorrelation, GraphKind::AutoCorrelationTest, GraphKind::PartialAutoCorrelationTest,
    GraphKind::PlotGraph,           GraphKind::Amplitude,
};

// The design settings of the chart and the opener's own settings, in order.
// Regression and amplitude charts take the variable label as their left title.
// The Plot Graph chart's popup menu is registered by its window.
void applyOpenerSettings(GraphKind kind, ChartModel& chart, const std::string& variableLabel);

// The window kind's menu differences and its panel switching rows.
const MenuVariant& graphMenu(GraphKind kind);
const PanelRow& graphActivationRow(GraphKind kind);
const PanelRow& graphDeactivationRow(GraphKind kind);
