// A linear trend fit of one variable of 1,000,000 data points through the
// real analysis: report lines, output sheet and the filled chart model; best
// of 5, limit 0.3 s.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "../tests/common/fake_workbench.h"
#include "analyses/trend_regression.h"
#include "common/numbers.h"

int main()
{
    constexpr std::size_t points = 1'000'000;
    FakeWorkbench bench;
    GridStore& sheet = bench.addWorksheet();
    sheet.setCell(2, 1, "y");
    for (std::size_t k = 1; k <= points; ++k)
        sheet.setCell(2, k + 1, formatGeneral(0.001L * k + std::sin(0.01L * k)));

    constexpr int runs = 5;
    double seconds = 1e30;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        bool finished = false;
        runTrendRegression({bench, [&] { finished = true; }}, {"1", "0", TrendModel::Linear, {"y.W1.B"}});
        seconds = std::min(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!finished || bench.charts.size() != std::size_t(run + 1) ||
            bench.charts.back().model.pointCount() != static_cast<int>(points)) {
            std::puts("trend fit did not complete");
            return 1;
        }
    }
    std::printf("linear trend fit, %zu points: %.3f s (limit 0.3 s, best of %d)\n", points, seconds, runs);
    std::printf("%s\n%s\n", bench.lines[6].c_str(), bench.lines[7].c_str());
    return seconds <= 0.3 ? 0 : 1;
}
