#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

// The hidden grid of a dialog that holds intermediate values as General
// texts. Every cell written is kept, wherever it is; a cell never written
// reads "". Values read back are parsed again, so they pass through
// their 15-digit text.
class ScratchGrid {
public:
    // The view stays valid until the next write to the grid.
    std::string_view text(std::size_t column, std::size_t row) const;
    void setText(std::size_t column, std::size_t row, std::string_view text);

    // Writes formatGeneral(value).
    void setValue(std::size_t column, std::size_t row, long double value);
    // The cell's text converted as a real; a text that is no number (an
    // empty cell too) throws ConversionError.
    long double value(std::size_t column, std::size_t row) const;

private:
    std::map<std::pair<std::size_t, std::size_t>, std::string> cells_;
};
