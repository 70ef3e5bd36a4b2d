// Times the autocorrelation (lags 0..30) and the cross-correlation (lags
// -30..30) on 1,000,000 points and the autocorrelation test (lags 0..30) on two
// series of 100,000 points (limit 4 s), through the real analyses: worksheet
// texts in, report lines and a filled chart model out; best of 5. When R is
// installed, times R's acf and ccf on the same data in the same run (best of
// 5) and prints the ratios.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analyses/autocorrelation.h"
#include "analyses/autocorrelation_test.h"
#include "analyses/cross_correlation.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "worksheet/worksheet_grid.h"

#include "../tests/common/fake_workbench.h"
#include "peers.h"

namespace {

constexpr int kLongSeries = 1000000;
constexpr int kTestSeries = 100000;

// Two noisy oscillations like a model run and the real series, as the
// worksheet holds them (texts of up to 6 decimals).
std::vector<std::vector<double>> makeSeries(int n)
{
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 5.0);
    std::vector<std::vector<double>> series(2, std::vector<double>(n));
    for (int i = 0; i < n; ++i) {
        series[0][i] = std::round((100.0 * std::sin(i * 0.2) + noise(random)) * 1e6) / 1e6;
        series[1][i] = std::round((90.0 * std::sin(i * 0.2 + 0.3) + noise(random)) * 1e6) / 1e6;
    }
    return series;
}

// A workbench whose worksheet 1 holds the series.
void fillWorksheet(FakeWorkbench& bench, const std::vector<std::vector<double>>& series)
{
    GridStore& grid = bench.addWorksheet();
    for (std::size_t c = 0; c < series.size(); ++c) {
        grid.setCell(c + 1, 1, c == 0 ? "model" : "real");
        grid.reserveRows(c + 1, series[c].size() + 2);
        for (std::size_t i = 0; i < series[c].size(); ++i)
            grid.setCell(c + 1, i + 2, formatGeneral(series[c][i]));
    }
    growRowsTo(grid, series[0].size() + 1);
}

void writeColumns(const std::string& path, const std::vector<std::vector<double>>& series)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fprintf(file, "model\treal\n");
    for (std::size_t i = 0; i < series[0].size(); ++i)
        std::fprintf(file, "%.6f\t%.6f\n", series[0][i], series[1][i]);
    std::fclose(file);
}

// Whether the last run wrote its lines and filled its chart.
bool filled(const FakeWorkbench& bench, int points, std::size_t lines)
{
    return !bench.charts.empty() && bench.charts.back().model.pointCount() == points && bench.lines.size() == lines;
}

template <typename F>
double bestSeconds(int repeats, F&& f)
{
    double best = 1e30;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main()
{
    RecordingMessageBoxes boxes;
    setMessageBoxes(&boxes);

    const auto longSeries = makeSeries(kLongSeries);
    FakeWorkbench longBench;
    fillWorksheet(longBench, longSeries);

    const double ac = bestSeconds(peers::kRuns, [&] {
        longBench.lines.clear();
        runAutocorrelation({longBench}, {"0", "30", {"model.W1.A"}});
    });
    const bool acFilled = filled(longBench, 31, 40);
    const double cc = bestSeconds(peers::kRuns, [&] {
        longBench.lines.clear();
        runCrossCorrelation({longBench}, {"-30", "30", {"model.W1.A", "real.W1.B"}});
    });
    const bool ccFilled = filled(longBench, 61, 74);

    FakeWorkbench testBench;
    fillWorksheet(testBench, makeSeries(kTestSeries));
    const double act = bestSeconds(peers::kRuns, [&] {
        testBench.lines.clear();
        runAutocorrelationTest({testBench}, {"0", "30", {"model.W1.A", "real.W1.B"}});
    });
    const bool actFilled = filled(testBench, 31, 39);

    if (!acFilled || !ccFilled || !actFilled || !boxes.shown.empty()) {
        std::printf("a run did not complete as expected\n");
        return 1;
    }

    const std::string dataPath =
        (std::filesystem::temp_directory_path() / ("quorvel_correlation_bench_" + std::to_string(getpid()))).string();
    writeColumns(dataPath, longSeries);
    const std::vector<double> r =
        peers::rBest("d <- read.delim(f); x <- d$model; y <- d$real",
                     {"acf(x, lag.max = 30, plot = FALSE)", "ccf(x, y, lag.max = 30, plot = FALSE)"}, dataPath);
    std::filesystem::remove(dataPath);

    std::printf("autocorrelation, lags 0..30, %d points:         %7.3f s", kLongSeries, ac);
    peers::printBeside("R acf", r[0], ac);
    std::printf("\ncross-correlation, lags -30..30, %d points:     %7.3f s", kLongSeries, cc);
    peers::printBeside("R ccf", r[1], cc);
    std::printf("\nautocorrelation test, lags 0..30, 2 x %d points: %7.3f s (limit 4 s)\n", kTestSeries, act);
    if (r[0] < 0)
        std::printf("R (r-base-core) not installed: no comparison\n");
    return 0;
}
