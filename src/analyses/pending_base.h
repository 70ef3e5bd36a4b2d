/*
 * Matches the keys of a Selected list against the named columns of the open worksheets and formats
 * the report lines that describe a match. Row 1 of a column holds the variable's name, and a
 * column without one is passed over. Both searches build a column's key and look it up through
 * selectedIndex, so they agree on case and on duplicates.
 */
#pragma once
// Stand-ins until the shared picker base lands.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "common/workbench.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_grid.h"

inline bool sameKey(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // Folds only A to Z; other bytes, accented letters among them, must match exactly.
    auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch + 32) : ch; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// The first match wins, so a repeated key yields its earliest position and the later entry is not
// reached.
inline std::optional<std::size_t> selectedIndex(const std::vector<std::string>& selected, const std::string& key)
{
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (sameKey(selected[i], key))
            return i;
    return std::nullopt;
}

struct SelectedColumn {
    WorksheetRef worksheet;
    std::size_t column = 0;
    std::size_t selectedIndex = 0;
};

// The result follows worksheet and column order, not the order of the Selected list; selectedIndex
// keeps each entry's place in that list.
inline std::vector<SelectedColumn> selectedColumns(Workbench& wb, const std::vector<std::string>& selected)
{
    std::vector<SelectedColumn> out;
    for (const auto& ws : wb.worksheets())
        for (std::size_t c = 1; c <= ws.grid->columnCount(); ++c) {
            if (ws.grid->cell(c, 1).empty())
                continue;
            if (auto i = selectedIndex(selected, VariableKey(*ws.grid, ws.number, c)))
                out.push_back({ws, c, *i});
        }
    return out;
}

// The index must lie within selected, since the failure message reads that entry. With the same
// key in entries 0 and 1, a search for 1 finds nothing and shows the message, because the lookup
// answers 0.
inline std::optional<SelectedColumn> findSeries(Workbench& wb, const std::vector<std::string>& selected,
                                                std::size_t index)
{
    for (const auto& ws : wb.worksheets())
        for (std::size_t c = 1; c <= ws.grid->columnCount(); ++c) {
            if (ws.grid->cell(c, 1).empty())
                continue;
            auto i = selectedIndex(selected, VariableKey(*ws.grid, ws.number, c));
            if (i && *i == index)
                return SelectedColumn{ws, c, index};
        }
    messageBoxes().error(selected[index] + " Is Not A Variable Of An Open WorkSheet");
    return std::nullopt;
}

inline bool checkColumn(const SelectedColumn& v)
{
    return checkcolumn(*v.worksheet.grid, v.worksheet.number, v.column);
}

inline std::string keyOf(const SelectedColumn& v) { return VariableKey(*v.worksheet.grid, v.worksheet.number, v.column); }

inline std::string labelLine(const SelectedColumn& v)
{
    return "Data Label:\t" + std::string(v.worksheet.grid->cell(v.column, 1));
}

inline std::string locationLine(const SelectedColumn& v)
{
    // Row 0 supplies the column's label, above the name in row 1.
    return "Location:\t\tWorkSheet " + std::to_string(v.worksheet.number) + " Column:" +
           std::string(v.worksheet.grid->cell(v.column, 0));
}
