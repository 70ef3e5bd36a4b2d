#pragma once

class WorksheetWindow;

// An analysis writes its output worksheet's cells behind the view; shows
// them once the run ends, also when it failed half-way.
class OutputSheetRefresh {
public:
    OutputSheetRefresh();
    ~OutputSheetRefresh();
    OutputSheetRefresh(const OutputSheetRefresh&) = delete;
    OutputSheetRefresh& operator=(const OutputSheetRefresh&) = delete;

private:
    WorksheetWindow* before_;
};
