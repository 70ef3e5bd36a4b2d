#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/grid_store.h"

// Writes a named variable into a grid: the name in row 1, the values from row 2 down.
inline void fillColumn(GridStore& grid, std::size_t column, std::string_view name,
                       const std::vector<std::string>& values)
{
    grid.setCell(column, 1, name);
    for (std::size_t i = 0; i < values.size(); ++i)
        grid.setCell(column, i + 2, values[i]);
}
