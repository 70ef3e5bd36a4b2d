#pragma once

#include <cstddef>
#include <string>

#include "worksheet/grid_store.h"

// The layout rules of a worksheet grid: row 0 holds the column titles,
// column 0 the row titles, row 1 the variable names, data point k of a column
// lies in row k + 1.

// A..Z, AA..ZZ, AAA.. for columns from 1.
std::string ColumnTitle(std::size_t column);
// "Variable" for row 1, r - 1 for row r from 2.
std::string RowTitle(std::size_t row);

// Titles every row and column of a new grid.
void titleNewGrid(GridStore& grid);
// Titles rows / columns first..last again, so titles follow positions after a move.
void retitleRows(GridStore& grid, std::size_t first, std::size_t last);
void retitleColumns(GridStore& grid, std::size_t first, std::size_t last);
// Grows the counts to hold the row / column and titles what is new.
void growRowsTo(GridStore& grid, std::size_t row);
void growColumnsTo(GridStore& grid, std::size_t column);

// The row and column commands. Deleting empties the cells beyond the new
// counts, so deleted data never comes back.
void addRows(GridStore& grid);
void deleteRows(GridStore& grid);
void addColumn(GridStore& grid);
void deleteColumn(GridStore& grid);

// Consecutive non-empty cells of the column from row 2, below the row count.
std::size_t countdata(const GridStore& grid, std::size_t column);
// True when the column holds at least one data point and each converts to a
// finite number; the first bad cell is reported in an error box.
bool checkcolumn(const GridStore& grid, int worksheetNumber, std::size_t column);
// Name + ".W" + worksheet number + "." + column title.
std::string VariableKey(const GridStore& grid, int worksheetNumber, std::size_t column);
