#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/block_selection.h"
#include "worksheet/grid_store.h"

// The program's own block store: the cells of the block last copied or cut
// in any worksheet, in their relative places. Blocks move only between the
// program's worksheets, never through the system clipboard.
class BlockClip {
public:
    // Nothing was copied or cut yet.
    bool empty() const { return columns_ == 0; }
    std::size_t columnCount() const { return columns_; }
    std::size_t rowCount() const { return rows_; }
    const std::string& cell(std::size_t column, std::size_t row) const { return cells_[row * columns_ + column]; }

    // Takes the cells of the normalised block of the grid.
    void take(const GridStore& grid, const BlockSelection& block);

private:
    std::size_t columns_ = 0;
    std::size_t rows_ = 0;
    std::vector<std::string> cells_;  // row by row
};

// The one block store of the run; closing a worksheet leaves it as it is.
BlockClip& blockClip();

// The block commands. Copy, Cut and Delete normalise the block and store it
// back. Cut and Delete never empty the title row or column, whose texts key
// the worksheet's variables; Copy takes them.
void copyBlock(const GridStore& grid, BlockSelection& block, BlockClip& clip);
void cutBlock(GridStore& grid, BlockSelection& block, BlockClip& clip);
void deleteBlock(GridStore& grid, BlockSelection& block);
// Writes the clip with its top left corner at the cell; cells past the
// grid's counts are stored and show once the grid grows. An empty clip
// writes nothing.
void pasteBlock(GridStore& grid, const BlockClip& clip, std::size_t column, std::size_t row);
