// Reads and writes the 1,000,000-row by 10-column tab-delimited file through
// the worksheet reader and Save's writer, best of 5; prints the times, the
// peak memory and, where installed, the peers' reading times beside ours:
// R's read.delim (as it is and with numeric column classes), data.table's
// fread and pandas' read_csv. Limits: read 0.15 s, peak memory 1.6x the
// file, write 0.17 s.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "peers.h"
#include "simulation_file.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_grid.h"

namespace {
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}

int main()
{
    const std::string input = "/tmp/quorvel_bench_worksheet.txt";
    const std::string output = "/tmp/quorvel_bench_worksheet_out.txt";
    writeSimulationFile(input);
    const double fileMegabytes = std::filesystem::file_size(input) / (1024.0 * 1024.0);
    const double before = peakMegabytes();

    double readSeconds = 1e30, writeSeconds = 1e30;
    std::size_t rows = 0, columns = 0;
    for (int run = 0; run < peers::kRuns; ++run) {
        GridStore grid;
        titleNewGrid(grid);
        auto start = std::chrono::steady_clock::now();
        auto file = WorksheetInput::open(input);
        file->readInto(grid);
        file.reset();
        readSeconds = std::min(readSeconds, secondsSince(start));
        rows = grid.rowCount();
        columns = grid.columnCount();

        start = std::chrono::steady_clock::now();
        saveWorksheetFile(output, grid, TextEncoding::Utf8);
        writeSeconds = std::min(writeSeconds, secondsSince(start));
    }
    const double peak = peakMegabytes();

    const std::vector<double> r = peers::rBest("", {"read.delim(f)", "read.delim(f, colClasses = 'numeric')"}, input);
    const double fread = peers::rBest("library(data.table)", {"fread(f)"}, input)[0];
    const double pandas = peers::pandasBest("pandas.read_csv(f, sep='\\t')", input);

    std::printf("file: %.1f MB, %zu rows x %zu columns in the grid (best of %d)\n", fileMegabytes, rows, columns,
                peers::kRuns);
    std::printf("read:  %.3f s (limit 0.15 s)", readSeconds);
    peers::printBeside("read.delim", r[0], readSeconds);
    peers::printBeside("read.delim numeric", r[1], readSeconds);
    peers::printBeside("fread", fread, readSeconds);
    peers::printBeside("pandas", pandas, readSeconds);
    std::printf("\nwrite: %.3f s (limit 0.17 s)\n", writeSeconds);
    std::printf("peak RSS: %.1f MB before reading, %.1f MB after (%.2fx the file, limit 1.6x)\n", before, peak,
                peak / fileMegabytes);
    if (r[0] < 0 && fread < 0 && pandas < 0)
        std::printf("no peer installed (r-base-core, r-cran-data.table, python3-pandas): no comparison\n");
    std::filesystem::remove(input);
    std::filesystem::remove(output);
    return 0;
}
