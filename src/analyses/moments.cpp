/*
 * Reports the chosen moments of the selected variables to the results sink. Column checks come
 * before the first write, so a failed column leaves the report untouched. The mean is found once
 * per variable and serves the higher moments as their centre.
 */
#include "analyses/moments.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "analyses/stats/column_statistics.h"
#include "common/numbers.h"
#include "results/report_sink.h"

namespace {
const char* const kMomentLabels[4] = {"1st Moment: ", "2nd Moment: ", "3rd Moment: ", "4th Moment: "};

void reportVariable(ReportSink& sink, const PickedVariable& variable, std::span<const long double> values,
                    const std::array<bool, 4>& moments)
{
    const ColumnMean mean = columnMean(values);
    appendHeading(sink, "Moment Calculations");
    appendVariableLines(sink, variable);
    sink.appendLine(" ");
    sink.appendLine("# Of Data Points: " + std::string(1, TAB) + std::to_string(mean.count));
    for (int order = 1; order <= 4; ++order) {
        if (!moments[order - 1])
            continue;
        // Order 1 is the mean itself, because the first moment about the mean is 0 for any data;
        // the values 1, 2, 3 report 2 here.
        const double value =
            order == 1 ? mean.mean : centralMoment(values, order, mean.mean);
        sink.appendLine(kMomentLabels[order - 1] + std::string(1, TAB) + formatFixed(value));
    }
    sink.appendLine(" ");
}
}  // namespace

void runMoments(const AnalysisRun& run, const MomentsInput& input)
{
    const std::vector<PickedVariable> picked = selectedVariableWalk(run.bench, input.selected);
    const std::optional<std::vector<std::vector<long double>>> values = checkedColumnValues(picked);
    if (!values || input.selected.empty())
        return;
    run.bench.bringResultsToFront();
    // With no box checked the results still come to the front and the dialog closes, but no
    // heading is written.
    const bool anyMoment = std::any_of(input.moments.begin(), input.moments.end(), [](bool b) { return b; });
    if (anyMoment)
        for (std::size_t i = 0; i < picked.size(); ++i)
            reportVariable(run.bench.results(), picked[i], (*values)[i], input.moments);
    run.closeDialog();
}
