#include "worksheet/worksheet_file.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "worksheet/chunked_reader.h"
#include "worksheet/worksheet_grid.h"

namespace fs = std::filesystem;

using namespace textscan;

namespace {
constexpr std::size_t chunkSize = 1 << 20;
// As many as the reader's threads.
constexpr std::size_t readingHandles = 8;

// The platform's own English texts, whatever the messages locale: the
// system's text for an error it has no line for here.
std::string errnoText(int error)
{
    static constexpr std::pair<int, const char*> texts[] = {
        {EACCES, "Permission denied"},
        {EPERM, "Operation not permitted"},
        {ENOENT, "No such file or directory"},
        {ENOTDIR, "Not a directory"},
        {EISDIR, "Is a directory"},
        {EEXIST, "File exists"},
        {EROFS, "Read-only file system"},
        {ENOSPC, "No space left on device"},
        {EDQUOT, "Disk quota exceeded"},
        {EFBIG, "File too large"},
        {ENAMETOOLONG, "File name too long"},
        {ELOOP, "Too many levels of symbolic links"},
        {EMFILE, "Too many open files"},
        {ENOMEM, "Cannot allocate memory"},
        {EIO, "Input/output error"},
        {EBUSY, "Device or resource busy"},
        {EXDEV, "Invalid cross-device link"},
    };
    for (const auto& [code, text] : texts)
        if (code == error)
            return text;
    return std::generic_category().message(error);
}

// UTF-8 text whose every character is below U+0100 back to Latin-1 bytes.
void appendUtf8AsLatin1(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto b = static_cast<unsigned char>(text[i]);
        if ((b == 0xC2 || b == 0xC3) && i + 1 < text.size()) {
            out += char(((b & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
            ++i;
        } else {
            out += text[i];
        }
    }
}

// A cell that a Latin-1 file cannot hold: a lead byte of a character past U+00FF.
bool fitsLatin1(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0xC4)
            return false;
    return true;
}

class FileCloser {
public:
    explicit FileCloser(std::FILE* file) : file_(file) {}
    ~FileCloser()
    {
        if (file_)
            std::fclose(file_);
    }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;
    std::FILE* get() const { return file_; }
    // Closes now; false when the close itself failed.
    bool close()
    {
        std::FILE* file = file_;
        file_ = nullptr;
        return std::fclose(file) == 0;
    }

private:
    std::FILE* file_;
};
}

// --- Reader -------------------------------------------------------------------

namespace {
// The single-pass reader's target: the grid grows as the reading goes.
struct GridSink {
    GridStore& grid;
    TextEncoding encoding;
    std::string& scratch;

    void reachColumn(std::size_t column) { growColumnsTo(grid, column); }
    void reachRow(std::size_t row) { growRowsTo(grid, row); }
    void text(std::size_t column, std::size_t row, std::string_view run)
    {
        grid.appendToCell(column, row, cellText(run, encoding, scratch));
    }
};

// The text held in memory.
class TextSource : public ByteSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::size_t size() const override { return text_.size(); }
    std::string_view read(std::size_t offset, std::size_t size, std::string&) const override
    {
        return text_.substr(std::min(offset, text_.size()), size);
    }

private:
    std::string_view text_;
};

// The grid as the single-pass reader leaves it, in chunks when the grid
// allows. A file that tells no size (as those of /proc) is read to its end in
// one pass.
TextEncoding readSource(const ByteSource& source, GridStore& grid, std::size_t chunkBytes)
{
    if (source.size() > 0 && canReadChunked(grid))
        return readChunked(source, grid, chunkBytes ? chunkBytes : defaultChunkBytes(source.size()));
    // A first pass decides the encoding, so no cell needs converting later.
    std::string buffer;
    Utf8Check check;
    for (std::size_t at = 0;;) {
        std::string_view piece = source.read(at, chunkSize, buffer);
        if (piece.empty() || !check.feed(piece))
            break;
        at += piece.size();
    }
    TextEncoding encoding = check.valid() ? TextEncoding::Utf8 : TextEncoding::Latin1;
    WorksheetReader reader(grid, encoding);
    for (std::size_t at = 0; !reader.ended();) {
        std::string_view piece = source.read(at, chunkSize, buffer);
        if (piece.empty())
            break;
        reader.feed(piece);
        at += piece.size();
    }
    reader.finish();
    return encoding;
}
}

WorksheetReader::WorksheetReader(GridStore& grid, TextEncoding encoding) : grid_(grid), encoding_(encoding) {}

void WorksheetReader::feed(std::string_view bytes)
{
    GridSink sink{grid_, encoding_, scratch_};
    scan(state_, bytes, sink);
}

void WorksheetReader::finish()
{
    GridSink sink{grid_, encoding_, scratch_};
    finishScan(state_, sink);
}

// --- Encoding -----------------------------------------------------------------

TextEncoding detectEncoding(std::string_view text)
{
    Utf8Check check;
    check.feed(text);
    return check.valid() ? TextEncoding::Utf8 : TextEncoding::Latin1;
}

TextEncoding readWorksheetText(std::string_view text, GridStore& grid, std::size_t chunkBytes)
{
    return readSource(TextSource(text), grid, chunkBytes);
}

// --- Files --------------------------------------------------------------------

std::unique_ptr<WorksheetInput> WorksheetInput::open(const std::string& path)
{
    std::error_code error;
    // Only a regular file: opening a FIFO or a device could block or never end.
    if (path.empty() || !fs::is_regular_file(path, error))
        return nullptr;
    std::vector<std::FILE*> files;
    for (std::FILE* file; files.size() < readingHandles && (file = std::fopen(path.c_str(), "rb"));)
        files.push_back(file);
    if (files.empty())
        return nullptr;
    return std::unique_ptr<WorksheetInput>(new WorksheetInput(std::move(files), path));
}

