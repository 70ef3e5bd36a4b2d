/*
 * Edits the texts of grid cells held in blocks of rows. A row number splits into a block number,
 * row >> 12, and an index inside it, row & 4095: row 5000 is index 904 of block 1. A single-cell
 * write finds its block through columnFor and blockFor, which grow the storage on demand, and
 * replaceText then changes the bytes and shifts the end offsets together. Code that may leave
 * empty rows at a column's end finishes with trimEmptyTail, because storedRows counts whatever is
 * stored there.
 */
#include "worksheet/grid_store.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {
// End offsets are 32-bit, so a block's byte buffer must not outgrow what they can hold.
constexpr std::size_t maxBlockBytes = std::numeric_limits<std::uint32_t>::max();

// Moves one item and shifts those between by one place. In A B C D, from 1 to 3 gives A C D B, and
// from 3 to 1 gives A D B C. Equal positions change nothing. Both positions must lie inside the
// vector.
template <typename T> void rotateOne(std::vector<T>& items, std::size_t from, std::size_t to)
{
    if (from < to)
        std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
    else if (to < from)
        std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
}

void checkBlockSize(std::size_t bytes)
{
    if (bytes > maxBlockBytes)
        throw std::length_error("Worksheet column too large");
}
}

GridStore::GridStore(std::size_t columnCount, std::size_t rowCount)
    : columnCount_(columnCount), rowCount_(rowCount)
{
}

// The returned reference lasts until columns_ grows again.
GridStore::Column& GridStore::columnFor(std::size_t column)
{
    if (column >= columns_.size())
        columns_.resize(column + 1);
    return columns_[column];
}

GridStore::Block& GridStore::blockFor(Column& column, std::size_t row)
{
    const std::size_t b = row >> blockBits;
    if (b >= column.blocks.size())
        column.blocks.resize(b + 1);
    return column.blocks[b];
}

// The text of the block's row index becomes its first keep bytes and then text.
void GridStore::replaceText(Block& block, std::size_t index, std::size_t keep, std::string_view text)
{
    std::vector<std::uint32_t>& ends = block.ends;
    // Rows skipped on the way to index get the last end offset as their own, which makes them
    // empty.
    if (index >= ends.size())
        ends.resize(index + 1, ends.empty() ? 0 : ends.back());
    // With ends {3, 7, 9}, index 1, keep 0 and a 2-byte text, from is 3 and removed is 4. Two
    // bytes go, and the ends become {3, 5, 7}.
    const std::size_t from = (index ? ends[index - 1] : 0) + keep;
    const std::size_t removed = ends[index] - from;
    // Checked before the bytes change, so a text that is too long leaves the buffer as it was.
    checkBlockSize(block.bytes.size() - removed + text.size());
    std::string copy;
    const char* data = block.bytes.data();
    // std::less and std::greater_equal order pointers into unrelated buffers too, which the
    // built-in operators do not promise.
    if (std::greater_equal<const char*>()(text.data(), data) && std::less<const char*>()(text.data(), data + block.bytes.size())) {
        copy.assign(text); // a view into this block, which is about to move
        text = copy;
    }
    if (text.size() > removed)
        block.bytes.insert(block.bytes.begin() + ends[index], text.size() - removed, '\0');
    else
        block.bytes.erase(block.bytes.begin() + from + text.size(), block.bytes.begin() + ends[index]);
    if (!text.empty())
        std::memcpy(block.bytes.data() + from, text.data(), text.size());
    // Unsigned addition makes the wrapped value work as a subtraction: a delta of 2 - 4 lowers
    // each later end by 2.
    const std::uint32_t delta = static_cast<std::uint32_t>(text.size() - removed); // wraps when shrinking
    for (std::size_t j = index; j < ends.size(); ++j)
        ends[j] += delta;
}

void GridStore::setCell(std::size_t column, std::size_t row, std::string_view text)
{
    // Clearing a cell past the stored rows must not create columns or blocks for it.
    if (text.empty() && row >= storedRows(column))
        return;
    Column& c = columnFor(column);
    Block& block = blockFor(c, row);
    const std::size_t index = row & (blockRows - 1);
    // An unchanged text returns early, which spares the shift of the later bytes. A row the block
    // does not store yet counts as empty.
    if (index >= block.ends.size() ? text.empty() : cell(column, row) == text)
        return;
    replaceText(block, index, 0, text);
    if (text.empty())
        trimEmptyTail(c);
}

void GridStore::appendToCell(std::size_t column, std::size_t row, std::string_view text)
{
    if (text.empty())
        return;
    Block& block = blockFor(columnFor(column), row);
    const std::size_t index = row & (blockRows - 1);
    // Keeping the whole present text puts the new bytes right behind it. A row not stored yet has
    // nothing to keep.
    replaceText(block, index, index < block.ends.size() ? cell(column, row).size() : 0, text);
}

void GridStore::ColumnPiece::append(std::size_t row, std::string_view text)
{
    if (text.empty())
        return;
    const std::size_t b = row >> blockBits;
    // The first text fixes where the piece starts. A later row in a lower block would make b -
    // firstBlock_ wrap, hence the rule that rows never go down.
    if (blocks_.empty())
        firstBlock_ = b;
    const std::size_t k = b - firstBlock_;
    if (k >= blocks_.size()) {
        blocks_.resize(k + 1);
        if (k > 0) {
            // Size the block like the one before: one allocation per block.
            const std::size_t previous = blocks_[k - 1].bytes.size();
            blocks_[k].bytes.reserve(previous + previous / 16);
            blocks_[k].ends.reserve(blockRows);
        }
    }
    Block& block = blocks_[k];
    const std::size_t index = row & (blockRows - 1);
    // A row already begun keeps its text, so several calls for one row join their texts.
    std::size_t keep = 0;
    if (index < block.ends.size())
        keep = block.ends[index] - (index ? block.ends[index - 1] : 0);
    replaceText(block, index, keep, text);
}

