#pragma once

// The benchmarks' 1,000,000-row by 10-column file (about 105 MB) of values
// like those of a simulation export: time, then smooth series.
#include <cmath>
#include <cstdio>
#include <string>

inline void writeSimulationFile(const std::string& path, int rows = 1000000, int columns = 10)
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
