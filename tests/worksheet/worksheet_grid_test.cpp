#include <gtest/gtest.h>

#include <string>

#include "worksheet/worksheet_grid.h"

TEST(WorksheetTitles, ColumnTitles)
{
    const std::pair<std::size_t, const char*> cases[] = {
        {1, "A"}, {19, "S"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"},
        {702, "ZZ"}, {703, "AAA"}, {728, "AAZ"}, {18278, "ZZZ"}, {18279, "AAAA"},
    };
    for (auto [column, title] : cases)
        EXPECT_EQ(ColumnTitle(column), title) << column;
}

TEST(WorksheetTitles, TwoLettersFollowTheDivAndModRule)
{
    for (std::size_t c = 27; c <= 702; ++c) {
        std::string expected{char((c - 1) / 26 + 64), char((c - 1) % 26 + 65)};
        ASSERT_EQ(ColumnTitle(c), expected) << c;
    }
}

TEST(WorksheetTitles, RowTitles)
{
    EXPECT_EQ(RowTitle(1), "Variable");
    EXPECT_EQ(RowTitle(2), "1");
    EXPECT_EQ(RowTitle(299), "298");
    EXPECT_EQ(RowTitle(5000001), "5000000");
}

TEST(WorksheetGrid, NewGridIsTitled)
{
    GridStore grid;
    titleNewGrid(grid);
    EXPECT_EQ(grid.cell(1, 0), "A");
    EXPECT_EQ(grid.cell(19, 0), "S");
    EXPECT_EQ(grid.cell(20, 0), "");
    EXPECT_EQ(grid.cell(0, 1), "Variable");
    EXPECT_EQ(grid.cell(0, 299), "298");
    EXPECT_EQ(grid.cell(0, 300), "");
    EXPECT_EQ(grid.cell(0, 0), "");
}

TEST(WorksheetGrid, AddRowsAndColumnsTitleTheNewOnes)
{
    GridStore grid;
    titleNewGrid(grid);
    addRows(grid);
    EXPECT_EQ(grid.rowCount(), 307u);
    EXPECT_EQ(grid.cell(0, 300), "299");
    EXPECT_EQ(grid.cell(0, 306), "305");
    addColumn(grid);
    EXPECT_EQ(grid.columnCount(), 21u);
    EXPECT_EQ(grid.cell(20, 0), "T");
    while (grid.columnCount() < 28)
        addColumn(grid);
    EXPECT_EQ(grid.cell(26, 0), "Z");
    EXPECT_EQ(grid.cell(27, 0), "AA");
}

TEST(WorksheetGrid, DeletesStopAtTheirLimitsAndEmptyWhatGoes)
{
    GridStore grid;
    titleNewGrid(grid);
    grid.setCell(1, 299, "bottom");
    grid.setCell(19, 1, "last");
    grid.setCell(19, 0, "S");
    deleteRows(grid);
    EXPECT_EQ(grid.rowCount(), 293u);
    deleteColumn(grid);
    EXPECT_EQ(grid.columnCount(), 19u);
    addRows(grid);
    addColumn(grid);
    EXPECT_EQ(grid.cell(1, 299), "") << "deleted data never comes back";
    EXPECT_EQ(grid.cell(19, 1), "");
    EXPECT_EQ(grid.cell(19, 0), "S") << "retitled";
    EXPECT_EQ(grid.cell(0, 299), "298");
    for (int i = 0; i < 100; ++i) {
        deleteRows(grid);
        deleteColumn(grid);
    }
    EXPECT_EQ(grid.rowCount(), 6u);
    EXPECT_EQ(grid.columnCount(), 2u);
}

TEST(WorksheetGrid, CountdataStopsAtTheFirstEmptyCellAndTheRowCount)
{
    GridStore grid(20, 10);
    grid.setCell(1, 1, "x");
    EXPECT_EQ(countdata(grid, 1), 0u);
    for (int r = 2; r <= 4; ++r)
        grid.setCell(1, r, "1");
    grid.setCell(1, 6, "1");
    EXPECT_EQ(countdata(grid, 1), 3u);
    for (int r = 2; r <= 20; ++r)
        grid.setCell(2, r, "1");
    EXPECT_EQ(countdata(grid, 2), 8u);
    GridStore big(2, 100002);
    for (int r = 2; r < 100002; ++r)
        big.setCell(1, r, "1");
    EXPECT_EQ(countdata(big, 1), 100000u) << "no 16-bit wrap";
}

TEST(WorksheetGrid, VariableKeyIsNeverCut)
{
    GridStore grid;
    titleNewGrid(grid);
    grid.setCell(2, 1, "Sales");
    EXPECT_EQ(VariableKey(grid, 3, 2), "Sales.W3.B");
    std::string longName(300, 'n');
    grid.setCell(1, 1, longName);
    grid.setCell(2, 1, longName);
    EXPECT_EQ(VariableKey(grid, 1, 1), longName + ".W1.A");
    EXPECT_NE(VariableKey(grid, 1, 1), VariableKey(grid, 1, 2));
}
