#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../common/fake_workbench.h"
#include "analyses/analysis_base.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "worksheet/worksheet_file.h"
#include "../worksheet/fill_column.h"

// A new worksheet holding a data file of tests/data, read as Open reads it.
inline GridStore& addFileWorksheet(FakeWorkbench& bench, const std::string& file)
{
    std::ifstream in(std::string(QUORVEL_TEST_DATA) + "/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    GridStore& grid = bench.addWorksheet();
    readWorksheetText(text.str(), grid);
    return grid;
}

// One analysis run on a FakeWorkbench, recording its message boxes and
// whether it closed its dialog.
struct AnalysisFixture {
    FakeWorkbench bench;
    ScopedRecordingBoxes boxes;
    bool closed = false;

    AnalysisRun run() { return {bench, [this] { closed = true; }}; }

    static void fill(GridStore& grid, std::size_t column, const std::string& name,
                     const std::vector<std::string>& values)
    {
        fillColumn(grid, column, name, values);
    }

    GridStore& open(const std::string& file) { return addFileWorksheet(bench, file); }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.text);
        return texts;
    }
    GridStore& output() { return bench.sheet(bench.outputSheets.back()); }
};

// The model-against-real runs' sheet: model series "m" in column B and real
// series "r" in column C of worksheet 1, picked as "m.W1.B" and "r.W1.C".
struct ModelAndRealSheet : AnalysisFixture {
    ModelAndRealSheet(const std::vector<std::string>& model, const std::vector<std::string>& real)
    {
        GridStore& sheet = bench.addWorksheet();
        fill(sheet, 2, "m", model);
        fill(sheet, 3, "r", real);
    }
};

// A run over worksheet 1, which holds the named columns from column B on.
struct ColumnsFixture : AnalysisFixture {
    using Columns = std::vector<std::pair<std::string, std::vector<std::string>>>;
    explicit ColumnsFixture(const Columns& columns)
    {
        GridStore& sheet = bench.addWorksheet();
        for (std::size_t i = 0; i < columns.size(); ++i)
            fill(sheet, i + 2, columns[i].first, columns[i].second);
    }
    ChartModel& chart(std::size_t i = 0) { return bench.charts.at(i).model; }
};

// The General texts of value(1) .. value(count).
inline std::vector<std::string> texts(std::size_t count, const std::function<long double(std::size_t k)>& value)
{
    std::vector<std::string> out;
    for (std::size_t k = 1; k <= count; ++k)
        out.push_back(formatGeneral(value(k)));
    return out;
}
