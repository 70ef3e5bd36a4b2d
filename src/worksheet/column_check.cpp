#include <atomic>
#include <string>

#include "common/message_boxes.h"
#include "common/numbers.h"
#include "common/parallel_chunks.h"
#include "worksheet/worksheet_grid.h"

namespace {
// A text the parser accepts may still overflow (1e5000): refuse it here
// rather than let an analysis meet it.
bool convertsToFiniteNumber(std::string_view text)
{
    try {
        toReal(text);
        return true;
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
    // Long columns are checked in chunks side by side; the first bad cell is the one reported.
    std::atomic<std::size_t> firstBad = n;
    forEachChunk(n, 1 << 16, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end && i < firstBad; ++i)
            if (!convertsToFiniteNumber(grid.cell(column, i + 2))) {
                std::size_t seen = firstBad;
                while (i < seen && !firstBad.compare_exchange_weak(seen, i)) {
                }
                return;
            }
    });
    if (firstBad == n)
        return true;
    messageBoxes().error(std::string(grid.cell(column, firstBad + 2)) + " in WorkSheet " +
                         std::to_string(worksheetNumber) + " Column " + std::string(grid.cell(column, 0)) +
                         " is not a valid float value");
    return false;
}
