#include "analyses/percent_error_in_moments.h"

#include <cmath>
#include <cstddef>

#include "analyses/pending_base.h"
#include "analyses/stats/column_statistics.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "common/workbench.h"
#include "results/report_sink.h"

namespace {

// Relative to the real series, as a fraction.
std::string relativeError(long double model, long double real)
{
    return formatFixed(std::fabs(checkedDivide(model - real, real)));
}

}  // namespace

bool runPercentErrorInMoments(const std::vector<std::string>& selected, Workbench& workbench)
{
    for (const auto& variable : selectedColumns(workbench, selected))
        if (!checkColumn(variable))
            return false;
    const auto model = findSeries(workbench, selected, 0);
    if (!model)
        return false;
    const auto real = findSeries(workbench, selected, 1);
    if (!real)
        return false;
    const GridStore& a = *model->worksheet.grid;
    const GridStore& b = *real->worksheet.grid;
    if (countDataPoints(a, model->column) != countDataPoints(b, real->column)) {
        messageBoxes().error("Number Of Data Points Does Not Match");
        return false;
    }

    const std::vector<long double> x = columnValues(a, model->column);
    const std::vector<long double> y = columnValues(b, real->column);
    const std::size_t n = x.size();
    const double m1 = columnMean(x).mean;
    const double m2 = columnMean(y).mean;
    const double v1 = centralMoment(x, 2, m1);
    const double v2 = centralMoment(y, 2, m2);

    ReportSink& report = workbench.results();
    for (const std::string& line :
         {std::string(" "), std::string("% Error In 1st And 2nd Moments"), std::string(" "), labelLine(*model),
          locationLine(*model), std::string(" "), labelLine(*real), locationLine(*real), std::string(" "),
          "# Of Data Points: \t" + std::to_string(n),
          "1st Moment1: \t" + formatFixed(m1) + "\t1st Moment2:\t" + formatFixed(m2),
          "2nd Moment1: \t" + formatFixed(v1) + "\t2nd Moment2:\t" + formatFixed(v2), std::string(" ")})
        report.appendLine(line);
    report.appendLine("% Error In 1st Moments: \t" + relativeError(m1, m2));
    report.appendLine("% Error In 2nd Moments: \t" + relativeError(checkedSqrt(v1), checkedSqrt(v2)));
    report.appendLine(" ");
    return true;
}
