#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/analysis_base.h"
#include "common/workbench.h"
#include "worksheet/variable_picker.h"

class GridStore;

// The output worksheet of one trend regression, moving average or
// exponential smoothing OK: one column per processed variable from column A
// on, the sheet widening past its columns as needed, its row count never
// shrinking below a column written before. Once the columns of Selected
// entries 0 and 1 both exist, the multistep keys name them.
class OutputSheet {
public:
    explicit OutputSheet(WorksheetRef sheet) : sheet_(sheet) {}

    // Names the first column whose name cell is empty with the variable's
    // name and the suffix (".LR", ".MA" ...) and returns it.
    std::size_t addColumn(const PickedVariable& variable, std::string_view suffix);
    // The row count becomes rowCount unless an earlier column needs more.
    void holdRows(std::size_t rowCount);

    GridStore& grid() { return *sheet_.grid; }

private:
    WorksheetRef sheet_;
    std::size_t rows_ = 0;
    std::optional<std::string> firstKey_;
    std::optional<std::string> secondKey_;
};

// The OK of moving average and exponential smoothing once their fields have
// passed: the column check of every picked variable, each followed by
// `accepts` on its values (which shows its own message when it refuses);
// the first failure stops before anything is made. Then, unless the
// Selected list is empty, one output worksheet and `write` for each variable
// in worksheet and column order, and the dialog closes.
using AcceptsValues = std::function<bool(const std::vector<long double>& values)>;
using WriteColumn =
    std::function<void(OutputSheet& output, const PickedVariable& variable, const std::vector<long double>& values)>;
void runOutputSheetAnalysis(const AnalysisRun& run, const std::vector<std::string>& selected,
                            const AcceptsValues& accepts, const WriteColumn& write);
