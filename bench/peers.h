#pragma once

// The peers a figure is printed beside, measured in the same run where they
// are installed: R (r-base-core, with data.table's fread from
// r-cran-data.table) and pandas (python3-pandas). Each peer runs in a process
// of its own and times itself from its data file, best of 5, so process start
// is not counted; a peer that is missing gives no figure and the benchmark
// runs on without it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace peers {

constexpr int kRuns = 5;

inline bool installed(const std::string& command)
{
    return std::system(("command -v " + command + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs the script with the data file's and an output file's name as its
// arguments; the script writes its seconds there, blank-separated. Missing
// or failed entries are negative.
inline std::vector<double> runScript(const std::string& program, const std::string& script, const std::string& data,
                                     std::size_t figures)
{
    std::vector<double> seconds(figures, -1.0);
    const std::string base =
        (std::filesystem::temp_directory_path() / ("quorvel_peer_" + std::to_string(getpid()))).string();
    const std::string scriptPath = base + ".script", out = base + ".out";
    if (std::FILE* file = std::fopen(scriptPath.c_str(), "w")) {
        std::fputs(script.c_str(), file);
        std::fclose(file);
    }
    const int status = std::system((program + " " + scriptPath + " " + data + " " + out + " > /dev/null 2>&1").c_str());
    if (status == 0)
        if (std::FILE* file = std::fopen(out.c_str(), "r")) {
            for (double& s : seconds)
                if (std::fscanf(file, "%lf", &s) != 1)
                    break;
            std::fclose(file);
        }
    std::filesystem::remove(scriptPath);
    std::filesystem::remove(out);
    return seconds;
}

// R's best of 5 for each expression, after the setup; f names the data file.
inline std::vector<double> rBest(const std::string& setup, const std::vector<std::string>& expressions,
                                 const std::string& data)
{
    if (!installed("Rscript"))
        return std::vector<double>(expressions.size(), -1.0);
    std::string script = "args <- commandArgs(TRUE); f <- args[1]; " + setup + "\n"
                         "best <- function(g) min(sapply(1:" + std::to_string(kRuns) +
                         ", function(i) system.time(g())[['elapsed']]))\n"
                         "times <- c()\n";
    for (const std::string& e : expressions)
        script += "times <- c(times, tryCatch(best(function() " + e + "), error = function(x) -1))\n";
    script += "cat(times, file = args[2])\n";
    return runScript("Rscript", script, data, expressions.size());
}

// pandas' best of 5 for the statement; f names the data file. The first
// python3 that has pandas: the one on the path, else the system's.
inline double pandasBest(const std::string& statement, const std::string& data)
{
    std::string python;
    for (const char* candidate : {"python3", "/usr/bin/python3"})
        if (python.empty() &&
            std::system((std::string(candidate) + " -c 'import pandas' > /dev/null 2>&1").c_str()) == 0)
            python = candidate;
    if (python.empty())
        return -1.0;
    const std::string script = "import sys, time\n"
                               "import pandas\n"
                               "f = sys.argv[1]\n"
                               "def once():\n"
                               "    start = time.perf_counter()\n"
                               "    " + statement + "\n"
                               "    return time.perf_counter() - start\n"
                               "best = min(once() for i in range(" + std::to_string(kRuns) + "))\n"
                               "open(sys.argv[2], 'w').write(repr(best))\n";
    return runScript(python, script, data, 1)[0];
}

// "   acf 0.029 s, ours/acf 0.98", or nothing when the peer is missing.
inline void printBeside(const char* peer, double peerSeconds, double ours)
{
    if (peerSeconds > 0)
        std::printf("\n   %-22s %8.3f s   ours/%s %.3g", peer, peerSeconds, peer, ours / peerSeconds);
}

}  // namespace peers
