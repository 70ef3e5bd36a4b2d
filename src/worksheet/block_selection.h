#pragma once

#include <cstddef>

// A block of grid cells between two corners (column, row from 0, titles
// included). Each worksheet keeps its own: the one last marked in it, its
// current cell where nothing was marked yet.
struct BlockSelection {
    std::size_t StartCol = 0;
    std::size_t StartRow = 0;
    std::size_t EndCol = 0;
    std::size_t EndRow = 0;
};

// Exchanges the corners so that StartCol <= EndCol and StartRow <= EndRow.
void normaliseBlock(BlockSelection& block);
