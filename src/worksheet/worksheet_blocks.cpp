/*
 * Copies, cuts, deletes and pastes rectangular blocks of worksheet cells through a clip shared by
 * the whole run. Copy, cut and delete normalise the caller's block first, because the loops and
 * sizes rely on start not exceeding end.
 */
#include "worksheet/worksheet_blocks.h"

#include <algorithm>

namespace {
// Empties the block's cells outside the title row and column.
void emptyCells(GridStore& grid, const BlockSelection& block)
{
    // Starting at 1 spares the titles; a block of column 0 alone runs from 1 to 0 and empties
    // nothing.
    for (std::size_t column = std::max<std::size_t>(block.StartCol, 1); column <= block.EndCol; ++column)
        for (std::size_t row = std::max<std::size_t>(block.StartRow, 1); row <= block.EndRow; ++row)
            grid.setCell(column, row, {});
}
}

void BlockClip::take(const GridStore& grid, const BlockSelection& block)
{
    // Both ends count: columns 2 to 4 give 3. A start past the end would wrap the unsigned result.
    columns_ = block.EndCol - block.StartCol + 1;
    rows_ = block.EndRow - block.StartRow + 1;
    cells_.clear();
    cells_.reserve(columns_ * rows_);
    // Rows form the outer loop because the clip's cell() computes row * columns_ + column.
    for (std::size_t row = 0; row < rows_; ++row)
        for (std::size_t column = 0; column < columns_; ++column)
            cells_.emplace_back(grid.cell(block.StartCol + column, block.StartRow + row));
}

BlockClip& blockClip()
{
    static BlockClip clip;
    return clip;
}

void copyBlock(const GridStore& grid, BlockSelection& block, BlockClip& clip)
{
    normaliseBlock(block);
    clip.take(grid, block);
}

void cutBlock(GridStore& grid, BlockSelection& block, BlockClip& clip)
{
    // Copying must come first, while the cells still hold their text.
    copyBlock(grid, block, clip);
    emptyCells(grid, block);
}

void deleteBlock(GridStore& grid, BlockSelection& block)
{
    normaliseBlock(block);
    emptyCells(grid, block);
}

void pasteBlock(GridStore& grid, const BlockClip& clip, std::size_t column, std::size_t row)
{
    for (std::size_t i = 0; i < clip.columnCount(); ++i)
        for (std::size_t j = 0; j < clip.rowCount(); ++j)
            grid.setCell(column + i, row + j, clip.cell(i, j));
}
