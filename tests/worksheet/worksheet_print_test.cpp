#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fill_column.h"
#include "worksheet/worksheet_grid.h"
#include "worksheet/worksheet_print.h"

using Lines = std::vector<std::string>;

TEST(WorksheetPrint, UsedAreaWithNamesInAAndCAndDataToRow12InB)
{
    GridStore grid;
    titleNewGrid(grid);
    grid.setCell(1, 1, "first");
    grid.setCell(3, 1, "third");
    for (std::size_t row = 2; row <= 12; ++row)
        grid.setCell(2, row, std::to_string(row));
    grid.setCell(4, 20, "no name above");
    const UsedArea area = usedArea(grid);
    EXPECT_EQ(area.lastColumn, 3u);
    EXPECT_EQ(area.lastRow, 12u);
    const Lines lines = usedAreaLines(grid);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "first\t\tthird\t");
    EXPECT_EQ(lines[1], "\t2\t\t");
    EXPECT_EQ(lines[11], "\t12\t\t");
}

TEST(WorksheetPrint, UsedAreaReachesOnePastTheEdges)
{
    GridStore grid(3, 5);  // columns A, B and rows 1 to 4 shown
    grid.setCell(3, 1, "beyond");
    grid.setCell(3, 5, "last");
    grid.setCell(3, 6, "too far");
    grid.setCell(4, 1, "too far");
    const UsedArea area = usedArea(grid);
    EXPECT_EQ(area.lastColumn, 3u);
    EXPECT_EQ(area.lastRow, 5u);
}

TEST(WorksheetPrint, AnEmptyNameRowPrintsNoLine)
{
    GridStore grid;
    titleNewGrid(grid);
    grid.setCell(2, 5, "data without a name");
    EXPECT_EQ(usedArea(grid).lastColumn, 0u);
    EXPECT_TRUE(usedAreaLines(grid).empty());
}

TEST(WorksheetPrint, BlockLinesTakeTheBlockWhicheverCornerCameFirst)
{
    GridStore grid;
    titleNewGrid(grid);
    fillColumn(grid, 2, "b", {"1", "2"});
    fillColumn(grid, 3, "c", {"", "4"});
    EXPECT_EQ(blockLines(grid, {3, 3, 2, 1}), (Lines{"b\tc\t", "1\t\t", "2\t4\t"}));
    EXPECT_EQ(blockLines(grid, {0, 0, 1, 0}), (Lines{"\tA\t"})) << "title cells print their text";
}
