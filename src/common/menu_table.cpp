/*
 * Holds the common menu as a flat, ordered table and derives each window kind's menu from it.
 * resolveMenu walks the table once, gives an entry a default use and then applies the variant's
 * difference, matched by component name. Nesting exists only as depth numbers and row order, so
 * moving a row can move it to another menu.
 */
#include "common/menu_table.h"

#include <algorithm>

// Built on the first call and shared from then on. An entry's items follow it directly, one level
// deeper. The component names are the keys the variants match, odd spellings included: renaming
// one here alone leaves its difference without effect.
const std::vector<MenuEntry>& commonMenu()
{
    static const std::vector<MenuEntry> table = {
        {0, "&File", "", "File1", ""},
        {1, "Clear &Results Sheet", "Ctrl+R", "Clear", "ClearClick"},
        {1, "&New", "Ctrl+N", "New1", "New1Click"},
        {1, "&Open", "Ctrl+O", "Open1", "Open1Click"},
        {1, "&Save", "Ctrl+S", "Save1", ""},
        {1, "Save &As", "", "SaveAs1", ""},
        {1, "&Close", "", "Close1", "Close1Click"},
        {1, "-", "", "N1", ""},
        {1, "&Print", "Ctrl+P", "Print1", "Print1Click"},
        {1, "-", "", "N2", ""},
        {1, "E&xit", "", "Exit1", "Exit1Click"},
        {0, "&Edit", "", "Edit1", ""},
        {1, "Cu&t", "Ctrl+X", "Cut1", "Cut1Click"},
        {1, "&Copy", "Ctrl+C", "Copy1", "Copy1Click"},
        {1, "&Paste", "Ctrl+V", "Paste1", "Paste1Click"},
        {1, "Paste &Special", "", "PasteSpecial1", "PasteSpecial1Click"},
        {1, "-", "", "N3", ""},
        {1, "&Delete", "Del", "Delete1", "Delete1Click"},
        {0, "&Statistics", "", "Statistics1", ""},
        {1, "Trend &Regression", "", "Regression1", "Regression1Click"},
        {1, "Smoothing", "", "Smoothing1", ""},
        {2, "Moving Average", "", "MovingAverage1", "MovingAverage1Click"},
        {2, "Exponential Smoothing", "", "ExponentialSmoothing1", "Exponentialsmoothing1Click"},
        {1, "&Moments", "", "Moments1", "Moments1Click"},
        {1, "&AutoCorrelation", "", "AutoCorrelation1", "AutoCorrelation1Click"},
        {1, "&Partial AutoCorrelation", "", "PartialAutoCorrelation1", "PartialAutoCorrelation1Click"},
        {1, "&Cross Correlation", "", "CrossCorrelation1", "CrossCorrelation1Click"},
        {1, "Spectral Density Function", "", "SpectralDensityFunction1", "SpectralDensityFunction1Click"},
        {1, "A&mplitude Estimation", "", "AmplitudeEstimation1", ""},
        {2, "Constant Amplitude Estimation", "", "ConstantAmplitudeEstimation1",
         "ConstantAmplitudeEstimation1Click"},
        {2, "Estimation of Trend in Amplitude", "", "EstimationofTrendinAmplitude1",
         "EstimationofTrendinAmplitude1Click"},
        {1, "&Discrepancy Coefficient", "", "DiscrepencyCoefficient1", "DiscrepencyCoefficient1Click"},
        {1, "&Tests", "", "Tests1", ""},
        {2, "&AutoCorrelation Test", "", "AutoCorrelationTest1", "AutoCorrelationTest1Click"},
        {2, "&Partial AutoCorrelation Test", "", "PartialAutoCorrelationTest1",
         "PartialAutoCorrelationTest1Click"},
        {2, "-", "", "N4", ""},
        {2, "MultiStep Validation Test", "", "MultiStepValdationTest1", "MultiStepValdationTest1Click"},
        {1, "Graphical Inspection", "", "GraphicalInspection1", "GraphicalInspection1Click"},
        {0, "&Graph", "", "Graph1", ""},
        {1, "&Instructions", "", "Instructions1", "Instructions1Click"},
        {1, "Plot &Graph", "", "PlotGraph1", "PlotGraph1Click"},
        {0, "&Windows", "", "Windows1", ""},
        {1, "&Tile", "", "Tile1", ""},
        {2, "&Horizontal", "", "Hori1", "Hori1Click"},
        {2, "&Vertical", "", "Vertical1", "Vertical1Click"},
        {1, "Cascade", "", "Cascade1", "Cascade1Click"},
        {0, "&Help", "", "Help1", ""},
        {1, "&Read Me", "", "ReadMe1", "ReadMe1Click"},
        {1, "&About", "", "About1", "About1Click"},
    };
    return table;
}

