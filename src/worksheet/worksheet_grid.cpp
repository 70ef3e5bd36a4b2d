/*
 * Keeps a worksheet's titles, size and variable keys consistent. The grow functions raise a count
 * and then title only the new rows or columns, while the delete functions lower a count and then
 * clear what lies beyond it. Counts are one past the last index, with row 0 and column 0 taken by
 * titles. Long runs of new row titles are built on several threads, then joined in order.
 */
#include "worksheet/worksheet_grid.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "common/parallel_chunks.h"

namespace {
constexpr std::size_t rowStep = 7;
constexpr std::size_t titlesPerThread = 1 << 16;

// Many new rows past every stored title (a long file read): the titles are
// formed on several threads, each into a piece of its own rows.
void titleNewRowsInPieces(GridStore& grid, std::size_t first, std::size_t last)
{
    std::mutex done;
    std::vector<std::pair<std::size_t, GridStore::ColumnPiece>> pieces;
    forEachChunk(last - first + 1, titlesPerThread, [&](std::size_t begin, std::size_t end) {
        GridStore::ColumnPiece piece;
        for (std::size_t r = first + begin; r < first + end; ++r)
            piece.append(r, RowTitle(r));
        // The lock covers only the shared list; each title piece is built outside it.
        std::lock_guard<std::mutex> lock(done);
        pieces.emplace_back(begin, std::move(piece));
    });
    // Threads may finish in any order, so the pieces are sorted by starting offset before they are
    // joined to column 0.
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& piece : pieces)
        grid.splice(0, std::move(piece.second));
}
}

std::string ColumnTitle(std::size_t column)
{
    // Bijective base 26: 1 = A, 26 = Z, 27 = AA, 702 = ZZ, 703 = AAA.
    std::string title;
    // Letters come out last first: 28 gives B, then (28 - 1) / 26 = 1 gives A, hence AB. Column 0
    // yields an empty title.
    for (std::size_t n = column; n > 0; n = (n - 1) / 26)
        title.insert(title.begin(), char('A' + (n - 1) % 26));
    return title;
}

std::string RowTitle(std::size_t row)
{
    return row == 1 ? std::string("Variable") : std::to_string(row - 1);
}

void retitleRows(GridStore& grid, std::size_t first, std::size_t last)
{
    first = std::max<std::size_t>(first, 1);
    // The threaded path needs more than 65536 rows and no titles stored beyond first; retitling
    // existing rows takes the plain loop.
    if (last >= first + titlesPerThread && grid.storedRows(0) <= first) {
        titleNewRowsInPieces(grid, first, last);
        return;
    }
    for (std::size_t r = first; r <= last; ++r)
        grid.setCell(0, r, RowTitle(r));
}

void retitleColumns(GridStore& grid, std::size_t first, std::size_t last)
{
    for (std::size_t c = std::max<std::size_t>(first, 1); c <= last; ++c)
        grid.setCell(c, 0, ColumnTitle(c));
}

void titleNewGrid(GridStore& grid)
{
    grid.reserveRows(0, grid.rowCount());
    retitleRows(grid, 1, grid.rowCount() - 1);
    retitleColumns(grid, 1, grid.columnCount() - 1);
}

void growRowsTo(GridStore& grid, std::size_t row)
{
    if (row < grid.rowCount())
        return;
    // Read before the count changes, since the old count is the first new row.
    std::size_t first = grid.rowCount();
    grid.setRowCount(row + 1);
    retitleRows(grid, first, row);
}

void growColumnsTo(GridStore& grid, std::size_t column)
{
    if (column < grid.columnCount())
        return;
    std::size_t first = grid.columnCount();
    grid.setColumnCount(column + 1);
    retitleColumns(grid, first, column);
}

void addRows(GridStore& grid)
{
    // With 10 rows this asks for row 16, making the count 17: seven more.
    growRowsTo(grid, grid.rowCount() + rowStep - 1);
}

void deleteRows(GridStore& grid)
{
    if (grid.rowCount() <= rowStep)
        return;
    grid.setRowCount(grid.rowCount() - rowStep);
    // Clears from the reduced count, so the shrink has to come first.
    grid.clearRowsFrom(grid.rowCount());
}

void addColumn(GridStore& grid)
{
    growColumnsTo(grid, grid.columnCount());
}

void deleteColumn(GridStore& grid)
{
    // A count of 2 means the title column and one data column, which stay.
    if (grid.columnCount() <= 2)
        return;
    grid.setColumnCount(grid.columnCount() - 1);
    grid.clearColumnsFrom(grid.columnCount());
}

std::size_t countdata(const GridStore& grid, std::size_t column)
{
    // Data starts below the name row, and a gap ends the count: rows 2, 3 and 5 filled gives 2.
    std::size_t r = 2;
    while (r < grid.rowCount() && !grid.cell(column, r).empty())
        ++r;
    return r - 2;
}

std::string VariableKey(const GridStore& grid, int worksheetNumber, std::size_t column)
{
    // A variable X in column 2 of worksheet 3 gets the key X.W3.B.
    std::string key(grid.cell(column, 1));
    key += ".W";
    key += std::to_string(worksheetNumber);
    key += '.';
    key += grid.cell(column, 0);
    return key;
}
