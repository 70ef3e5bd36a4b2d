#include "analyses/gui/output_sheet_refresh.h"

#include <vector>

#include "app/gui/shell.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
WorksheetWindow* lastWorksheet()
{
    const std::vector<WorksheetWindow*> sheets = openWorksheets();
    return sheets.empty() ? nullptr : sheets.back();
}
}  // namespace

OutputSheetRefresh::OutputSheetRefresh() : before_(lastWorksheet()) {}

OutputSheetRefresh::~OutputSheetRefresh()
{
    if (WorksheetWindow* output = lastWorksheet(); output && output != before_)
        output->gridChanged();
}
