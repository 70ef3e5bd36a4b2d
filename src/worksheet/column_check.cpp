#include <cmath>
#include <string>

#include "common/message_boxes.h"
#include "common/numbers.h"
#include "worksheet/worksheet_grid.h"

namespace {
// A text the parser accepts may still overflow (1e5000): refuse it here
// rather than let an analysis meet it.
bool convertsToFiniteNumber(std::string_view text)
{
    if (!isPlainNumber(text))
        return false;
    try {
        return std::isfinite(plainValue(text));
    } catch (const ConversionError&) {
        return false;
    }
}
}

bool checkcolumn(const GridStore& grid, int worksheetNumber, std::size_t column)
{
    std::size_t n = countdata(grid, column);
    if (n == 0)
        return false;
    for (std::size_t row = 2; row < n + 2; ++row) {
        std::string_view text = grid.cell(column, row);
        if (convertsToFiniteNumber(text))
            continue;
        messageBoxes().error(std::string(text) + " in WorkSheet " + std::to_string(worksheetNumber) + " Column " +
                             std::string(grid.cell(column, 0)) + " is not a valid float value");
        return false;
    }
    return true;
}
