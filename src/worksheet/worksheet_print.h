#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "worksheet/block_selection.h"
#include "worksheet/grid_store.h"

// The printed lines of a worksheet: one line per grid row, each printed cell
// followed by one TAB (an empty cell gives the TAB alone).

// The used area: columns 1 to the last column whose name (row 1) is not
// empty, rows 1 to the last row holding a cell in one of them. The search
// reaches one column and one row past the counts, so pasted cells stored
// beyond the edges count. Both are 0 when no column has a name.
struct UsedArea {
    std::size_t lastColumn = 0;
    std::size_t lastRow = 0;
};
UsedArea usedArea(const GridStore& grid);

std::vector<std::string> usedAreaLines(const GridStore& grid);
// The rows and columns of the block, whichever corner comes first.
std::vector<std::string> blockLines(const GridStore& grid, BlockSelection block);