std::vector<ResolvedEntry> resolveMenu(const MenuVariant& variant)
{
    const auto& table = commonMenu();
    std::vector<ResolvedEntry> result;
    int skipBelow = -1;  // depth of a missing entry whose items are skipped
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MenuEntry& entry = table[i];
        // Passes over the items of a missing submenu. With AmplitudeEstimation1 missing at depth
        // 1, its two depth 2 rows are skipped, and the next depth 1 row, DiscrepencyCoefficient1,
        // ends the skipping.
        if (skipBelow >= 0 && entry.depth > skipBelow)
            continue;
        skipBelow = -1;
        // The default use follows from the handler alone. Save1 has none, so in a variant that
        // does not list it the item would be enabled and do nothing.
        ResolvedEntry resolved{entry.depth,
                               std::string(entry.caption),
                               std::string(entry.shortcut),
                               std::string(entry.component),
                               std::string(entry.handler),
                               entry.handler.empty() ? ItemUse::NoCommand : ItemUse::Hub};
        // Looks one row ahead in the common table, not in the result, so a submenu whose items are
        // each marked Missing still counts as having items.
        resolved.hasItems = i + 1 < table.size() && table[i + 1].depth > entry.depth;
        // Done before the differences are applied, so a difference can still replace this use.
        if (resolved.separator() || resolved.hasItems)
            resolved.use = ItemUse::NoCommand;
        // The first match wins if a component is listed twice, and a difference that names no row
        // is ignored.
        auto difference = std::find_if(variant.differences.begin(), variant.differences.end(),
                                       [&](const MenuDifference& d) { return d.component == entry.component; });
        if (difference != variant.differences.end()) {
            if (difference->use == ItemUse::Missing) {
                // Set for a plain item too, where it skips nothing, since the next row is not
                // deeper.
                skipBelow = entry.depth;
                continue;
            }
            resolved.use = difference->use;
            if (!difference->caption.empty())
                resolved.caption = std::string(difference->caption);
        }
        result.push_back(std::move(resolved));
    }
    return result;
}

// Rows not listed keep the table's use, so New1 still runs the hub's handler. Print1 and the edit
// items have hub handlers in the table, which these uses override.
const MenuVariant& worksheetMenu()
{
    static const MenuVariant variant{{
        {"Save1", ItemUse::Own},
        {"SaveAs1", ItemUse::Own},
        {"Close1", ItemUse::Own},
        {"Print1", ItemUse::Own},
        {"Cut1", ItemUse::OwnWhileActive},
        {"Copy1", ItemUse::OwnWhileActive},
        {"Paste1", ItemUse::OwnWhileActive},
        {"Delete1", ItemUse::OwnWhileActive},
        {"PasteSpecial1", ItemUse::NoCommand},
    }};
    return variant;
}

// Print1 and the edit items are not listed, so here they go to the hub, unlike in the worksheet's
// menu.
const MenuVariant& resultsSheetMenu()
{
    static const MenuVariant variant{{
        {"Save1", ItemUse::Disabled},
        {"SaveAs1", ItemUse::Disabled},
        {"Close1", ItemUse::Disabled},
    }};
    return variant;
}

// AmplitudeEstimation1 takes its two items with it, so they need no rows here. Copy1 stays enabled
// without a command, while Cut1 and Paste1 are disabled.
const MenuVariant& stepperMenu()
{
    static const MenuVariant variant{{
        {"Save1", ItemUse::Disabled},
        {"SaveAs1", ItemUse::Disabled},
        {"Close1", ItemUse::Disabled},
        {"Print1", ItemUse::Disabled},
        {"Cut1", ItemUse::Disabled},
        {"Paste1", ItemUse::Disabled},
        {"PasteSpecial1", ItemUse::Disabled},
        {"Delete1", ItemUse::Disabled},
        {"Copy1", ItemUse::NoCommand},
        {"AmplitudeEstimation1", ItemUse::Missing},
    }};
    return variant;
}
