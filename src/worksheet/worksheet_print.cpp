/*
 * Turns grid cells into tab-separated text lines, for the used area or for a chosen block. Both
 * ways end in lines(), which counts from 1, includes both corners and needs them in order:
 * usedAreaLines builds such a block from usedArea, and blockLines normalises its own copy first.
 */
#include "worksheet/worksheet_print.h"

#include <algorithm>

namespace {
std::vector<std::string> lines(const GridStore& grid, const BlockSelection& block)
{
    std::vector<std::string> result;
    for (std::size_t row = block.StartRow; row <= block.EndRow; ++row) {
        std::string& line = result.emplace_back();
        for (std::size_t column = block.StartCol; column <= block.EndCol; ++column) {
            line += grid.cell(column, row);
            line += '\t';
        }
    }
    return result;
}
}

UsedArea usedArea(const GridStore& grid)
{
    UsedArea area;
    for (std::size_t column = 1; column <= grid.columnCount(); ++column)
        if (!grid.cell(column, 1).empty())
            area.lastColumn = column;
    for (std::size_t column = 1; column <= area.lastColumn; ++column) {
        // Only stored cells can be non-empty: start at the column's last one.
        std::size_t row = std::min(grid.rowCount(), grid.storedRows(column) - 1);
        // Rows up to the current maximum need no look: with lastRow 5, a column ending in row 3 is
        // left at 5.
        while (row > area.lastRow && grid.cell(column, row).empty())
            --row;
        area.lastRow = std::max(area.lastRow, row);
    }
    return area;
}

std::vector<std::string> usedAreaLines(const GridStore& grid)
{
    const UsedArea area = usedArea(grid);
    if (area.lastRow == 0)
        return {};
    return lines(grid, BlockSelection{1, 1, area.lastColumn, area.lastRow});
}

std::vector<std::string> blockLines(const GridStore& grid, BlockSelection block)
{
    normaliseBlock(block);
    return lines(grid, block);
}
