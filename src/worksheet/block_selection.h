#pragma once

#include <cstddef>

// The block of cells last marked in any worksheet; the block commands act on it.
struct BlockSelection {
    std::size_t StartCol = 0;
    std::size_t StartRow = 0;
    std::size_t EndCol = 0;
    std::size_t EndRow = 0;
};

// Shared by all worksheets for the whole run.
BlockSelection& blockSelection();
