#include "worksheet/worksheet_file.h"

#include <array>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "worksheet/worksheet_grid.h"

namespace fs = std::filesystem;

namespace {
constexpr char tab = '\t';
constexpr char lf = '\n';
constexpr char cr = '\r';
constexpr char del = 127;
constexpr char ctrlZ = 26;
constexpr std::size_t chunkSize = 1 << 20;

// Bytes the reader acts on (tab, line ends, DEL, Ctrl-Z, comma); every other byte is cell text.
constexpr std::array<bool, 256> structuralBytes = [] {
    std::array<bool, 256> structural{};
    for (unsigned char b : {tab, lf, cr, del, ctrlZ, ','})
        structural[b] = true;
    return structural;
}();

bool isStructural(char c) { return structuralBytes[static_cast<unsigned char>(c)]; }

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

void appendLatin1AsUtf8(std::string& out, std::string_view bytes)
{
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            out += char(0xC0 | (b >> 6));
            out += char(0x80 | (b & 0x3F));
        }
    }
}

bool hasHighBytes(std::string_view bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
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

// Valid UTF-8 up to the first Ctrl+Z, fed in pieces.
class Utf8Check {
public:
    // False once the text is known not to be UTF-8 or has ended.
    bool feed(std::string_view bytes);
    bool valid() const { return !bad_ && need_ == 0; }

private:
    int need_ = 0;
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
    bool bad_ = false;
    bool ended_ = false;
};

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

WorksheetReader::WorksheetReader(GridStore& grid, TextEncoding encoding) : grid_(grid), encoding_(encoding) {}

void WorksheetReader::appendText(std::string_view run)
{
    if (encoding_ == TextEncoding::Latin1 && hasHighBytes(run)) {
        scratch_.clear();
        appendLatin1AsUtf8(scratch_, run);
        run = scratch_;
    }
    grid_.appendToCell(column_, row_, run);
}

void WorksheetReader::endLine()
{
    ++row_;
    column_ = 1;
    lineStarted_ = false;
    growRowsTo(grid_, row_);
}

void WorksheetReader::feed(std::string_view bytes)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    if (ended_)
        return;
    if (afterCr_ && p != end) {
        afterCr_ = false;
        if (*p == lf)
            ++p;
    }
    while (p != end) {
        char ch = *p;
        if (!isStructural(ch)) {
            const char* runEnd = p + 1;
            while (runEnd != end && !isStructural(*runEnd))
                ++runEnd;
            growColumnsTo(grid_, column_);
            appendText({p, std::size_t(runEnd - p)});
            lineStarted_ = true;
            p = runEnd;
            continue;
        }
        ++p;
        switch (ch) {
        case ctrlZ:
            finish();
            return;
        case lf:
            endLine();
            continue;
        case cr:
            // A LF right after the CR belongs to the same line end.
            endLine();
            if (p == end)
                afterCr_ = true;
            else if (*p == lf)
                ++p;
            continue;
        case tab:
            ++column_;
            break;
        case del:
            ++row_;
            growRowsTo(grid_, row_);
            break;
        default: // comma: dropped
            break;
        }
        lineStarted_ = true;
        growColumnsTo(grid_, column_);
        if (ch == del)
            appendText({&ch, 1});
    }
}

void WorksheetReader::finish()
{
    if (ended_)
        return;
    if (lineStarted_)
        endLine();
    ended_ = true;
}

// --- Encoding -----------------------------------------------------------------

namespace {
bool Utf8Check::feed(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size() && !bad_ && !ended_; ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (need_ > 0) {
            if (b < low_ || b > high_) {
                bad_ = true;
                break;
            }
            --need_;
            low_ = 0x80;
            high_ = 0xBF;
            continue;
        }
        if (b < 0x80) {
            if (b == ctrlZ) {
                ended_ = true;
                break;
            }
            // Skip plain ASCII eight bytes at a time.
            while (i + 8 < bytes.size()) {
                std::uint64_t word;
                std::memcpy(&word, bytes.data() + i + 1, 8);
                std::uint64_t z = word ^ 0x1A1A1A1A1A1A1A1Aull; // a zero byte where Ctrl+Z is
                bool hasCtrlZ = ((z - 0x0101010101010101ull) & ~z & 0x8080808080808080ull) != 0;
                if ((word & 0x8080808080808080ull) || hasCtrlZ)
                    break;
                i += 8;
            }
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF)
            need_ = 1;
        else if (b >= 0xE0 && b <= 0xEF) {
            need_ = 2;
            if (b == 0xE0)
                low_ = 0xA0;
            else if (b == 0xED)
                high_ = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need_ = 3;
            if (b == 0xF0)
                low_ = 0x90;
            else if (b == 0xF4)
                high_ = 0x8F;
        } else
            bad_ = true;
    }
    return !bad_ && !ended_;
}
}

TextEncoding detectEncoding(std::string_view text)
{
    Utf8Check check;
    check.feed(text);
    return check.valid() ? TextEncoding::Utf8 : TextEncoding::Latin1;
}

TextEncoding readWorksheetText(std::string_view text, GridStore& grid)
{
    TextEncoding encoding = detectEncoding(text);
    WorksheetReader reader(grid, encoding);
    reader.feed(text);
    reader.finish();
    return encoding;
}

// --- Files --------------------------------------------------------------------

std::unique_ptr<WorksheetInput> WorksheetInput::open(const std::string& path)
{
    std::error_code error;
    // Only a regular file: opening a FIFO or a device could block or never end.
    if (path.empty() || !fs::is_regular_file(path, error))
        return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    return std::unique_ptr<WorksheetInput>(new WorksheetInput(file, path));
}

WorksheetInput::~WorksheetInput() { std::fclose(file_); }

std::size_t WorksheetInput::readChunk(std::string& buffer)
{
    buffer.resize(chunkSize);
    std::size_t got = std::fread(buffer.data(), 1, chunkSize, file_);
    if (got < chunkSize && std::ferror(file_))
        throw FileError("Read error on file " + path_ + ": " + errnoText(errno));
    buffer.resize(got);
    return got;
}

TextEncoding WorksheetInput::readInto(GridStore& grid)
{
    // A first pass decides the encoding, so no cell needs converting later.
    std::string buffer;
    Utf8Check check;
    while (readChunk(buffer) > 0 && check.feed(buffer)) {
    }
    TextEncoding encoding = check.valid() ? TextEncoding::Utf8 : TextEncoding::Latin1;
    if (std::fseek(file_, 0, SEEK_SET) != 0)
        throw FileError("Read error on file " + path_ + ": " + errnoText(errno));
    WorksheetReader reader(grid, encoding);
    while (!reader.ended() && readChunk(buffer) > 0)
        reader.feed(buffer);
    reader.finish();
    return encoding;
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
