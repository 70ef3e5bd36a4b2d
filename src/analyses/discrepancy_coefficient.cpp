#include "analyses/discrepancy_coefficient.h"

#include <cstddef>

#include "analyses/pending_base.h"
#include "analyses/stats/column_statistics.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "common/workbench.h"
#include "results/report_sink.h"

namespace {

struct Discrepancy {
    double u, u1, u2, u3;
};

long double square(long double x) { return x * x; }

}  // namespace

bool runDiscrepancyCoefficient(const std::vector<std::string>& selected, Workbench& workbench)
{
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
    if (!checkColumn(*model) || !checkColumn(*real))
        return false;

    const std::vector<long double> x = columnValues(a, model->column);
    const std::vector<long double> y = columnValues(b, real->column);
    const std::size_t n = x.size();
    const double m1 = columnMean(x).mean;
    const double m2 = columnMean(y).mean;
    const double s1 = storeDouble(checkedSqrt(centralMoment(x, 2, m1)));
    const double s2 = storeDouble(checkedSqrt(centralMoment(y, 2, m2)));
    double sumDeviations = 0, sumProducts = 0, sumDifferences = 0;
    for (std::size_t t = 0; t < n; ++t) {
        sumDeviations = storeDouble(sumDeviations + square((x[t] - m1) - (y[t] - m2)));
        sumProducts = storeDouble(sumProducts + (x[t] - m1) * (y[t] - m2));
        sumDifferences = storeDouble(sumDifferences + square(x[t] - y[t]));
    }

    // A constant series has no correlation and identical series no error to
    // split: report the reason instead of dividing by zero.
    if (s1 == 0 || s2 == 0) {
        const SelectedColumn& constant = s1 == 0 ? *model : *real;
        messageBoxes().error(keyOf(constant) + " Has No Variance");
        return false;
    }
    if (sumDifferences == 0) {
        messageBoxes().error("The Two Series Are Identical");
        return false;
    }

    const long double count = static_cast<long double>(n);
    const double r = storeDouble(sumProducts * (1.0L / (count * s2 * s1)));
    const double meanSquaredError = storeDouble(sumDifferences / count);
    const Discrepancy result{
        storeDouble(checkedSqrt(sumDeviations / count) / (static_cast<long double>(s1) + s2)),
        storeDouble(square(static_cast<long double>(m1) - m2) / meanSquaredError),
        storeDouble(square(static_cast<long double>(s1) - s2) / meanSquaredError),
        storeDouble((1.0L - r) * 2.0L * s1 * s2 / meanSquaredError),
    };

    ReportSink& report = workbench.results();
    for (const std::string& line :
         {std::string(" "), std::string("Discrepancy Coefficient Calculations"), std::string(" "), labelLine(*model),
          locationLine(*model), labelLine(*real), locationLine(*real), std::string(" "),
          "# Of Data Points\t" + std::to_string(n), std::string(" "), "U:\t\t" + formatFixed(result.u),
          std::string(""), "U1\t\t" + formatFixed(result.u1), "U2\t\t" + formatFixed(result.u2),
          "U3\t\t" + formatFixed(result.u3), std::string("")})
        report.appendLine(line);
    return true;
}
