#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/picker_lists.h"
#include "common/workbench.h"

// The worksheet side of the variable picker: the keys of the open
// worksheets' variables and the columns that the Selected keys name.

// The Available entries: every worksheet in list order, columns 1 up to and
// including the column count, each column whose name cell is not empty.
std::vector<std::string> availableKeys(Workbench& bench);

// One worksheet column chosen by its key.
struct PickedVariable {
    WorksheetRef sheet;
    std::size_t column = 0;
    std::string name;          // the name cell
    std::string columnTitle;   // the title row cell
    std::size_t selectedIndex = 0;  // its place in the Selected list: the series number of a chart
};

// The selected-variable walk: worksheets in list order, columns 1 up to and
// including the column count, each column whose rebuilt key stands in the
// Selected list. Entries that name no column are passed over.
std::vector<PickedVariable> selectedVariableWalk(Workbench& bench, const std::vector<std::string>& selected);

// Runs the column check on every picked variable; false at the first failure
// (which the check has reported, or failed silently on a column without data).
bool checkPickedColumns(const std::vector<PickedVariable>& picked);

// The series lookup of the two-series dialogs: the first column, in walk
// order, whose key is the Selected entry at the index. An entry that names no
// column of an open worksheet is reported as key + " Is Not A Variable Of An
// Open WorkSheet" and gives nullopt.
std::optional<PickedVariable> lookUpSeries(Workbench& bench, const std::vector<std::string>& selected,
                                           std::size_t index);
