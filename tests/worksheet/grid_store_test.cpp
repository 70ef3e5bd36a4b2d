#include <gtest/gtest.h>

#include "worksheet/grid_store.h"

TEST(GridStore, NeverWrittenCellsReadEmptyAnywhere)
{
    GridStore grid;
    grid.setCell(3, 5, "x");
    EXPECT_EQ(grid.cell(3, 5), "x");
    EXPECT_EQ(grid.cell(3, 6), "");
    EXPECT_EQ(grid.cell(1000000, 1000000), "");
}

TEST(GridStore, MoveColumnShiftsTheOthers)
{
    GridStore grid;
    for (int c = 1; c <= 3; ++c)
        grid.setCell(c, 1, std::string(1, char('a' + c - 1)));
    grid.moveColumn(1, 3);
    EXPECT_EQ(grid.cell(1, 1), "b");
    EXPECT_EQ(grid.cell(2, 1), "c");
    EXPECT_EQ(grid.cell(3, 1), "a");
}
