#include "worksheet/chunked_reader.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

#include "common/parallel_chunks.h"
#include "worksheet/worksheet_grid.h"

using namespace textscan;

namespace {
// Read in pieces of a quarter megabyte: few calls, little memory per thread.
constexpr std::size_t pieceBytes = 1 << 18;
constexpr std::size_t minChunkBytes = 1 << 20;
constexpr std::size_t maxChunks = 8;
constexpr std::size_t none = std::string::npos;

// Calls work(piece, offset) for the bytes from begin to end, a piece at a
// time, while it returns true.
template <class Work> void forEachPiece(const ByteSource& source, std::size_t begin, std::size_t end, Work work)
{
    std::string buffer;
    for (std::size_t at = begin; at < end;) {
        std::string_view piece = source.read(at, std::min(pieceBytes, end - at), buffer);
        if (piece.empty() || !work(piece, at))
            return;
        at += piece.size();
    }
}

// The first line start at or after position (1 or more), or the size: the
// byte before it is a LF, or a CR with no LF after it.
std::size_t lineStartFrom(const ByteSource& source, std::size_t position)
{
    const std::size_t size = source.size();
    std::string buffer;
    std::size_t window = 4096;
    for (std::size_t at = position - 1; at < size; window = std::min(2 * window, pieceBytes)) {
        std::string_view bytes = source.read(at, window, buffer);
        const bool last = at + bytes.size() >= size;
        if (bytes.size() < 2 && !last)
            return size;
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
            if (bytes[i] == lf || (bytes[i] == cr && bytes[i + 1] != lf))
                return at + i + 1;
        if (last)
            return size;
        at += bytes.size() - 1; // the last byte again, with the one after it
    }
    return size;
}

// Chunk k runs from starts[k] to starts[k + 1].
std::vector<std::size_t> chunkStarts(const ByteSource& source, std::size_t chunkBytes)
{
    const std::size_t size = source.size();
    std::vector<std::size_t> starts{0};
    for (std::size_t nominal = chunkBytes; nominal < size; nominal += chunkBytes) {
        if (nominal <= starts.back())
            continue;
        std::size_t start = size;
        try {
            start = lineStartFrom(source, nominal);
        } catch (const std::exception&) {
            // The rest is one chunk: its survey meets the failure, which counts
            // only when no Ctrl+Z comes first.
        }
        if (start >= size)
            break;
        starts.push_back(start);
    }
    starts.push_back(size);
    return starts;
}

// What a first look at a chunk finds: whether it is UTF-8 and how many rows
// it moves on, both up to its first Ctrl+Z.
struct Survey {
    bool utf8 = true;
    std::size_t ctrlZ = none;
    std::size_t rowSteps = 0;
    std::exception_ptr error;
};

// Line ends (CR, LF, a LF only when no CR is just before it) and DELs.
std::size_t rowSteps(std::string_view bytes, bool afterCr)
{
    if (bytes.empty())
        return 0;
    std::size_t steps = (bytes[0] == lf && !afterCr) + (bytes[0] == cr) + (bytes[0] == del);
    // Counted in bytes, 255 at most: the loop runs on vector registers.
    for (std::size_t i = 1; i < bytes.size();) {
        const std::size_t end = std::min(bytes.size(), i + 255);
        unsigned char counted = 0;
        for (; i < end; ++i)
            counted += static_cast<unsigned char>((bytes[i] == lf) & (bytes[i - 1] != cr)) |
                       static_cast<unsigned char>(bytes[i] == cr) | static_cast<unsigned char>(bytes[i] == del);
        steps += counted;
    }
    return steps;
}

Survey survey(const ByteSource& source, std::size_t begin, std::size_t end)
{
    Survey found;
    Utf8Check check;
    bool afterCr = false;
    forEachPiece(source, begin, end, [&](std::string_view piece, std::size_t at) {
        const void* z = std::memchr(piece.data(), ctrlZ, piece.size());
        const std::size_t used = z ? static_cast<const char*>(z) - piece.data() : piece.size();
        std::string_view bytes = piece.substr(0, used);
        check.feed(bytes);
        found.rowSteps += rowSteps(bytes, afterCr);
        if (!bytes.empty())
            afterCr = bytes.back() == cr;
        if (z)
            found.ctrlZ = at + used;
        return !z;
    });
    found.utf8 = check.valid();
    return found;
}

// Collects a chunk's cells in pieces of its own and the reach of its rows and columns.
struct ChunkSink {
    TextEncoding encoding;
    std::vector<GridStore::ColumnPiece> pieces;
    std::size_t lastColumn = 0; // 0: none reached
    std::size_t lastRow = 0;
    std::exception_ptr error;
    std::string scratch;