void GridStore::splice(std::size_t column, ColumnPiece&& piece)
{
    if (piece.empty())
        return;
    Column& c = columnFor(column);
    const std::size_t needed = piece.firstBlock_ + piece.blocks_.size();
    if (c.blocks.size() < needed)
        c.blocks.resize(needed);
    for (std::size_t k = 0; k < piece.blocks_.size(); ++k) {
        Block& target = c.blocks[piece.firstBlock_ + k];
        Block& source = piece.blocks_[k];
        // A block without rows in the column takes over the piece's buffers with no copying of
        // text.
        if (target.ends.empty()) {
            target = std::move(source);
            continue;
        }
        // The piece's rows before its first one are empty: its texts follow the stored ones.
        const std::uint32_t base = static_cast<std::uint32_t>(target.bytes.size());
        checkBlockSize(target.bytes.size() + source.bytes.size());
        target.bytes.insert(target.bytes.end(), source.bytes.begin(), source.bytes.end());
        // Target ends {3, 5} and source ends {0, 0, 4} give {3, 5, 9}: the loop starts at row 2
        // and adds the base of 5.
        for (std::size_t j = target.ends.size(); j < source.ends.size(); ++j)
            target.ends.push_back(base + source.ends[j]);
    }
    // The piece reads as empty again, and its next append picks a new first block.
    piece.blocks_.clear();
}

// Drops empty rows from the end, then blocks left without rows, until the last stored row has text
// or no block is left. Ends {4, 9, 9} become {4, 9}. Empty rows between texts stay.
void GridStore::trimEmptyTail(Column& column)
{
    while (!column.blocks.empty()) {
        Block& block = column.blocks.back();
        std::vector<std::uint32_t>& ends = block.ends;
        while (!ends.empty() && ends.back() == (ends.size() > 1 ? ends[ends.size() - 2] : 0))
            ends.pop_back();
        if (!ends.empty())
            return;
        column.blocks.pop_back();
    }
}

void GridStore::moveColumn(std::size_t from, std::size_t to)
{
    // Both places must exist before the rotation, so moving to a column never written adds empty
    // columns up to it.
    std::size_t needed = std::max(from, to) + 1;
    if (columns_.size() < needed)
        columns_.resize(needed);
    rotateOne(columns_, from, to);
}

void GridStore::moveRow(std::size_t from, std::size_t to)
{
    const std::size_t low = std::min(from, to), high = std::max(from, to);
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        // The column stores nothing in the moved range, so the move would only swap empty cells.
        if (storedRows(c) <= low)
            continue;
        // Copies, not views: the blocks these texts come from are replaced below.
        std::vector<std::string> texts;
        texts.reserve(high - low + 1);
        for (std::size_t r = low; r <= high; ++r)
            texts.emplace_back(cell(c, r));
        rotateOne(texts, from - low, to - low);
        // Rebuild each block the move touches, row by row.
        Column& column = columns_[c];
        // Moving row 5 to row 4100 touches blocks 0 and 1. Rows outside low..high are read from
        // the old block, which is replaced only once its rebuilt form is complete.
        for (std::size_t b = low >> blockBits; b <= high >> blockBits; ++b) {
            const std::size_t first = b << blockBits;
            Block rebuilt;
            for (std::size_t i = 0; i < blockRows; ++i) {
                const std::size_t r = first + i;
                const std::string_view text = r >= low && r <= high ? std::string_view(texts[r - low]) : cell(c, r);
                if (!text.empty())
                    replaceText(rebuilt, i, 0, text);
            }
            blockFor(column, first) = std::move(rebuilt);
        }
        trimEmptyTail(column);
    }
}

void GridStore::clearColumnsFrom(std::size_t column)
{
    if (column < columns_.size())
        columns_.resize(column);
}

void GridStore::clearRowsFrom(std::size_t row)
{
    const std::size_t b = row >> blockBits, index = row & (blockRows - 1);
    for (Column& c : columns_) {
        if (c.blocks.size() <= b)
            continue;
        // Whole blocks after the row's own go first, then the tail of that block is cut.
        c.blocks.resize(b + 1);
        Block& block = c.blocks[b];
        if (index < block.ends.size()) {
            block.ends.resize(index);
            // The bytes must end where the last remaining row ends, since splice takes the buffer
            // size as the base for new offsets.
            block.bytes.resize(index ? block.ends.back() : 0);
        }
        trimEmptyTail(c);
    }
}

std::size_t GridStore::storedRows(std::size_t column) const
{
    if (column >= columns_.size() || columns_[column].blocks.empty())
        return 0;
    const std::vector<Block>& blocks = columns_[column].blocks;
    // Every block before the last counts as full, whatever it stores: two blocks with 10 ends in
    // the last give 4096 + 10 = 4106.
    return ((blocks.size() - 1) << blockBits) + blocks.back().ends.size();
}

void GridStore::reserveRows(std::size_t column, std::size_t rows)
{
    // Rounds up to whole blocks, so 4097 rows reserve two. Only the block slots are reserved, not
    // room for text.
    columnFor(column).blocks.reserve((rows + blockRows - 1) >> blockBits);
}
