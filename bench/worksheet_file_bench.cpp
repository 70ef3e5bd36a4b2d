// Reads and writes a 1,000,000-row by 10-column tab-delimited file through the
// worksheet reader and writer; prints the times and the peak memory.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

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
    double fileMegabytes = std::filesystem::file_size(input) / (1024.0 * 1024.0);
    double before = peakMegabytes();

    GridStore grid;
    titleNewGrid(grid);
    auto start = std::chrono::steady_clock::now();
    auto file = WorksheetInput::open(input);
    file->readInto(grid);
    file.reset();
    double readSeconds = secondsSince(start);
    double afterRead = peakMegabytes();

    start = std::chrono::steady_clock::now();
    saveWorksheetFile(output, grid, TextEncoding::Utf8);
    double writeSeconds = secondsSince(start);
    double afterWrite = peakMegabytes();

    std::printf("file: %.1f MB, %zu rows x %zu columns in the grid\n", fileMegabytes, grid.rowCount(),
                grid.columnCount());
    std::printf("read:  %.3f s\n", readSeconds);
    std::printf("write: %.3f s\n", writeSeconds);
    std::printf("peak RSS: %.1f MB before reading, %.1f MB after reading, %.1f MB after writing (%.2fx the file)\n",
                before, afterRead, afterWrite, afterWrite / fileMegabytes);
    std::filesystem::remove(input);
    std::filesystem::remove(output);
    return 0;
}
