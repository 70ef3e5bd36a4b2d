#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text cells of one worksheet grid, title row 0 and title column 0
// included. Any cell, also beyond the shown counts, can be written; a cell
// never written reads "". Text is held as UTF-8.
class GridStore {
public:
    GridStore(std::size_t columnCount = 20, std::size_t rowCount = 300);

    std::size_t columnCount() const { return columnCount_; }
    std::size_t rowCount() const { return rowCount_; }
    void setColumnCount(std::size_t count) { columnCount_ = count; }
    void setRowCount(std::size_t count) { rowCount_ = count; }

    // The view stays valid until the next write to the store.
    std::string_view cell(std::size_t column, std::size_t row) const;
    void setCell(std::size_t column, std::size_t row, std::string_view text);

    // Moves the whole column (all rows, stored beyond the counts too) to a new
    // place; the columns between shift by one.
    void moveColumn(std::size_t from, std::size_t to);
    void moveRow(std::size_t from, std::size_t to);

    // One more than the last row holding a stored cell of the column (0 when none).
    std::size_t storedRows(std::size_t column) const;
    std::size_t storedColumns() const { return columns_.size(); }

private:
    std::size_t columnCount_;
    std::size_t rowCount_;
    std::vector<std::vector<std::string>> columns_;
};
