#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../common/fake_workbench.h"
#include "worksheet/worksheet_file.h"

// The fake workbench with the order of the windows' steps, and the dialog's
// close among them.
class StepBench : public FakeWorkbench {
public:
    ChartModel& openChart(GraphKind kind) override
    {
        steps.push_back("chart opened");
        return FakeWorkbench::openChart(kind);
    }
    void bringResultsToFront() override
    {
        steps.push_back("results to front");
        FakeWorkbench::bringResultsToFront();
    }
    void bringChartToFront() override
    {
        steps.push_back("chart to front");
        FakeWorkbench::bringChartToFront();
    }
    AnalysisRun run()
    {
        return {*this, [this] { steps.push_back("dialog closed"); }};
    }

    std::vector<std::string> steps;
};

inline std::vector<std::string> texts(std::initializer_list<const char*> values)
{
    return {values.begin(), values.end()};
}

// A new worksheet whose columns A, B, ... hold the named series.
inline void addColumns(FakeWorkbench& bench, const std::vector<std::pair<std::string, std::vector<std::string>>>& columns)
{
    GridStore& grid = bench.addWorksheet();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        grid.setCell(c + 1, 1, columns[c].first);
        for (std::size_t i = 0; i < columns[c].second.size(); ++i)
            grid.setCell(c + 1, i + 2, columns[c].second[i]);
    }
}

// A new worksheet holding a data file of tests/data, read as Open reads it.
inline void addFileWorksheet(FakeWorkbench& bench, const std::string& name)
{
    std::ifstream file(std::string(QUORVEL_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    readWorksheetText(text.str(), bench.addWorksheet());
}
