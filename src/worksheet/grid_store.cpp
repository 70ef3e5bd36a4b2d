#include "worksheet/grid_store.h"

#include <algorithm>

GridStore::GridStore(std::size_t columnCount, std::size_t rowCount)
    : columnCount_(columnCount), rowCount_(rowCount)
{
}

std::string_view GridStore::cell(std::size_t column, std::size_t row) const
{
    if (column >= columns_.size() || row >= columns_[column].size())
        return {};
    return columns_[column][row];
}

void GridStore::setCell(std::size_t column, std::size_t row, std::string_view text)
{
    if (text.empty() && (column >= columns_.size() || row >= columns_[column].size()))
        return;
    if (column >= columns_.size())
        columns_.resize(column + 1);
    auto& cells = columns_[column];
    if (row >= cells.size())
        cells.resize(row + 1);
    cells[row].assign(text);
}

void GridStore::moveColumn(std::size_t from, std::size_t to)
{
    std::size_t needed = std::max(from, to) + 1;
    if (columns_.size() < needed)
        columns_.resize(needed);
    if (from < to)
        std::rotate(columns_.begin() + from, columns_.begin() + from + 1, columns_.begin() + to + 1);
    else if (to < from)
        std::rotate(columns_.begin() + to, columns_.begin() + from, columns_.begin() + from + 1);
}

void GridStore::moveRow(std::size_t from, std::size_t to)
{
    std::size_t needed = std::max(from, to) + 1;
    for (auto& cells : columns_) {
        if (cells.size() <= std::min(from, to))
            continue;
        if (cells.size() < needed)
            cells.resize(needed);
        if (from < to)
            std::rotate(cells.begin() + from, cells.begin() + from + 1, cells.begin() + to + 1);
        else if (to < from)
            std::rotate(cells.begin() + to, cells.begin() + from, cells.begin() + from + 1);
    }
}

std::size_t GridStore::storedRows(std::size_t column) const
{
    return column < columns_.size() ? columns_[column].size() : 0;
}
