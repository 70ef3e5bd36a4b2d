#pragma once

#include <string_view>
#include <vector>

// A panel switching row: panel visibility changes applied in order when a
// child window becomes or stops being the active child.
struct PanelChange {
    std::string_view panel;
    bool show;
};
using PanelRow = std::vector<PanelChange>;

// The frame's tool panels in their stacking order from the top.
const std::vector<std::string_view>& panelOrder();

// The rows of the shell's windows.
const PanelRow& worksheetActivationRow();
const PanelRow& worksheetDeactivationRow();
const PanelRow& resultsSheetActivationRow();
const PanelRow& resultsSheetDeactivationRow();
const PanelRow& stepperActivationRow();
const PanelRow& stepperDeactivationRow();
