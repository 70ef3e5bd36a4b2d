#pragma once

#include <cstddef>

// An analysis writes its output worksheets' cells behind their views; shows
// every worksheet the run made once it ends, also when it failed half-way.
class OutputSheetRefresh {
public:
    OutputSheetRefresh();
    ~OutputSheetRefresh();
    OutputSheetRefresh(const OutputSheetRefresh&) = delete;
    OutputSheetRefresh& operator=(const OutputSheetRefresh&) = delete;

private:
    std::size_t before_;  // the worksheets open before the run; new ones come at the tail
};
