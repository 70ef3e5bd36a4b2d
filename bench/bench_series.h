#pragma once

// What the correlation benchmarks share: the series, the worksheet that
// holds them, the file R reads and the best-of timing.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "worksheet/worksheet_grid.h"

#include "../tests/common/fake_workbench.h"
#include "peers.h"

// Two noisy oscillations like a model run and the real series, as the
// worksheet holds them (texts of up to 6 decimals).
inline std::vector<std::vector<double>> makeSeries(int n)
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

// A workbench whose worksheet 1 holds the series as "model" and "real".
inline void fillWorksheet(FakeWorkbench& bench, const std::vector<std::vector<double>>& series)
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

inline void writeColumns(const std::string& path, const std::vector<std::vector<double>>& series)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fprintf(file, "model\treal\n");
    for (std::size_t i = 0; i < series[0].size(); ++i)
        std::fprintf(file, "%.6f\t%.6f\n", series[0][i], series[1][i]);
    std::fclose(file);
}

// Whether the last run wrote its lines and filled its chart.
inline bool filled(const FakeWorkbench& bench, int points, std::size_t lines)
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

// The best of the peers' number of runs of the analysis, each from an empty
// report.
template <typename F>
double bestRunSeconds(FakeWorkbench& bench, F&& run)
{
    return bestSeconds(peers::kRuns, [&] {
        bench.lines.clear();
        run();
    });
}

// R's best seconds for each expression on the series, read from a file of
// its own that is removed afterwards.
inline std::vector<double> rBestOnSeries(const std::string& bench, const std::vector<std::vector<double>>& series,
                                         const std::string& setup, const std::vector<std::string>& expressions)
{
    const std::string dataPath =
        (std::filesystem::temp_directory_path() / ("quorvel_" + bench + "_" + std::to_string(getpid()))).string();
    writeColumns(dataPath, series);
    const std::vector<double> r = peers::rBest(setup, expressions, dataPath);
    std::filesystem::remove(dataPath);
    return r;
}
