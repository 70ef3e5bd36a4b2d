#pragma once

// What the correlation benchmarks share: the series, the worksheet that
// holds them, the file R reads, the best-of timing and R's timings.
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

// R's best of five for each call (an R expression on x, the file's model
// column, and y, its real column); empty when Rscript is not there.
inline std::vector<double> timeR(const std::string& dataPath, const std::vector<std::string>& calls)
{
    if (std::system("command -v Rscript > /dev/null 2>&1") != 0)
        return {};
    const std::string out = dataPath + ".r.txt";
    std::string script = "d <- read.delim('" + dataPath + "'); x <- d$model; y <- d$real;"
                         "best <- function(f) min(sapply(1:5, function(i) system.time(f())[['elapsed']]));"
                         "t <- c(";
    for (std::size_t i = 0; i < calls.size(); ++i)
        script += (i ? ", " : "") + std::string("best(function() ") + calls[i] + ")";
    script += "); cat(t, file = '" + out + "')";
    const std::string scriptPath = dataPath + ".R";
    if (std::FILE* file = std::fopen(scriptPath.c_str(), "w")) {
        std::fputs(script.c_str(), file);
        std::fclose(file);
    }
    const int status = std::system(("Rscript " + scriptPath + " > /dev/null 2>&1").c_str());
    std::filesystem::remove(scriptPath);
    std::vector<double> seconds;
    if (std::FILE* file = std::fopen(out.c_str(), "r")) {
        double s = 0;
        while (status == 0 && std::fscanf(file, "%lf", &s) == 1)
            seconds.push_back(s);
        std::fclose(file);
    }
    std::filesystem::remove(out);
    return seconds.size() == calls.size() ? seconds : std::vector<double>{};
}
