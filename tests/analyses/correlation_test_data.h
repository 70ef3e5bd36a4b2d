#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "worksheet/grid_store.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_grid.h"

inline std::vector<std::string> texts(std::initializer_list<const char*> values)
{
    return {values.begin(), values.end()};
}

// A data file of tests/data read as the Open command reads it.
inline std::unique_ptr<GridStore> worksheetFromFile(const std::string& name)
{
    auto grid = std::make_unique<GridStore>();
    titleNewGrid(*grid);
    std::ifstream file(std::string(QUORVEL_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    readWorksheetText(text.str(), *grid);
    return grid;
}
