/*
 * Orders a block's columns and rows separately: corners (5,2) and (3,7) become (3,2) and (5,7).
 */
#include "worksheet/block_selection.h"

#include <utility>

void normaliseBlock(BlockSelection& block)
{
    if (block.EndCol < block.StartCol)
        std::swap(block.StartCol, block.EndCol);
    if (block.EndRow < block.StartRow)
        std::swap(block.StartRow, block.EndRow);
}
