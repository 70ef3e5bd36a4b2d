/*
 * Keeps cells sparsely in a map and passes numbers through text in both directions.
 */
#include "common/scratch_grid.h"

#include "common/numbers.h"

std::string_view ScratchGrid::text(std::size_t column, std::size_t row) const
{
    // find is used because operator[] would create the missing cell; the empty view returned
    // instead refers to no stored string.
    auto found = cells_.find({column, row});
    return found == cells_.end() ? std::string_view() : std::string_view(found->second);
}

void ScratchGrid::setText(std::size_t column, std::size_t row, std::string_view text)
{
    cells_[{column, row}].assign(text);
}

void ScratchGrid::setValue(std::size_t column, std::size_t row, long double value)
{
    setText(column, row, formatGeneral(value));
}

long double ScratchGrid::value(std::size_t column, std::size_t row) const
{
    return toReal(text(column, row));
}
