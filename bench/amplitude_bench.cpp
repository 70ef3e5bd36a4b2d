// Each amplitude model and each trend-in-amplitude method on one variable of
// 100,000 data points (Period 100) through the real analysis: report lines
// and the filled chart model.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

#include "../tests/common/fake_workbench.h"
#include "analyses/amplitude_estimation.h"
#include "analyses/trend_in_amplitude.h"
#include "common/numbers.h"

namespace {

// Gives each analysis a fresh fake workbench, so the chart and report lines checked afterwards
// come from that one run. The clock covers the analysis call alone; the sheet is filled before it
// starts. A case passes when it reported completion, left one chart with all points and some
// report lines, and took less than a second; main folds these results into the exit code.
constexpr std::size_t kPoints = 100'000;

// A slowly growing oscillation of period 100 about a level of 50.
void fillSheet(FakeWorkbench& bench)
{
    GridStore& sheet = bench.addWorksheet();
    sheet.setCell(2, 1, "y");
    // Row 1 holds the title, so point k goes to row k + 1. The phase starts at zero: k = 26 is a
    // quarter period in, giving 50 + 10.0026 * 1 = 60.0026.
    for (std::size_t k = 1; k <= kPoints; ++k)
        sheet.setCell(2, k + 1,
                      formatGeneral(50 + (10 + 1e-4L * k) * std::sin(6.283185307179586477L * (k - 1) / 100)));
}

bool timed(const char* name, const std::function<void(const AnalysisRun&)>& analysis)
{
    FakeWorkbench bench;
    fillSheet(bench);
    bool finished = false;
    const auto start = std::chrono::steady_clock::now();
    analysis({bench, [&] { finished = true; }});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The size test comes before charts[0], so a run that made no chart fails here instead of
    // indexing an empty list.
    const bool filled = finished && bench.charts.size() == 1 &&
                        bench.charts[0].model.pointCount() == static_cast<int>(kPoints) && !bench.lines.empty();
    // The block's last line with a number (the trigonometric and Winters blocks end on " ").
    const std::string& last = filled ? bench.lines[bench.lines.size() - (bench.lines.back() == " " ? 2 : 1)] : "";
    std::printf("%-32s %zu points: %.3f s (limit 1 s)  %s\n", name, kPoints, seconds,
                filled ? last.c_str() : "did not complete");
    return filled && seconds < 1.0;
}

AmplitudeEstimationInput estimation(AmplitudeModel model)
{
    return {"1", "100", model, false, {"y.W1.B"}};
}

}  // namespace

int main()
{
    bool ok = true;
    // &= does not short-circuit, so after a failed case the later ones still run and print.
    ok &= timed("trigonometric", [](const AnalysisRun& run) {
        runAmplitudeEstimation(run, estimation(AmplitudeModel::Trigonometric));
    });
    ok &= timed("Winters", [](const AnalysisRun& run) {
        runAmplitudeEstimation(run, estimation(AmplitudeModel::Winters));
    });
    ok &= timed("constant method", [](const AnalysisRun& run) {
        runAmplitudeEstimation(run, estimation(AmplitudeModel::ConstantMethod));
    });
    for (TrendMethod method : {TrendMethod::Asymmetric, TrendMethod::Symmetric, TrendMethod::Regression}) {
        // Indexed by the enumerator's value, so the order must follow TrendMethod.
        const char* names[] = {"trend, 1st method (asymmetric)", "trend, 2nd method (symmetric)",
                               "trend, 3rd method (regression)"};
        ok &= timed(names[static_cast<int>(method)], [method](const AnalysisRun& run) {
            runTrendInAmplitude(run, {"1", "100", method, {"y.W1.B"}});
        });
    }
    return ok ? 0 : 1;
}
