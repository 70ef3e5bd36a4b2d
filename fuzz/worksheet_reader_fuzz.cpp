#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/command_error.h"
#include "common/numbers.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_grid.h"

constexpr std::size_t kWriterCells = 1 << 16;

// Any bytes read into a worksheet, whole or in pieces, give the same grid, and
// every cell goes through the column check's conversion.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] % 16 + 1;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Small grids, so the growth paths run on almost every input.
    GridStore whole(2, 2);
    titleNewGrid(whole);
    const TextEncoding encoding = readWorksheetText(text, whole);

    GridStore pieces(2, 2);
    titleNewGrid(pieces);
    WorksheetReader reader(pieces, encoding);
    for (std::size_t at = 0; at < text.size(); at += piece)
        reader.feed(text.substr(at, piece));
    reader.finish();

    if (whole.columnCount() != pieces.columnCount() || whole.rowCount() != pieces.rowCount())
        __builtin_trap();
    // Only the cells the readers stored: every other cell is empty in both,
    // and walking the counts' whole rectangle is slow on long inputs.
    const std::size_t columns = std::max(whole.storedColumns(), pieces.storedColumns());
    for (std::size_t c = 0; c < columns; ++c) {
        const std::size_t rows = std::max(whole.storedRows(c), pieces.storedRows(c));
        for (std::size_t r = 0; r < rows; ++r) {
            std::string_view cell = whole.cell(c, r);
            if (cell != pieces.cell(c, r))
                __builtin_trap();
            try {
                toReal(cell);
            } catch (const CommandError&) {
            }
        }
    }
    // The writer covers the whole rectangle; a small one is enough for it.
    if (whole.columnCount() * whole.rowCount() <= kWriterCells)
        worksheetText(whole, encodingForSave(whole, encoding));
    return 0;
}
