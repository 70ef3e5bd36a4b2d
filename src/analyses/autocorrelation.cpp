#include "analyses/autocorrelation.h"

#include <algorithm>
#include <cstdlib>

#include "analyses/correlation_pending.h"
#include "analyses/stats/column_statistics.h"
#include "analyses/lag_fields.h"
#include "analyses/stats/lagged_sums.h"
#include "analyses/variable_lines.h"
#include "common/command_error.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "common/workbench.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"

using namespace pending;

namespace {

// The chart's point count is packed into 16 bits.
constexpr int kMaxPoints = 32767;

struct Variable {
    SelectedVariable selected;
    std::vector<long double> values;
    double mean = 0.0;
    double c0 = 0.0;
};

// Every selected variable in worksheet and column order with its c(0); a
// variable without variance is reported and stops the run.
std::optional<std::vector<Variable>> loadVariables(const std::vector<SelectedVariable>& walk,
                                                   const std::vector<std::string>& selected)
{
    std::vector<Variable> variables;
    for (const SelectedVariable& s : walk) {
        Variable v{s, columnValues(*s.worksheet.grid, s.column)};
        v.mean = columnMean(v.values).mean;
        v.c0 = autoCovariances(v.values, v.mean, 0, 0)[0];
        if (v.c0 == 0.0) {
            messageBoxes().error(selected[s.place] + " Has No Variance");
            return std::nullopt;
        }
        variables.push_back(std::move(v));
    }
    return variables;
}

void reportVariable(const Variable& v, const LagRange& lags, ReportSink& report, ChartModel& chart)
{
    report.appendLine(" ");
    report.appendLine("AutoCorrelation Calculations");
    report.appendLine(" ");
    appendVariableLines(report, *v.selected.worksheet.grid, v.selected.worksheet.number, v.selected.column);
    report.appendLine(" ");
    const int n = static_cast<int>(v.values.size());
    chart.setThisSerie(static_cast<int>(v.selected.place));
    report.appendLine("# Of Data Points\t" + std::to_string(n));
    report.appendLine(" ");
    // Lags above n - 1 get no line; c(-k) = c(k), so one table of |lag| serves.
    const int top = std::min(lags.hi, n - 1);
    if (lags.lo <= top) {
        const int low = lags.lo <= 0 && top >= 0 ? 0 : std::min(std::abs(lags.lo), std::abs(top));
        const int high = std::min(std::max(std::abs(lags.lo), std::abs(top)), n - 1);
        const std::vector<double> c = low <= high ? autoCovariances(v.values, v.mean, low, high)
                                                  : std::vector<double>{};
        for (int lag = lags.lo; lag <= top; ++lag) {
            const int a = std::abs(lag);
            const double cl = a < n ? c[a - low] : 0.0;
            const double r = storeDouble(cl / static_cast<long double>(v.c0));
            report.appendLine("Lag:\t" + std::to_string(lag) + "\tr(k):\t" + formatFixed(r));
            chart.setPointValue(lag - lags.lo, r);
        }
    }
    report.appendLine("");
}

}  // namespace

bool runAutocorrelation(const AutocorrelationInput& input, Workbench& workbench,
                        const std::function<void()>& closeDialog)
{
    if (!lagFieldsValid(input.fromLag, input.toLag, LagSign::Any))
        return false;
    const std::vector<SelectedVariable> walk = selectedVariables(workbench, input.selected);
    for (const SelectedVariable& s : walk)
        if (!checkcolumn(*s.worksheet.grid, s.worksheet.number, s.column))
            return false;
    if (input.selected.empty())
        return false;
    const LagRange lags = convertLagRange(input.fromLag, input.toLag);
    if (lags.points() > kMaxPoints)
        throw CommandError("Range check error");
    const std::optional<std::vector<Variable>> variables = loadVariables(walk, input.selected);
    if (!variables)
        return false;

    ChartModel& chart = workbench.openChart(GraphKind::AutoCorrelation);
    const int series = static_cast<int>(input.selected.size());
    chart.dataOpen(series, lags.points());
    for (int s = 0; s < series; ++s) {
        chart.setThisSerie(s);
        for (int p = 0; p < lags.points(); ++p)
            chart.setPointValue(p, 0.0L);
    }
    for (int lag = lags.lo; lag <= lags.hi; ++lag)
        chart.setPointLabel(lag - lags.lo, std::to_string(lag));
    for (const Variable& v : *variables)
        reportVariable(v, lags, workbench.results(), chart);

    closeDialog();
    workbench.bringResultsToFront();
    chart.dataClose();
    workbench.bringChartToFront();
    return true;
}
