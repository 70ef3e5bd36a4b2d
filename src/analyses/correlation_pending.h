/*
 * Matches the keys of a Selected list with the columns of the open worksheets. Both walks go
 * through the worksheets in workbench order and the columns from 1 up, skip a column whose row 1
 * cell is empty, and compare keys through selectedPlace. One collects every match, the other stops
 * at the match for one entry.
 */
#pragma once
// Stand-ins for the picker's selected-variable walk and series lookup until
// they land.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "common/workbench.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_grid.h"

namespace pending {

// Folds ASCII letters only ('A' 65 becomes 'a' 97); all other bytes must be equal.
inline bool sameKey(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch + 32) : ch; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// The first equal entry wins, so a repeated key yields its lowest index.
inline std::optional<std::size_t> selectedPlace(const std::vector<std::string>& selected, const std::string& key)
{
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (sameKey(selected[i], key))
            return i;
    return std::nullopt;
}

struct SelectedVariable {
    WorksheetRef worksheet;
    std::size_t column = 0;
    std::size_t place = 0;  // in the Selected list
};

// The result is in worksheet order, with place keeping the list position; a key that matches no
// column is left out without a message.
inline std::vector<SelectedVariable> selectedVariables(Workbench& wb, const std::vector<std::string>& selected)
{
    std::vector<SelectedVariable> out;
    for (const WorksheetRef& ws : wb.worksheets())
        for (std::size_t c = 1; c <= ws.grid->columnCount(); ++c) {
            if (ws.grid->cell(c, 1).empty())
                continue;
            if (auto place = selectedPlace(selected, VariableKey(*ws.grid, ws.number, c)))
                out.push_back({ws, c, *place});
        }
    return out;
}

// index must be below selected.size(), since the error text reads selected[index] unchecked.
inline std::optional<SelectedVariable> findSeries(Workbench& wb, const std::vector<std::string>& selected,
                                                  std::size_t index)
{
    for (const WorksheetRef& ws : wb.worksheets())
        for (std::size_t c = 1; c <= ws.grid->columnCount(); ++c) {
            if (ws.grid->cell(c, 1).empty())
                continue;
            auto place = selectedPlace(selected, VariableKey(*ws.grid, ws.number, c));
            if (place && *place == index)
                return SelectedVariable{ws, c, index};
        }
    messageBoxes().error(selected[index] + " Is Not A Variable Of An Open WorkSheet");
    return std::nullopt;
}

}  // namespace pending
