#include "worksheet/grid_store.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {
constexpr std::size_t maxColumnBytes = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t minCompactBytes = 64 * 1024;

template <typename T> void rotateOne(std::vector<T>& items, std::size_t from, std::size_t to)
{
    if (from < to)
        std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
    else if (to < from)
        std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
}
}

GridStore::GridStore(std::size_t columnCount, std::size_t rowCount)
    : columnCount_(columnCount), rowCount_(rowCount)
{
}

GridStore::Column& GridStore::columnFor(std::size_t column)
{
    if (column >= columns_.size())
        columns_.resize(column + 1);
    return columns_[column];
}

GridStore::Span& GridStore::spanFor(Column& column, std::size_t row)
{
    if (row >= column.spans.size())
        column.spans.resize(row + 1);
    return column.spans[row];
}

void GridStore::setCell(std::size_t column, std::size_t row, std::string_view text)
{
    if (text.empty() && (column >= columns_.size() || row >= columns_[column].spans.size()))
        return;
    Column& c = columnFor(column);
    Span& s = spanFor(c, row);
    if (s.length == text.size() && std::equal(text.begin(), text.end(), c.bytes.data() + s.offset))
        return;
    c.deadBytes += s.length;
    s = {};
    if (text.empty())
        trimEmptyTail(c);
    else
        appendToCell(column, row, text);
}

void GridStore::appendToCell(std::size_t column, std::size_t row, std::string_view text)
{
    if (text.empty())
        return;
    Column& c = columnFor(column);
    Span& s = spanFor(c, row);
    const char* begin = c.bytes.data();
    bool aliases = !c.bytes.empty() && text.data() >= begin && text.data() < begin + c.bytes.size();
    bool atEnd = s.length == 0 || s.offset + std::size_t(s.length) == c.bytes.size();
    if (atEnd && !aliases) {
        appendBytes(c, s, text);
        return;
    }
    // Move the old text to the end of the buffer (the new one may be a view into it).
    appendBytes(c, s, detachText(c, s, text));
}

std::string GridStore::detachText(Column& column, Span& span, std::string_view tail)
{
    std::string whole(column.bytes.data() + span.offset, span.length);
    whole.append(tail);
    column.deadBytes += span.length;
    span = {};
    return whole;
}

void GridStore::appendBytes(Column& column, Span& span, std::string_view text)
{
    std::string whole;
    if (column.bytes.size() + text.size() > maxColumnBytes) {
        // Pack the live texts; the growing cell goes last again.
        whole = detachText(column, span, text);
        compact(column);
        if (column.bytes.size() + whole.size() > maxColumnBytes)
            throw std::length_error("Worksheet column too large");
        text = whole;
    }
    std::size_t old = column.bytes.size();
    if (span.length == 0)
        span.offset = static_cast<std::uint32_t>(old);
    column.bytes.resize(old + text.size());
    std::memcpy(column.bytes.data() + old, text.data(), text.size());
    span.length += static_cast<std::uint32_t>(text.size());
    compactIfMostlyDead(column);
}

void GridStore::compactIfMostlyDead(Column& column)
{
    if (column.deadBytes > minCompactBytes && column.deadBytes > column.bytes.size() / 2)
        compact(column);
}

void GridStore::compact(Column& column)
{
    std::size_t live = column.bytes.size() - column.deadBytes;
    std::vector<char> packed;
    packed.reserve(live);
    for (Span& s : column.spans) {
        std::uint32_t offset = static_cast<std::uint32_t>(packed.size());
        packed.insert(packed.end(), column.bytes.begin() + s.offset,
                      column.bytes.begin() + s.offset + s.length);
        s.offset = s.length ? offset : 0;
    }
    column.bytes.swap(packed);
    column.deadBytes = 0;
}

void GridStore::trimEmptyTail(Column& column)
{
    while (!column.spans.empty() && column.spans.back().length == 0)
        column.spans.pop_back();
    if (column.spans.empty()) {
        column.bytes.clear();
        column.bytes.shrink_to_fit();
        column.deadBytes = 0;
    }
}

void GridStore::moveColumn(std::size_t from, std::size_t to)
{
    std::size_t needed = std::max(from, to) + 1;
    if (columns_.size() < needed)
        columns_.resize(needed);
    rotateOne(columns_, from, to);
}

void GridStore::moveRow(std::size_t from, std::size_t to)
{
    std::size_t needed = std::max(from, to) + 1;
    for (Column& c : columns_) {
        if (c.spans.size() <= std::min(from, to))
            continue;
        if (c.spans.size() < needed)
            c.spans.resize(needed);
        rotateOne(c.spans, from, to);
        trimEmptyTail(c);
    }
}

void GridStore::clearColumnsFrom(std::size_t column)
{
    if (column < columns_.size())
        columns_.resize(column);
}

void GridStore::clearRowsFrom(std::size_t row)
{
    for (Column& c : columns_) {
        if (c.spans.size() <= row)
            continue;
        for (std::size_t r = row; r < c.spans.size(); ++r)
            c.deadBytes += c.spans[r].length;
        c.spans.resize(row);
        trimEmptyTail(c);
        compactIfMostlyDead(c);
    }
}

std::size_t GridStore::storedRows(std::size_t column) const
{
    return column < columns_.size() ? columns_[column].spans.size() : 0;
}

void GridStore::reserveRows(std::size_t column, std::size_t rows)
{
    Column& c = columnFor(column);
    if (c.spans.capacity() < rows)
        c.spans.reserve(rows);
}
