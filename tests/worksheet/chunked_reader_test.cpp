#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "worksheet/chunked_reader.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_grid.h"

namespace {
GridStore newGrid(std::size_t columns, std::size_t rows)
{
    GridStore grid(columns, rows);
    titleNewGrid(grid);
    return grid;
}

// The single-pass reader over the whole text: the reference.
GridStore readInOnePass(const std::string& text, std::size_t columns, std::size_t rows)
{
    GridStore grid = newGrid(columns, rows);
    WorksheetReader reader(grid, detectEncoding(text));
    reader.feed(text);
    reader.finish();
    return grid;
}

void expectSameGrid(const GridStore& expected, const GridStore& got, const std::string& what)
{
    ASSERT_EQ(got.columnCount(), expected.columnCount()) << what;
    ASSERT_EQ(got.rowCount(), expected.rowCount()) << what;
    ASSERT_EQ(got.storedColumns(), expected.storedColumns()) << what;
    for (std::size_t c = 0; c < expected.storedColumns(); ++c) {
        ASSERT_EQ(got.storedRows(c), expected.storedRows(c)) << what << " column " << c;
        for (std::size_t r = 0; r < expected.storedRows(c); ++r)
            ASSERT_EQ(got.cell(c, r), expected.cell(c, r)) << what << " cell " << c << "," << r;
    }
}

// Every chunk size from one byte to the whole text, so that chunk borders
// fall on every byte: inside CR LF, beside DEL, just before Ctrl+Z ...
void expectChunksReadAsOnePass(const std::string& text, std::size_t columns, std::size_t rows)
{
    const GridStore expected = readInOnePass(text, columns, rows);
    for (std::size_t chunk = 1; chunk <= text.size() + 1; ++chunk) {
        GridStore grid = newGrid(columns, rows);
        EXPECT_EQ(readWorksheetText(text, grid, chunk), detectEncoding(text));
        expectSameGrid(expected, grid, "chunks of " + std::to_string(chunk) + " in \"" + text + "\"");
    }
}
}

TEST(ChunkedReader, TrickyTextsReadAsInOnePassAtEveryChunkBorder)
{
    const std::string texts[] = {
        "a\tb\r\nc\td\r\ne\tf\r\n",
        "ab\rcd\ref\r\r\rg",                       // CR alone
        "a\n\rb\r\n\nc\n",                          // LF CR, CR LF LF
        "a\x7f" "b\tc\x7f\x7f\r\nd\t\x7f\n",        // DEL moves down and is kept
        "a\tb\r\nc\x1a" "d\te\r\nf\r\n",            // nothing after Ctrl+Z
        "\x1a" "a\r\n",
        "1,000\t2,5,\r\n,\t,,\r\n3,",              // commas dropped
        "caf\xe9\tna\xefve\r\n\xe9t\xe9\r\n",       // Latin-1
        "caf\xc3\xa9\r\nx\r\n\xe9",                 // a Latin-1 byte in the last line makes it all Latin-1
        "caf\xc3\xa9\r\n\x1a\xe9",                  // ... unless a Ctrl+Z comes first
        "\xe2\x82\r\n\xac",                         // a character cut by a line end
        "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tfar\r\n",
        "\r\n\r\n\r\n\r\n",
        "",
        "no line end",
    };
    for (const std::string& text : texts) {
        expectChunksReadAsOnePass(text, 20, 300);
        expectChunksReadAsOnePass(text, 2, 2); // the grid grows on almost every byte
    }
}

TEST(ChunkedReader, RandomControlByteSoupReadsAsInOnePass)
{
    const char alphabet[] = {'a', '7', '\t', '\r', '\n', '\r', '\n', 127, ',', 26, char(0xC3), char(0xA9), char(0xE9)};
    std::mt19937 random(13);
    for (int round = 0; round < 200; ++round) {
        std::string text(random() % 40, ' ');
        for (char& c : text)
            c = alphabet[random() % (sizeof alphabet - (round % 2 ? 0 : 4))]; // every other round without Ctrl+Z and high bytes
        expectChunksReadAsOnePass(text, 3, 3);
    }
}

TEST(ChunkedReader, LongFileSplicedAcrossBlocksAndThreadsReadsAsInOnePass)
{
    // Enough rows for several blocks of the store in several chunks, and a
    // Latin-1 byte near the end deciding the encoding of the first chunks too.
    std::string text = "Time\tx\r\n";
    for (int r = 0; r < 70000; ++r)
        text += std::to_string(r) + (r % 7 ? "\t" : "\t\xe9") + std::to_string(r * 3 % 11) + (r % 5 ? "\r\n" : "\n");
    text += "\xe9\r\n";
    const std::string path = std::filesystem::temp_directory_path() / ("quorvel-chunked-" + std::to_string(::getpid()));
    std::ofstream(path, std::ios::binary) << text;
    const GridStore expected = readInOnePass(text, 20, 300);
    for (std::size_t chunk : {std::size_t(997), std::size_t(65537), text.size() / 8, std::size_t(0)}) {
        GridStore grid = newGrid(20, 300);
        auto input = WorksheetInput::open(path);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->readInto(grid, chunk), TextEncoding::Latin1);
        expectSameGrid(expected, grid, "file in chunks of " + std::to_string(chunk));
    }
    std::filesystem::remove(path);
}

TEST(ChunkedReader, AGridHoldingCellsIsReadInOnePassAppendingToThem)
{
    GridStore grid = newGrid(20, 300);
    grid.setCell(1, 1, "old");
    readWorksheetText("new\r\n", grid, 1);
    EXPECT_EQ(grid.cell(1, 1), "oldnew");
}

namespace {
// The text, but the bytes from failAt on cannot be read: a read gets the
// bytes before them, the next one fails.
class FailingSource : public ByteSource {
public:
    FailingSource(std::string text, std::size_t failAt) : text_(std::move(text)), failAt_(failAt) {}
    std::size_t size() const override { return text_.size(); }
    std::string_view read(std::size_t offset, std::size_t size, std::string&) const override
    {
        if (offset >= failAt_)
            throw FileError("Read error on file x: Input/output error");
        return std::string_view(text_).substr(offset, std::min(size, failAt_ - offset));
    }

private:
    std::string text_;
    std::size_t failAt_;
};
}

TEST(ChunkedReader, AReadFailureCountsOnlyBeforeTheFirstCtrlZ)
{
    std::string text;
    for (int r = 0; r < 50; ++r)
        text += "1\t2\r\n";
    const std::size_t ctrlZ = text.size();
    text += "\x1a" + std::string(200, 'x');
    const GridStore expected = readInOnePass(text, 20, 300);
    for (std::size_t chunk : {7, 40, 1000}) {
        GridStore grid = newGrid(20, 300);
        readChunked(FailingSource(text, ctrlZ + 10), grid, chunk);
        expectSameGrid(expected, grid, "failing after the Ctrl+Z, chunks of " + std::to_string(chunk));
        GridStore failed = newGrid(20, 300);
        EXPECT_THROW(readChunked(FailingSource(text, ctrlZ - 10), failed, chunk), FileError);
    }
}
