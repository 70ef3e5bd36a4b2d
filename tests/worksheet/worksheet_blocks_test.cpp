/*
 * Checks copying, cutting, deleting and pasting of rectangular cell blocks directly on grid
 * stores, without a window. A block names two opposite corners in either order, and copying puts
 * them in order in place. The clip keeps the text under its own indexes from 0, so it can be
 * pasted at another cell, more than once, or into another worksheet. Titles live in row 0 and
 * column 0 of the grid and are treated differently by copying into the clip and by clearing.
 */
#include <gtest/gtest.h>

#include <string>

#include "worksheet/worksheet_blocks.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_grid.h"

namespace {
// A grid whose cell (c, r) for c, r from 1 to 6 holds "c,r".
GridStore numberedGrid()
{
    GridStore grid;
    titleNewGrid(grid);
    for (std::size_t c = 1; c <= 6; ++c)
        for (std::size_t r = 1; r <= 6; ++r)
            grid.setCell(c, r, std::to_string(c) + "," + std::to_string(r));
    return grid;
}
}

TEST(WorksheetBlocks, CopyNormalisesTheBlockAndStoresItBack)
{
    // Dragged from (5, 10) to (2, 3).
    GridStore grid;
    grid.setCell(2, 3, "top left");
    grid.setCell(5, 10, "bottom right");
    // The order is start column, start row, end column, end row. Both corners belong to the block,
    // so it is 5 - 2 + 1 = 4 columns by 10 - 3 + 1 = 8 rows, and clip cell (3, 7) is grid cell (5,
    // 10).
    BlockSelection block{5, 10, 2, 3};
    BlockClip clip;
    copyBlock(grid, block, clip);
    EXPECT_EQ(block.StartCol, 2u);
    EXPECT_EQ(block.StartRow, 3u);
    EXPECT_EQ(block.EndCol, 5u);
    EXPECT_EQ(block.EndRow, 10u);
    EXPECT_EQ(clip.columnCount(), 4u);
    EXPECT_EQ(clip.rowCount(), 8u);
    EXPECT_EQ(clip.cell(0, 0), "top left");
    EXPECT_EQ(clip.cell(3, 7), "bottom right");
    EXPECT_EQ(grid.cell(2, 3), "top left") << "copy leaves the source";

    // One corner exchanged only.
    BlockSelection rows{2, 6, 4, 1};
    // Columns and rows are ordered separately: 2 to 4 stays, while 6 to 1 becomes 1 to 6.
    normaliseBlock(rows);
    EXPECT_EQ(rows.StartCol, 2u);
    EXPECT_EQ(rows.EndCol, 4u);
    EXPECT_EQ(rows.StartRow, 1u);
    EXPECT_EQ(rows.EndRow, 6u);
}

TEST(WorksheetBlocks, CutThenPasteMovesTheTextAndPastesAgain)
{
    GridStore grid = numberedGrid();
    BlockSelection block{3, 3, 2, 2};
    BlockClip clip;
    cutBlock(grid, block, clip);
    for (std::size_t c = 2; c <= 3; ++c)
        for (std::size_t r = 2; r <= 3; ++r)
            EXPECT_EQ(grid.cell(c, r), "") << c << "," << r;
    // The target is the top left cell, so source (c, r) lands at (c + 3, r - 1). Row 3 lies below
    // the two pasted rows and keeps its text.
    pasteBlock(grid, clip, 5, 1);
    EXPECT_EQ(grid.cell(5, 1), "2,2");
    EXPECT_EQ(grid.cell(6, 1), "3,2");
    EXPECT_EQ(grid.cell(5, 2), "2,3");
    EXPECT_EQ(grid.cell(6, 2), "3,3");
    EXPECT_EQ(grid.cell(5, 3), "5,3") << "only the block's cells are written";
    // Pasting does not use up the clip, so the same four cells can be written again.
    pasteBlock(grid, clip, 1, 5);
    EXPECT_EQ(grid.cell(1, 5), "2,2");
    EXPECT_EQ(grid.cell(2, 6), "3,3");
}

