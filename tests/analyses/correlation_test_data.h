#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis_fixture.h"

// The fake workbench with the order of the windows' steps, and the dialog's
// close among them, recording its message boxes.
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
    ScopedRecordingBoxes boxes;
};

// A run that stopped at its first failure: that one box, no line, no chart,
// no window step.
inline void expectStoppedWith(const StepBench& wb, const std::string& message)
{
    ASSERT_EQ(wb.boxes.shown.size(), 1u) << message;
    EXPECT_EQ(wb.boxes.shown[0].text, message);
    EXPECT_TRUE(wb.lines.empty()) << message;
    EXPECT_TRUE(wb.charts.empty()) << message;
    EXPECT_TRUE(wb.steps.empty()) << message;
}

inline std::vector<std::string> texts(std::initializer_list<const char*> values)
{
    return {values.begin(), values.end()};
}

// A new worksheet whose columns A, B, ... hold the named series.
inline void addColumns(FakeWorkbench& bench, const std::vector<std::pair<std::string, std::vector<std::string>>>& columns)
{
    GridStore& grid = bench.addWorksheet();
    for (std::size_t c = 0; c < columns.size(); ++c)
        fillColumn(grid, c + 1, columns[c].first, columns[c].second);
}

