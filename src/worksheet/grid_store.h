#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text cells of one worksheet grid, title row 0 and title column 0
// included. Any cell, also beyond the shown counts, can be written; a cell
// never written reads "". Text is held as UTF-8.
//
// Each column keeps its texts in one byte buffer and a span (offset, length)
// per row, so a million-row sheet costs little more than its text. A rewritten
// cell gets its new text at the end of the buffer; the buffer is compacted
// when more than half of it is dead.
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
    // Appends to the cell's text; cheap when the cell is the column's last written.
    void appendToCell(std::size_t column, std::size_t row, std::string_view text);

    // Moves the whole column (all rows, stored beyond the counts too) to a new
    // place; the columns between shift by one.
    void moveColumn(std::size_t from, std::size_t to);
    void moveRow(std::size_t from, std::size_t to);

    // Empties every stored cell from the column / row on (all rows / columns).
    void clearColumnsFrom(std::size_t column);
    void clearRowsFrom(std::size_t row);

    // One more than the last row holding a stored cell of the column (0 when none).
    std::size_t storedRows(std::size_t column) const;
    std::size_t storedColumns() const { return columns_.size(); }

    // Tells the store how many rows a column is about to get (a hint only).
    void reserveRows(std::size_t column, std::size_t rows);

private:
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    struct Column {
        std::vector<char> bytes;
        std::vector<Span> spans;
        std::size_t deadBytes = 0;
    };

    Column& columnFor(std::size_t column);
    Span& spanFor(Column& column, std::size_t row);
    static void appendBytes(Column& column, Span& span, std::string_view text);
    // The cell's text + tail, its bytes now dead and its span empty.
    static std::string detachText(Column& column, Span& span, std::string_view tail);
    static void compact(Column& column);
    static void compactIfMostlyDead(Column& column);
    static void trimEmptyTail(Column& column);

    std::size_t columnCount_;
    std::size_t rowCount_;
    std::vector<Column> columns_;
};

// Inline: the analyses read every cell of long columns.
inline std::string_view GridStore::cell(std::size_t column, std::size_t row) const
{
    if (column >= columns_.size())
        return {};
    const Column& c = columns_[column];
    if (row >= c.spans.size())
        return {};
    const Span& s = c.spans[row];
    return {c.bytes.data() + s.offset, s.length};
}