WorksheetInput::~WorksheetInput()
{
    for (std::FILE* file : files_)
        std::fclose(file);
}

// The opened file; each read takes a free handle.
class WorksheetInput::Source : public ByteSource {
public:
    Source(const std::vector<std::FILE*>& files, const std::string& path) : free_(files), path_(path)
    {
        std::FILE* file = free_.front();
        long size = 0;
        if (std::fseek(file, 0, SEEK_END) != 0 || (size = std::ftell(file)) < 0)
            fail();
        size_ = std::size_t(size);
    }
    std::size_t size() const override { return size_; }
    std::string_view read(std::size_t offset, std::size_t size, std::string& buffer) const override
    {
        if (buffer.size() < size)
            buffer.resize(size);
        std::FILE* file = take();
        const bool sought = std::fseek(file, long(offset), SEEK_SET) == 0;
        const std::size_t got = sought ? std::fread(buffer.data(), 1, size, file) : 0;
        const int error = errno;
        const bool failed = !sought || (got < size && std::ferror(file));
        giveBack(file);
        if (failed) {
            errno = error;
            fail();
        }
        return std::string_view(buffer.data(), got);
    }

private:
    [[noreturn]] void fail() const { throw FileError("Read error on file " + path_ + ": " + errnoText(errno)); }
    std::FILE* take() const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        returned_.wait(lock, [&] { return !free_.empty(); });
        std::FILE* file = free_.back();
        free_.pop_back();
        return file;
    }
    void giveBack(std::FILE* file) const
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            free_.push_back(file);
        }
        returned_.notify_one();
    }

    mutable std::vector<std::FILE*> free_;
    const std::string& path_;
    std::size_t size_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable returned_;
};

TextEncoding WorksheetInput::readInto(GridStore& grid, std::size_t chunkBytes)
{
    return readSource(Source(files_, path_), grid, chunkBytes);
}

// --- Writer -------------------------------------------------------------------

TextEncoding encodingForSave(const GridStore& grid, TextEncoding readAs)
{
    if (readAs == TextEncoding::Utf8)
        return readAs;
    for (std::size_t r = 1; r <= grid.rowCount(); ++r)
        for (std::size_t c = 1; c <= grid.columnCount(); ++c)
            if (!fitsLatin1(grid.cell(c, r)))
                return TextEncoding::Utf8;
    return readAs;
}

void writeWorksheet(const GridStore& grid, TextEncoding encoding,
                    const std::function<void(std::string_view)>& sink)
{
    std::string out;
    out.reserve(chunkSize + 4096);
    for (std::size_t r = 1; r <= grid.rowCount(); ++r) {
        for (std::size_t c = 1; c <= grid.columnCount(); ++c) {
            std::string_view text = grid.cell(c, r);
            if (encoding == TextEncoding::Latin1 && hasHighBytes(text))
                appendUtf8AsLatin1(out, text);
            else
                out += text;
            out += tab;
            if (out.size() >= chunkSize) {
                sink(out);
                out.clear();
            }
        }
        out += cr;
        out += lf;
    }
    if (!out.empty())
        sink(out);
}

std::string worksheetText(const GridStore& grid, TextEncoding encoding)
{
    std::string text;
    writeWorksheet(grid, encoding, [&](std::string_view piece) { text += piece; });
    return text;
}

fs::path temporaryPathFor(const fs::path& target)
{
    fs::path hidden(".");
    hidden += target.filename();
    hidden += ".saving";
    return target.parent_path() / hidden;
}

void saveWorksheetFile(const std::string& path, const GridStore& grid, TextEncoding encoding)
{
    std::error_code error;
    fs::path target(path);
    // Replace the file a link points to, not the link.
    if (fs::is_symlink(target, error)) {
        fs::path resolved = fs::canonical(target, error);
        if (!error)
            target = resolved;
    }
    // The rename needs only a writable directory: a target the user may not
    // write is refused as the open of the target itself would be (only a
    // regular file is opened: a FIFO would block).
    if (fs::is_regular_file(target, error)) {
        std::FILE* probe = std::fopen(target.c_str(), "ab");
        if (!probe)
            throw FileError("Cannot create file " + path + ": " + errnoText(errno));
        std::fclose(probe);
    }
    // One hidden name per target: whatever a save killed halfway left there
    // goes with the next save. Removed first, so that no link planted under
    // that name is followed.
    const fs::path temporary = temporaryPathFor(target);
    fs::remove(temporary, error);
    std::FILE* opened = std::fopen(temporary.c_str(), "wbx");
    if (!opened)
        throw FileError("Cannot create file " + path + ": " + errnoText(errno));
    FileCloser file(opened);
    auto fail = [&](int cause) {
        if (file.get())
            file.close();
        fs::remove(temporary, error);
        throw FileError("Cannot write file " + path + ": " + errnoText(cause));
    };
    try {
        writeWorksheet(grid, encoding, [&](std::string_view piece) {
            if (std::fwrite(piece.data(), 1, piece.size(), file.get()) != piece.size())
                fail(errno);
        });
    } catch (const std::bad_alloc&) {
        fail(ENOMEM);
    }
    if (std::fflush(file.get()) != 0)
        fail(errno);
    if (!file.close())
        fail(errno);
    fs::perms keep = fs::status(target, error).permissions();
    if (!error && keep != fs::perms::unknown)
        fs::permissions(temporary, keep, error);
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        throw FileError("Cannot write file " + path + ": " + errnoText(error.value()));
    }
}

bool canCreateFile(const std::string& path)
{
    if (path.empty() || path.find_first_of("*?") != std::string::npos)
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file)
        return false;
    std::fclose(file);
    std::error_code error;
    fs::remove(path, error);
    return true;
}