TEST(WorksheetBlocks, CutAndDeleteKeepTheTitlesCopyTakesThem)
{
    for (bool cut : {true, false}) {
        GridStore grid = numberedGrid();
        // Dragged into the titles, the block covers 0 to 2 both ways. Clearing starts at index 1,
        // but the clip of a cut takes the full 3 by 3 cells, titles included.
        BlockSelection block{2, 2, 0, 0};
        BlockClip clip;
        if (cut)
            cutBlock(grid, block, clip);
        else
            deleteBlock(grid, block);
        EXPECT_EQ(grid.cell(0, 1), "Variable") << cut;
        EXPECT_EQ(grid.cell(0, 2), "1") << cut;
        EXPECT_EQ(grid.cell(1, 0), "A") << cut;
        EXPECT_EQ(grid.cell(2, 0), "B") << cut;
        EXPECT_EQ(grid.cell(1, 1), "") << cut;
        EXPECT_EQ(grid.cell(2, 2), "") << cut;
        EXPECT_EQ(grid.cell(3, 2), "3,2") << cut;
        if (cut) {
            EXPECT_EQ(clip.cell(0, 0), "");
            EXPECT_EQ(clip.cell(1, 0), "A");
            EXPECT_EQ(clip.cell(0, 2), "1");
            EXPECT_EQ(clip.cell(2, 2), "2,2");
        } else {
            EXPECT_TRUE(clip.empty()) << "delete leaves the clip";
        }
    }
}

TEST(WorksheetBlocks, EachWorksheetCutsItsOwnBlock)
{
    GridStore first = numberedGrid(), second = numberedGrid();
    BlockSelection firstBlock{1, 1, 2, 2}, secondBlock{4, 4, 4, 4};
    BlockClip clip;
    cutBlock(second, secondBlock, clip);
    EXPECT_EQ(second.cell(4, 4), "");
    EXPECT_EQ(second.cell(1, 1), "1,1");
    EXPECT_EQ(first.cell(4, 4), "4,4") << "the other worksheet's block is its own";
    deleteBlock(first, firstBlock);
    EXPECT_EQ(first.cell(2, 2), "");
    EXPECT_EQ(second.cell(2, 2), "2,2");
    // The clip was filled from the second worksheet, and its one cell goes into the first.
    pasteBlock(first, clip, 1, 1);
    EXPECT_EQ(first.cell(1, 1), "4,4") << "the clip is shared";
}

TEST(WorksheetBlocks, PasteBeforeAnyCopyDoesNothing)
{
    GridStore grid = numberedGrid();
    BlockClip clip;
    // An empty clip has no cells to write, so the target is not blanked either.
    pasteBlock(grid, clip, 1, 1);
    EXPECT_EQ(grid.cell(1, 1), "1,1");
}

TEST(WorksheetBlocks, PastePastTheEdgeIsStoredShownByAddColumnAndSaved)
{
    GridStore grid(4, 8);  // columns A to C, rows 1 to 7
    titleNewGrid(grid);
    GridStore source;
    source.setCell(1, 1, "x");
    source.setCell(2, 1, "y");
    source.setCell(3, 1, "z");
    BlockSelection block{1, 1, 3, 1};
    BlockClip clip;
    copyBlock(source, block, clip);
    // Writes columns 3, 4 and 5 of row 7. The grid ends at column 3, so "y" and "z" are stored
    // outside the shown range.
    pasteBlock(grid, clip, 3, 7);  // the last column, the last row
    EXPECT_EQ(grid.columnCount(), 4u) << "the grid does not grow";
    EXPECT_EQ(grid.cell(4, 7), "y");
    EXPECT_EQ(grid.cell(5, 7), "z");

    // Save writes one column and one row past the edges: y goes to the file, z does not.
    std::string expected;
    // Columns 1 to 4 and rows 1 to 8 are written, with a tab after each cell. Row 7 therefore has
    // two empty cells, then x and y; z in column 5 is left out.
    for (int row = 1; row <= 8; ++row)
        expected += row == 7 ? "\t\tx\ty\t\r\n" : "\t\t\t\t\r\n";
    EXPECT_EQ(worksheetText(grid, TextEncoding::Utf8), expected);
    // The new column 4 gets its title, and the text already stored under it must survive.
    addColumn(grid);
    EXPECT_EQ(grid.cell(4, 0), "D");
    EXPECT_EQ(grid.cell(4, 7), "y") << "Add Column shows the stored cell";
}
