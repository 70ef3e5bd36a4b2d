#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/command_error.h"
#include "worksheet/grid_store.h"

// The tab-delimited worksheet file. Cells hold UTF-8; a file that is not valid
// UTF-8 is taken as Latin-1 and written back so, byte for byte.
enum class TextEncoding { Utf8, Latin1 };

// A file that cannot be read or written; the text says why.
class FileError : public CommandError {
public:
    using CommandError::CommandError;
};

// Reads tab-delimited text into the grid as the next rows from row 1: TAB
// moves to the next column, CR, LF or CR LF end a line, DEL moves to the next
// row, commas are dropped, Ctrl+Z or the end ends the reading. The grid grows
// (titled) to hold every cell reached. Feed the text in pieces of any size.
class WorksheetReader {
public:
    WorksheetReader(GridStore& grid, TextEncoding encoding);
    void feed(std::string_view bytes);
    // The end of the file: a line still open ends.
    void finish();
    bool ended() const { return ended_; }

private:
    void appendText(std::string_view run);
    void endLine();

    GridStore& grid_;
    TextEncoding encoding_;
    std::size_t column_ = 1;
    std::size_t row_ = 1;
    bool lineStarted_ = false;
    bool afterCr_ = false;
    bool ended_ = false;
    std::string scratch_;
};

TextEncoding detectEncoding(std::string_view text);
// Reads a whole text held in memory.
TextEncoding readWorksheetText(std::string_view text, GridStore& grid);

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
    TextEncoding readInto(GridStore& grid);

private:
    WorksheetInput(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
    std::size_t readChunk(std::string& buffer);

    std::FILE* file_;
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
