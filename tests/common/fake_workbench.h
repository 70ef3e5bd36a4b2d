#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/workbench.h"
#include "graphs/chart_model.h"
#include "graphs/graph_kinds.h"
#include "results/report_sink.h"
#include "worksheet/grid_store.h"
#include "worksheet/variable_picker.h"
#include "worksheet/worksheet_grid.h"

// A Workbench for core tests of the analyses: worksheets as GridStores, the
// Results Sheet as recorded lines, chart windows as ChartModels, and a record
// of when each window was brought to the front.
class FakeWorkbench : public Workbench, public ReportSink {
public:
    struct Chart {
        GraphKind kind;
        ChartModel model;
    };

    // A new titled worksheet with the next number, at the end of the list.
    GridStore& addWorksheet()
    {
        sheets_.push_back({++lastNumber_, GridStore()});
        titleNewGrid(sheets_.back().grid);
        return sheets_.back().grid;
    }
    // Names a column and writes its data points from grid row 2 down.
    static void setVariable(GridStore& grid, std::size_t column, const std::string& name,
                            std::initializer_list<const char*> values)
    {
        grid.setCell(column, 1, name);
        std::size_t row = 2;
        for (const char* value : values)
            grid.setCell(column, row++, value);
    }
    GridStore& sheet(int number)
    {
        for (Sheet& s : sheets_)
            if (s.number == number)
                return s.grid;
        throw std::out_of_range("no worksheet " + std::to_string(number));
    }
    void closeWorksheet(int number)
    {
        for (auto it = sheets_.begin(); it != sheets_.end(); ++it)
            if (it->number == number) {
                sheets_.erase(it);
                return;
            }
    }

    std::vector<WorksheetRef> worksheets() override
    {
        std::vector<WorksheetRef> refs;
        for (Sheet& s : sheets_)
            refs.push_back({s.number, &s.grid});
        return refs;
    }
    std::vector<std::string> variableKeys() override { return availableKeys(*this); }
    ReportSink& results() override { return *this; }
    void appendLine(const std::string& line) override { lines.push_back(line); }
    void bringResultsToFront() override { resultsFrontAtLine.push_back(lines.size()); }
    WorksheetRef newOutputWorksheet() override
    {
        addWorksheet();
        outputSheets.push_back(lastNumber_);
        return {lastNumber_, &sheets_.back().grid};
    }
    // The chart starts with its opener's settings, as a real window's does.
    ChartModel& openChart(GraphKind kind) override
    {
        charts.push_back({kind, ChartModel()});
        applyOpenerSettings(kind, charts.back().model, {});
        return charts.back().model;
    }
    void bringChartToFront() override { chartFrontAtLine.push_back(lines.size()); }

    std::vector<std::string> lines;
    // The number of lines written when the Results Sheet / last chart came to the front.
    std::vector<std::size_t> resultsFrontAtLine;
    std::vector<std::size_t> chartFrontAtLine;
    std::vector<int> outputSheets;
    std::deque<Chart> charts;

private:
    struct Sheet {
        int number;
        GridStore grid;
    };
    std::deque<Sheet> sheets_;
    int lastNumber_ = 0;
};
