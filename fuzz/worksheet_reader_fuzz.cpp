#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/command_error.h"
#include "common/numbers.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_grid.h"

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
    for (std::size_t r = 0; r <= whole.rowCount(); ++r)
        for (std::size_t c = 0; c <= whole.columnCount(); ++c) {
            std::string_view cell = whole.cell(c, r);
            if (cell != pieces.cell(c, r))
                __builtin_trap();
            try {
                toReal(cell);
            } catch (const CommandError&) {
            }
        }
    worksheetText(whole, encodingForSave(whole, encoding));
    return 0;
}
