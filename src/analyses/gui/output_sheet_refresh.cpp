/*
 * Calls gridChanged, on destruction, for worksheets past the count taken at construction: 2 before
 * and 4 after refresh indexes 2 and 3.
 */
#include "analyses/gui/output_sheet_refresh.h"

#include <vector>

#include "app/gui/shell.h"
#include "worksheet/gui/worksheet_window.h"

OutputSheetRefresh::OutputSheetRefresh() : before_(openWorksheets().size()) {}

OutputSheetRefresh::~OutputSheetRefresh()
{
    const std::vector<WorksheetWindow*> sheets = openWorksheets();
    for (std::size_t i = before_; i < sheets.size(); ++i)
        sheets[i]->gridChanged();
}