    void reachColumn(std::size_t column) { lastColumn = std::max(lastColumn, column); }
    void reachRow(std::size_t row) { lastRow = row; }
    void text(std::size_t column, std::size_t row, std::string_view run)
    {
        if (column >= pieces.size())
            pieces.resize(column + 1);
        pieces[column].append(row, cellText(run, encoding, scratch));
    }
};
}

std::size_t defaultChunkBytes(std::size_t sourceSize)
{
    return std::max<std::size_t>(minChunkBytes, (sourceSize + maxChunks - 1) / maxChunks);
}

bool canReadChunked(const GridStore& grid)
{
    if (grid.storedRows(0) > grid.rowCount())
        return false;
    for (std::size_t c = 1; c < grid.storedColumns(); ++c)
        if (grid.storedRows(c) > 1)
            return false;
    return true;
}

namespace {
// The chunks up to the first Ctrl+Z, each with its first row, and the encoding of them all.
struct Plan {
    std::vector<std::size_t> starts;
    std::vector<Survey> surveys;
    std::vector<std::size_t> firstRows;
    std::size_t chunks = 0;
    TextEncoding encoding = TextEncoding::Utf8;

    std::size_t end(std::size_t k) const { return std::min(starts[k + 1], surveys[k].ctrlZ); }
};

Plan plan(const ByteSource& source, std::size_t chunkBytes)
{
    Plan p;
    p.starts = chunkStarts(source, std::max<std::size_t>(1, chunkBytes));
    p.surveys.resize(p.starts.size() - 1);
    forEachChunk(p.surveys.size(), 1, [&](std::size_t first, std::size_t end) {
        for (std::size_t k = first; k < end; ++k) {
            try {
                p.surveys[k] = survey(source, p.starts[k], p.starts[k + 1]);
            } catch (...) {
                p.surveys[k].error = std::current_exception();
            }
        }
    });
    // Nothing after the first Ctrl+Z counts, for the encoding neither.
    std::size_t row = 1;
    for (const Survey& found : p.surveys) {
        // A failure past the first Ctrl+Z is never met; before it, the grid is as yet untouched.
        if (found.error)
            std::rethrow_exception(found.error);
        p.firstRows.push_back(row);
        row += found.rowSteps;
        if (!found.utf8)
            p.encoding = TextEncoding::Latin1;
        if (found.ctrlZ != none)
            break;
    }
    p.chunks = p.firstRows.size();
    return p;
}

std::vector<ChunkSink> readChunks(const ByteSource& source, const Plan& p)
{
    std::vector<ChunkSink> sinks(p.chunks, ChunkSink{p.encoding, {}, 0, 0, {}, {}});
    forEachChunk(p.chunks, 1, [&](std::size_t first, std::size_t end) {
        for (std::size_t k = first; k < end; ++k) {
            ChunkSink& sink = sinks[k];
            ScanState state;
            state.row = p.firstRows[k];
            try {
                forEachPiece(source, p.starts[k], p.end(k), [&](std::string_view piece, std::size_t) {
                    scan(state, piece, sink);
                    return true;
                });
                if (k + 1 == p.chunks)
                    finishScan(state, sink);
            } catch (...) {
                sink.error = std::current_exception();
            }
        }
    });
    return sinks;
}

// In order, up to the first chunk that failed: what it had read stays.
void putInGrid(std::vector<ChunkSink>& sinks, GridStore& grid)
{
    std::size_t lastColumn = 0, lastRow = 0;
    for (ChunkSink& sink : sinks) {
        for (std::size_t c = 0; c < sink.pieces.size(); ++c)
            grid.splice(c, std::move(sink.pieces[c]));
        lastColumn = std::max(lastColumn, sink.lastColumn);
        lastRow = std::max(lastRow, sink.lastRow);
        if (sink.error)
            break;
    }
    if (lastColumn > 0)
        growColumnsTo(grid, lastColumn);
    if (lastRow > 0)
        growRowsTo(grid, lastRow);
    for (const ChunkSink& sink : sinks)
        if (sink.error)
            std::rethrow_exception(sink.error);
}
}

TextEncoding readChunked(const ByteSource& source, GridStore& grid, std::size_t chunkBytes)
{
    const Plan p = plan(source, chunkBytes);
    std::vector<ChunkSink> sinks = readChunks(source, p);
    putInGrid(sinks, grid);
    return p.encoding;
}
