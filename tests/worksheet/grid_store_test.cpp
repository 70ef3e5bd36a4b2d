/*
 * Exercises the cell store by writing, moving, clearing and splicing cells and then reading them
 * back by column and row. Cells sit in blocks of blockRows rows, so several tests place rows on
 * both sides of a block border. The stored extents cover just the written part of the grid and are
 * separate from the nominal 20 columns and 300 rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "worksheet/grid_store.h"

TEST(GridStore, NeverWrittenCellsReadEmptyAnywhere)
{
    GridStore grid;
    grid.setCell(3, 5, "x");
    EXPECT_EQ(grid.cell(3, 5), "x");
    EXPECT_EQ(grid.cell(3, 6), "");
    EXPECT_EQ(grid.cell(1000000, 1000000), "");
    grid.setCell(500, 70000, "far");
    EXPECT_EQ(grid.cell(500, 70000), "far");
    EXPECT_EQ(grid.columnCount(), 20u) << "writing never changes the counts";
    EXPECT_EQ(grid.rowCount(), 300u);
}

TEST(GridStore, MoveColumnShiftsTheOthers)
{
    GridStore grid;
    for (int c = 1; c <= 3; ++c)
        grid.setCell(c, 1, std::string(1, char('a' + c - 1)));
    // The column is taken out and put back at the target, so a b c becomes b c a rather than
    // having its ends swapped.
    grid.moveColumn(1, 3);
    EXPECT_EQ(grid.cell(1, 1), "b");
    EXPECT_EQ(grid.cell(2, 1), "c");
    EXPECT_EQ(grid.cell(3, 1), "a");
    grid.moveColumn(3, 1);
    EXPECT_EQ(grid.cell(1, 1), "a");
}

TEST(GridStore, MoveRowMovesEveryColumnAlsoShortOnes)
{
    GridStore grid;
    grid.setCell(1, 2, "x");
    grid.setCell(2, 5, "y");
    // Column 1 ends at row 2, so the target lies past its stored cells, while y in column 2 slides
    // from row 5 to row 4.
    grid.moveRow(2, 6);
    EXPECT_EQ(grid.cell(1, 6), "x");
    EXPECT_EQ(grid.cell(1, 2), "");
    EXPECT_EQ(grid.cell(2, 4), "y");
    grid.moveRow(4, 1);
    EXPECT_EQ(grid.cell(2, 1), "y");
    EXPECT_EQ(grid.cell(1, 6), "x");
}

TEST(GridStore, RewritesKeepEveryCellThroughCompaction)
{
    GridStore grid;
    // The passes write about 5 MB of text into cells that hold 100 KB at a time. The last pass is
    // number 49, which gives the expected letters.
    for (int pass = 0; pass < 50; ++pass)
        for (int r = 0; r < 1000; ++r)
            grid.setCell(1, r, std::string(100, char('a' + (r + pass) % 26)));
    for (int r = 0; r < 1000; ++r)
        ASSERT_EQ(grid.cell(1, r), std::string(100, char('a' + (r + 49) % 26)));
}

TEST(GridStore, AppendAndSelfCopyWork)
{
    GridStore grid;
    grid.setCell(1, 1, "ab");
    grid.setCell(1, 2, "cd");
    grid.appendToCell(1, 1, "x"); // not the last written cell
    EXPECT_EQ(grid.cell(1, 1), "abx");
    grid.setCell(1, 3, grid.cell(1, 1)); // a view into the store itself
    EXPECT_EQ(grid.cell(1, 3), "abx");
    grid.appendToCell(1, 3, grid.cell(1, 2));
    EXPECT_EQ(grid.cell(1, 3), "abxcd");
    EXPECT_EQ(grid.cell(1, 2), "cd");
}

TEST(GridStore, ClearingFromAColumnOrRowEmptiesEverythingBeyond)
{
    GridStore grid;
    grid.setCell(2, 10, "keep");
    grid.setCell(2, 11, "gone");
    grid.setCell(5, 1, "gone");
    grid.clearRowsFrom(11);
    grid.clearColumnsFrom(5);
    EXPECT_EQ(grid.cell(2, 10), "keep");
    EXPECT_EQ(grid.cell(2, 11), "");
    EXPECT_EQ(grid.cell(5, 1), "");
    // Extents are one past the last used index because row 0 and column 0 count: rows 0 to 10 make
    // 11.
    EXPECT_EQ(grid.storedRows(2), 11u);
    EXPECT_EQ(grid.storedColumns(), 5u);
}

TEST(GridStore, RowsMoveAndRewriteAcrossBlockBorders)
{
    // Appended, not "r" + text: GCC 12 warns falsely (-Wrestrict) on that form.
    auto rowText = [](std::size_t r) { return std::string("r").append(std::to_string(r)); };
    GridStore grid;
    const std::size_t border = GridStore::blockRows;
    for (std::size_t r = border - 3; r <= border + 3; ++r)
        grid.setCell(1, r, rowText(r));
    grid.setCell(1, border - 2, "much longer text"); // in the middle of its block
    // Rows between source and target move up by one, so the text of border + 2 lands in border + 1
    // and border + 3 stays put.
    grid.moveRow(border - 3, border + 2);
    EXPECT_EQ(grid.cell(1, border + 2), rowText(border - 3));
    EXPECT_EQ(grid.cell(1, border - 3), "much longer text");
    EXPECT_EQ(grid.cell(1, border + 1), rowText(border + 2));
    EXPECT_EQ(grid.cell(1, border + 3), rowText(border + 3));
    grid.moveRow(border + 3, 2 * border + 5);
    EXPECT_EQ(grid.storedRows(1), 2 * border + 6);
    // Emptying the last cell also drops the empty rows before it, back to the text in row border +
    // 2.
    grid.setCell(1, 2 * border + 5, "");
    EXPECT_EQ(grid.storedRows(1), border + 3);
}

TEST(GridStore, SplicedPiecesFollowTheStoredCells)
{
    GridStore grid;
    grid.setCell(1, 0, "A");
    GridStore::ColumnPiece first, second;
    first.append(3, "x");
    first.append(3, "y");
    first.append(GridStore::blockRows + 1, "z");
    // A piece holds absolute grid rows, not offsets from the piece before, and the pieces are
    // spliced in ascending row order.
    second.append(GridStore::blockRows + 4, "w");
    grid.splice(1, std::move(first));
    grid.splice(1, std::move(second));
    EXPECT_EQ(grid.cell(1, 0), "A");
    EXPECT_EQ(grid.cell(1, 2), "");
    EXPECT_EQ(grid.cell(1, 3), "xy");
    EXPECT_EQ(grid.cell(1, GridStore::blockRows + 1), "z");
    EXPECT_EQ(grid.cell(1, GridStore::blockRows + 3), "");
    EXPECT_EQ(grid.cell(1, GridStore::blockRows + 4), "w");
    EXPECT_EQ(grid.storedRows(1), GridStore::blockRows + 5);
}
