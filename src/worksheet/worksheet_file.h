#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_error.h"
#include "worksheet/grid_store.h"
#include "worksheet/text_scan.h"

// The tab-delimited worksheet file. Cells hold UTF-8; a file that is not valid
// UTF-8 is taken as Latin-1 (TextEncoding) and written back so, byte for byte.

// A file that cannot be read or written; the text says why.
class FileError : public CommandError {
public:
    using CommandError::CommandError;
};

// Reads tab-delimited text into the grid as the next rows from row 1: TAB
// moves to the next column, CR, LF or CR LF end a line, DEL moves to the next
// row, commas are dropped, Ctrl+Z or the end ends the reading. The grid grows
// (titled) to hold every cell reached. Feed the text in pieces of any size.
// This is the single-pass reader; whole texts and files are read in chunks
// on several threads to the same grid (chunked_reader.h).
class WorksheetReader {
public:
    WorksheetReader(GridStore& grid, TextEncoding encoding);
    void feed(std::string_view bytes);
    // The end of the file: a line still open ends.
    void finish();
    bool ended() const { return state_.ended; }

private:
    GridStore& grid_;
    TextEncoding encoding_;
    textscan::ScanState state_;
    std::string scratch_;
};

TextEncoding detectEncoding(std::string_view text);
// Reads a whole text held in memory; chunkBytes 0 for the usual chunks.
TextEncoding readWorksheetText(std::string_view text, GridStore& grid, std::size_t chunkBytes = 0);

// A worksheet file opened for reading.
class WorksheetInput {
public:
    // Null when the name leads to no regular file that can be opened
    // (missing, a directory, a FIFO, a device).
    static std::unique_ptr<WorksheetInput> open(const std::string& path);
    ~WorksheetInput();
    WorksheetInput(const WorksheetInput&) = delete;
    WorksheetInput& operator=(const WorksheetInput&) = delete;

    // Throws FileError when reading fails; the grid keeps what was read.
    // chunkBytes 0 for the usual chunks.
    TextEncoding readInto(GridStore& grid, std::size_t chunkBytes = 0);

private:
    class Source;
    WorksheetInput(std::vector<std::FILE*> files, std::string path) : files_(std::move(files)), path_(std::move(path)) {}

    // Several handles on the file, all opened at once, so that threads read
    // it side by side; the first one always there.
    std::vector<std::FILE*> files_;
    std::string path_;
};

// Rows 1 to the row count, columns 1 to the column count (one past the last
// shown each), every cell followed by a TAB, every line by CR LF; handed to
// the sink in pieces of about a megabyte.
void writeWorksheet(const GridStore& grid, TextEncoding encoding,
                    const std::function<void(std::string_view)>& sink);
std::string worksheetText(const GridStore& grid, TextEncoding encoding);
// The encoding a save uses: Latin-1 only while every cell fits it.
TextEncoding encodingForSave(const GridStore& grid, TextEncoding readAs);
// Writes a temporary file beside the target and renames it over the target
// once complete, with the old file's permission bits; on any failure the
// target is untouched and FileError thrown. A target the user may not write
// is refused ("Cannot create file NAME: Permission denied").
void saveWorksheetFile(const std::string& path, const GridStore& grid, TextEncoding encoding);
// The one hidden temporary name a save of the target writes first.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

// The Save As test of a new name: false for a name with * or ?, or one that
// cannot be created. A file it creates it deletes again; nothing else.
bool canCreateFile(const std::string& path);
