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
// A column is cut into blocks of 4096 rows; a block keeps its texts in row
// order in one byte buffer and one 4-byte end offset per row, so a
// million-row sheet costs little more than its text. Rewriting a cell moves
// only the texts after it within its block.
class GridStore {
    struct Block {
        std::vector<char> bytes;
        // ends[i]: one past the text of the block's row i; row i starts at ends[i - 1] (0 for row 0).
        std::vector<std::uint32_t> ends;
    };

public:
    static constexpr std::size_t blockBits = 12;
    static constexpr std::size_t blockRows = std::size_t(1) << blockBits;

    // The texts of consecutive rows of one column, built apart from any store
    // (on another thread, say) and then put in place by splice.
    class ColumnPiece {
    public:
        // Appends to the cell's text; rows never go down.
        void append(std::size_t row, std::string_view text);
        bool empty() const { return blocks_.empty(); }

    private:
        friend class GridStore;
        std::size_t firstBlock_ = 0;
        std::vector<Block> blocks_;
    };

    GridStore(std::size_t columnCount = 20, std::size_t rowCount = 300);

    std::size_t columnCount() const { return columnCount_; }
    std::size_t rowCount() const { return rowCount_; }
    void setColumnCount(std::size_t count) { columnCount_ = count; }
    void setRowCount(std::size_t count) { rowCount_ = count; }

    // The view stays valid until the next write to the store.
    std::string_view cell(std::size_t column, std::size_t row) const;
    void setCell(std::size_t column, std::size_t row, std::string_view text);
    // Appends to the cell's text; cheap when the cell is the column's last stored.
    void appendToCell(std::size_t column, std::size_t row, std::string_view text);

    // Puts the piece's cells into the column; the column must store no
    // non-empty cell at the piece's rows or beyond them.
    void splice(std::size_t column, ColumnPiece&& piece);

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
    struct Column {
        std::vector<Block> blocks;
    };

    Column& columnFor(std::size_t column);
    static Block& blockFor(Column& column, std::size_t row);
    static void replaceText(Block& block, std::size_t index, std::size_t keep, std::string_view text);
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
    const std::vector<Block>& blocks = columns_[column].blocks;
    const std::size_t b = row >> blockBits;
    if (b >= blocks.size())
        return {};
    const Block& block = blocks[b];
    const std::size_t i = row & (blockRows - 1);
    if (i >= block.ends.size())
        return {};
    const std::uint32_t begin = i ? block.ends[i - 1] : 0;
    return {block.bytes.data() + begin, block.ends[i] - begin};
}
