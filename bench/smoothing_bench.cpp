// A moving average (10 terms) and an exponential smoothing (a = 0.1) of one
// variable of 1,000,000 data points through the real analyses: from the
// worksheet texts to the filled output worksheet.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

#include "../tests/common/fake_workbench.h"
#include "analyses/exponential_smoothing.h"
#include "analyses/moving_average.h"
#include "common/numbers.h"

namespace {
constexpr std::size_t points = 1'000'000;

// Seconds of the run, or a negative value when it did not fill its column.
double timed(const char* name, const std::function<void(const AnalysisRun&)>& analysis)
{
    FakeWorkbench bench;
    GridStore& sheet = bench.addWorksheet();
    sheet.setCell(2, 1, "y");
    for (std::size_t k = 1; k <= points; ++k)
        sheet.setCell(2, k + 1, formatGeneral(0.001L * k + std::sin(0.01L * k)));

    const auto start = std::chrono::steady_clock::now();
    bool finished = false;
    analysis({bench, [&] { finished = true; }});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const GridStore& output = bench.sheet(bench.outputSheets.back());
    if (!finished || output.rowCount() != points + 3) {
        std::printf("%s did not complete\n", name);
        return -1;
    }
    std::printf("%s, %zu points: %.3f s (limit 1 s); first values %s, %s\n", name, points, seconds,
                std::string(output.cell(1, 2)).c_str(), std::string(output.cell(1, 3)).c_str());
    return seconds;
}
}  // namespace

int main()
{
    const double average = timed("moving average, 10 terms", [](const AnalysisRun& run) {
        runMovingAverage(run, {"10", {"y.W1.B"}});
    });
    const double smoothing = timed("exponential smoothing, a = 0.1", [](const AnalysisRun& run) {
        runExponentialSmoothing(run, {"0.1", {"y.W1.B"}});
    });
    return average >= 0 && average < 1.0 && smoothing >= 0 && smoothing < 1.0 ? 0 : 1;
}
