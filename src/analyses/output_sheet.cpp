/*
 * Places named columns on an output worksheet and runs the frame that its analyses share.
 * runOutputSheetAnalysis collects the checked values of all picked variables before it asks for a
 * sheet, then calls write once per variable; write uses the OutputSheet to name a column and set
 * the row count.
 */
#include "analyses/output_sheet.h"

#include <algorithm>
#include <utility>

#include "analyses/multistep_state.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_grid.h"

std::size_t OutputSheet::addColumn(const PickedVariable& variable, std::string_view suffix)
{
    GridStore& grid = *sheet_.grid;
    std::size_t column = 1;
    while (!grid.cell(column, 1).empty())
        ++column;
    growColumnsTo(grid, column);
    grid.setCell(column, 1, variable.name + std::string(suffix));

    if (variable.selectedIndex == 0)
        firstKey_ = VariableKey(grid, sheet_.number, column);
    if (variable.selectedIndex == 1)
        secondKey_ = VariableKey(grid, sheet_.number, column);
    // Entry 1 can come before entry 0 in worksheet order, so the keys wait for both columns. A run
    // with one variable leaves the earlier keys as they were.
    if (firstKey_ && secondKey_) {
        multiStepState().MultiStepVariable1 = *firstKey_;
        multiStepState().MultiStepVariable2 = *secondKey_;
    }
    return column;
}

void OutputSheet::holdRows(std::size_t rowCount)
{
    rows_ = std::max(rows_, rowCount);
    sheet_.grid->setRowCount(rows_);
}

void runOutputSheetAnalysis(const AnalysisRun& run, const std::vector<std::string>& selected,
                            const AcceptsValues& accepts, const WriteColumn& write)
{
    const std::vector<PickedVariable> picked = selectedVariableWalk(run.bench, selected);
    std::vector<std::vector<long double>> values;
    for (const PickedVariable& variable : picked) {
        std::optional<std::vector<long double>> checked = checkedColumnValues(variable);
        if (!checked || !accepts(*checked))
            return;
        values.push_back(std::move(*checked));
    }
    // Tests the Selected list, not picked: if its entries match no variable, the sheet is still
    // made, without a column, and the dialog closes.
    if (selected.empty())
        return;

    OutputSheet output(run.bench.newOutputWorksheet());
    for (std::size_t i = 0; i < picked.size(); ++i)
        write(output, picked[i], values[i]);
    run.closeDialog();
}
