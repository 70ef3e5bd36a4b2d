// Times the autocorrelation (lags 0..30) and the cross-correlation (lags
// -30..30) on 1,000,000 points and the autocorrelation test (lags 0..30) on two
// series of 20,000 points, through the real analyses: worksheet texts in,
// report lines and a filled chart model out. When Rscript is installed, times
// R's acf and ccf on the same data in the same run and prints the ratios.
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

// R's best of five for acf and ccf at lag 30 on the file's two columns;
// negative when R is not there.
std::pair<double, double> timeR(const std::string& dataPath)
{
    if (std::system("command -v Rscript > /dev/null 2>&1") != 0)
        return {-1, -1};
    const std::string out = dataPath + ".r.txt";
    const std::string script =
        "d <- read.delim('" + dataPath + "'); x <- d$model; y <- d$real;"
        "best <- function(f) min(sapply(1:5, function(i) system.time(f())[['elapsed']]));"
        "a <- best(function() acf(x, lag.max = 30, plot = FALSE));"
        "c <- best(function() ccf(x, y, lag.max = 30, plot = FALSE));"
        "cat(a, c, file = '" + out + "')";
    const std::string scriptPath = dataPath + ".R";
    if (std::FILE* file = std::fopen(scriptPath.c_str(), "w")) {
        std::fputs(script.c_str(), file);
        std::fclose(file);
    }
    const int status = std::system(("Rscript " + scriptPath + " > /dev/null 2>&1").c_str());
    std::filesystem::remove(scriptPath);
    if (status != 0)
        return {-1, -1};
    double a = -1, c = -1;
    if (std::FILE* file = std::fopen(out.c_str(), "r")) {
        if (std::fscanf(file, "%lf %lf", &a, &c) != 2)
            a = c = -1;
        std::fclose(file);
    }
    std::filesystem::remove(out);
    return {a, c};
}

}  // namespace

int main()
{
    RecordingMessageBoxes boxes;
    setMessageBoxes(&boxes);

    const auto longSeries = makeSeries(kLongSeries);
    FakeWorkbench longBench;
    fillWorksheet(longBench, longSeries);

    const double ac = bestSeconds(3, [&] {
        longBench.lines.clear();
        runAutocorrelation({longBench}, {"0", "30", {"model.W1.A"}});
    });
    const bool acFilled = filled(longBench, 31, 40);
    const double cc = bestSeconds(3, [&] {
        longBench.lines.clear();
        runCrossCorrelation({longBench}, {"-30", "30", {"model.W1.A", "real.W1.B"}});
    });
    const bool ccFilled = filled(longBench, 61, 74);

    FakeWorkbench testBench;
    fillWorksheet(testBench, makeSeries(kTestSeries));
    const double act = bestSeconds(3, [&] {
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
    const auto [rAcf, rCcf] = timeR(dataPath);
    std::filesystem::remove(dataPath);

    std::printf("autocorrelation, lags 0..30, %d points:        %7.1f ms", kLongSeries, ac * 1e3);
    if (rAcf > 0)
        std::printf("   R acf %6.1f ms   ours/R %.2f", rAcf * 1e3, ac / rAcf);
    std::printf("\ncross-correlation, lags -30..30, %d points:    %7.1f ms", kLongSeries, cc * 1e3);
    if (rCcf > 0)
        std::printf("   R ccf %6.1f ms   ours/R %.2f", rCcf * 1e3, cc / rCcf);
    std::printf("\nautocorrelation test, lags 0..30, 2 x %d points: %7.1f ms\n", kTestSeries, act * 1e3);
    if (rAcf < 0)
        std::printf("Rscript not found: no R comparison\n");
    return 0;
}
