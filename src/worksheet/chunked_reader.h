#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "worksheet/grid_store.h"
#include "worksheet/text_scan.h"

// Where a reader takes its bytes; several threads may read at once.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t size() const = 0;
    // Up to size bytes from offset (fewer only at the end), as a view into
    // buffer or into the source itself.
    virtual std::string_view read(std::size_t offset, std::size_t size, std::string& buffer) const = 0;
};

// Up to eight chunks, none below a megabyte.
std::size_t defaultChunkBytes(std::size_t sourceSize);

// True when the grid stores nothing below its titles and no row title past
// its rows, the one state the chunked reader starts from.
bool canReadChunked(const GridStore& grid);

// Reads the source into the grid as the single-pass reader does, cell for
// cell, growth and first error alike: the encoding is decided for the whole
// text up to the first Ctrl+Z, the text is cut at line ends into chunks of
// about chunkBytes and the chunks are read on several threads, each into
// pieces of its own rows that are then spliced in order.
TextEncoding readChunked(const ByteSource& source, GridStore& grid, std::size_t chunkBytes);
