#pragma once

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/workbench.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_grid.h"

// Worksheets, Results Sheet lines and charts of one test.
class TestBench : public Workbench {
public:
    struct Lines : ReportSink {
        void appendLine(const std::string& line) override { lines.push_back(line); }
        std::vector<std::string> lines;
    };

    // A new worksheet with its titles, like the New WorkSheet operation.
    WorksheetRef& addWorksheet()
    {
        grids_.emplace_back();
        titleNewGrid(grids_.back());
        sheets_.push_back({++count_, &grids_.back()});
        return sheets_.back();
    }

    // Column c named name holding the texts.
    static void fill(WorksheetRef& sheet, std::size_t column, const std::string& name,
                     const std::vector<std::string>& values)
    {
        sheet.grid->setCell(column, 1, name);
        for (std::size_t i = 0; i < values.size(); ++i)
            sheet.grid->setCell(column, i + 2, values[i]);
    }

    // A tab-delimited file read into a new worksheet: line 1 the names.
    WorksheetRef& openFile(const std::string& path)
    {
        WorksheetRef& sheet = addWorksheet();
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        readWorksheetText(text.str(), *sheet.grid);
        return sheet;
    }

    std::vector<WorksheetRef> worksheets() override { return {sheets_.begin(), sheets_.end()}; }
    ReportSink& results() override { return report; }
    void bringResultsToFront() override { ++resultsBroughtToFront; }
    WorksheetRef newOutputWorksheet() override
    {
        ++outputSheets;
        return addWorksheet();
    }
    ChartModel& openChart(GraphKind kind) override
    {
        chartKinds.push_back(kind);
        return charts.emplace_back();
    }
    void bringChartToFront() override {}

    Lines report;
    std::deque<ChartModel> charts;
    std::vector<GraphKind> chartKinds;
    int outputSheets = 0;
    int resultsBroughtToFront = 0;

private:
    std::deque<GridStore> grids_;
    std::deque<WorksheetRef> sheets_;
    int count_ = 0;
};
