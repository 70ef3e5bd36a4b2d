// Reads and writes a 1,000,000-row by 10-column tab-delimited file through the
// worksheet reader and writer; prints the times and the peak memory.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_grid.h"

namespace {
constexpr int rows = 1000000;
constexpr int columns = 10;

// Values like those of a simulation export: time, then smooth series.
void generate(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::string line;
    for (int c = 0; c < columns; ++c)
        line += (c ? "\tseries" : "Time") + std::to_string(c);
    line += "\r\n";
    std::fwrite(line.data(), 1, line.size(), file);
    char field[64];
    for (int r = 0; r < rows; ++r) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            double value = c == 0 ? r * 0.125 : 1000.0 * std::sin(r * 0.001 * c) + c;
            std::snprintf(field, sizeof field, c ? "%.5f" : "%.3f", value);
            line += field;
            line += c + 1 < columns ? '\t' : '\r';
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
}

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
    generate(input);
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
