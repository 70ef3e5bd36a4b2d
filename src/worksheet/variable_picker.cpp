/*
 * Turns the keys of worksheet columns into a picker list, and selected keys back into columns. A
 * single walk over the open worksheets drives listing, multiple selection and series lookup, and
 * its callback decides whether to go on. Keys are rebuilt from the grids on every walk, so a
 * renamed variable no longer matches a key taken earlier.
 */
#include "worksheet/variable_picker.h"

#include <algorithm>

#include "common/message_boxes.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_grid.h"

namespace {

PickedVariable pickedAt(const WorksheetRef& sheet, std::size_t column, std::size_t selectedIndex)
{
    // Row 1 holds the variable name and row 0 the column title; both are copied into strings,
    // while the sheet reference still leads to the grid.
    return {sheet, column, std::string(sheet.grid->cell(column, 1)), std::string(sheet.grid->cell(column, 0)),
            selectedIndex};
}

std::string keyOf(const WorksheetRef& sheet, std::size_t column)
{
    return VariableKey(*sheet.grid, sheet.number, column);
}

// Visits columns 1 up to and including the column count of every worksheet,
// in list order, until visit returns true.
template <class Visit>
void walkColumns(Workbench& bench, Visit visit)
{
    for (const WorksheetRef& sheet : bench.worksheets())
        for (std::size_t column = 1; column <= sheet.grid->columnCount(); ++column)
            if (visit(sheet, column))
                return;
}

}  // namespace

std::vector<std::string> availableKeys(Workbench& bench)
{
    std::vector<std::string> keys;
    walkColumns(bench, [&](const WorksheetRef& sheet, std::size_t column) {
        if (!sheet.grid->cell(column, 1).empty())
            keys.push_back(keyOf(sheet, column));
        return false;
    });
    return keys;
}

std::vector<PickedVariable> selectedVariableWalk(Workbench& bench, const std::vector<std::string>& selected)
{
    std::vector<PickedVariable> picked;
    walkColumns(bench, [&](const WorksheetRef& sheet, std::size_t column) {
        // Results follow the worksheets, not the Selected list: with B's key selected before A's
        // on one sheet, A still comes first, so the index found is kept with each pick.
        if (auto index = findKey(selected, keyOf(sheet, column)))
            picked.push_back(pickedAt(sheet, column, *index));
        return false;
    });
    return picked;
}

bool checkPickedColumns(const std::vector<PickedVariable>& picked)
{
    // Stops at the first failing column, so later ones go unchecked; an empty list passes.
    return std::all_of(picked.begin(), picked.end(), [](const PickedVariable& v) {
        return checkcolumn(*v.sheet.grid, v.sheet.number, v.column);
    });
}

std::optional<PickedVariable> lookUpSeries(Workbench& bench, const std::vector<std::string>& selected,
                                           std::size_t index)
{
    // An index past the list gives nullopt without a message, and protects the selected[index]
    // reads below.
    if (index >= selected.size())
        return std::nullopt;
    std::optional<PickedVariable> found;
    walkColumns(bench, [&](const WorksheetRef& sheet, std::size_t column) {
        if (sameKey(keyOf(sheet, column), selected[index]))
            found = pickedAt(sheet, column, index);
        // Ends the walk at the first match; otherwise a later column with a matching key would
        // replace it.
        return found.has_value();
    });
    if (!found)
        messageBoxes().error(selected[index] + " Is Not A Variable Of An Open WorkSheet");
    return found;
}
