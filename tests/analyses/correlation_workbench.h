/*
 * Stands in for the workbench by holding worksheets in memory and recording what a command does to
 * it. The object is its own report sink, so lines written through results() land in the same
 * object as the charts and steps. Worksheets are numbered by the order in which they were added,
 * starting at 1.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/workbench.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_grid.h"

// A workbench of in-memory worksheets that records the report lines, the
// charts and the order of the end steps.
class CorrelationWorkbench : public Workbench, public ReportSink {
public:
    // A worksheet whose columns A, B, ... hold the named series.
    GridStore& addWorksheet(const std::vector<std::pair<std::string, std::vector<std::string>>>& columns)
    {
        // The grid is titled before the series are written. Row 1 takes the name and the values
        // start at row 2, so the third value of the first series goes to column 1, row 4.
        auto grid = std::make_unique<GridStore>();
        titleNewGrid(*grid);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            grid->setCell(c + 1, 1, columns[c].first);
            for (std::size_t i = 0; i < columns[c].second.size(); ++i)
                grid->setCell(c + 1, i + 2, columns[c].second[i]);
        }
        // The vector owns the grid through a pointer, so the returned reference stays valid when
        // later worksheets make the vector grow.
        grids_.push_back(std::move(grid));
        return *grids_.back();
    }
    GridStore& addWorksheet(std::unique_ptr<GridStore> grid)
    {
        grids_.push_back(std::move(grid));
        return *grids_.back();
    }

    std::vector<WorksheetRef> worksheets() override
    {
        std::vector<WorksheetRef> refs;
        for (std::size_t i = 0; i < grids_.size(); ++i)
            refs.push_back({static_cast<int>(i) + 1, grids_[i].get()});
        return refs;
    }
    ReportSink& results() override { return *this; }
    void appendLine(const std::string& line) override { lines.push_back(line); }
    void bringResultsToFront() override { steps.push_back("results to front"); }
    WorksheetRef newOutputWorksheet() override { return {}; }
    ChartModel& openChart(GraphKind kind) override
    {
        // kinds and charts grow together, so kinds[i] belongs to charts[i].
        steps.push_back("chart opened");
        kinds.push_back(kind);
        charts.push_back(std::make_unique<ChartModel>());
        return *charts.back();
    }
    void bringChartToFront() override { steps.push_back("chart to front"); }

    std::vector<std::string> lines;
    std::vector<std::string> steps;
    std::vector<GraphKind> kinds;
    std::vector<std::unique_ptr<ChartModel>> charts;

private:
    std::vector<std::unique_ptr<GridStore>> grids_;
};
