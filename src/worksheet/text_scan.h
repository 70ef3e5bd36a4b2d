#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The byte rules of the worksheet file, shared by the single-pass reader and
// the chunked one so that both read every text alike.

enum class TextEncoding { Utf8, Latin1 };

namespace textscan {
constexpr char tab = '\t';
constexpr char lf = '\n';
constexpr char cr = '\r';
constexpr char del = 127;
constexpr char ctrlZ = 26;

// Bytes the reader acts on (tab, line ends, DEL, Ctrl-Z, comma); every other byte is cell text.
constexpr std::array<bool, 256> structuralBytes = [] {
    std::array<bool, 256> structural{};
    for (unsigned char b : {tab, lf, cr, del, ctrlZ, ','})
        structural[b] = true;
    return structural;
}();

inline bool isStructural(char c) { return structuralBytes[static_cast<unsigned char>(c)]; }

bool hasHighBytes(std::string_view bytes);
void appendLatin1AsUtf8(std::string& out, std::string_view bytes);

// The run as UTF-8 (converted into scratch when a Latin-1 run needs it).
inline std::string_view cellText(std::string_view run, TextEncoding encoding, std::string& scratch)
{
    if (encoding == TextEncoding::Latin1 && hasHighBytes(run)) {
        scratch.clear();
        appendLatin1AsUtf8(scratch, run);
        return scratch;
    }
    return run;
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

// Where the reading stands.
struct ScanState {
    std::size_t column = 1;
    std::size_t row = 1;
    bool lineStarted = false;
    bool afterCr = false;
    bool ended = false;
};

// Reads the bytes into the sink: TAB moves to the next column, CR, LF or CR LF
// end a line, DEL moves to the next row, commas are dropped, Ctrl+Z ends the
// reading. The sink hears of every column and row reached and every run of
// cell text: reachColumn(column), reachRow(row), text(column, row, run).
template <class Sink> void finishScan(ScanState& s, Sink& sink);

template <class Sink> void endLine(ScanState& s, Sink& sink)
{
    ++s.row;
    s.column = 1;
    s.lineStarted = false;
    sink.reachRow(s.row);
}

template <class Sink> void scan(ScanState& s, std::string_view bytes, Sink& sink)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    if (s.ended)
        return;
    if (s.afterCr && p != end) {
        s.afterCr = false;
        if (*p == lf)
            ++p;
    }
    while (p != end) {
        char ch = *p;
        if (!isStructural(ch)) {
            const char* runEnd = p + 1;
            while (runEnd != end && !isStructural(*runEnd))
                ++runEnd;
            sink.reachColumn(s.column);
            sink.text(s.column, s.row, std::string_view(p, std::size_t(runEnd - p)));
            s.lineStarted = true;
            p = runEnd;
            continue;
        }
        ++p;
        switch (ch) {
        case ctrlZ:
            finishScan(s, sink);
            return;
        case lf:
            endLine(s, sink);
            continue;
        case cr:
            // A LF right after the CR belongs to the same line end.
            endLine(s, sink);
            if (p == end)
                s.afterCr = true;
            else if (*p == lf)
                ++p;
            continue;
        case tab:
            ++s.column;
            break;
        case del:
            ++s.row;
            sink.reachRow(s.row);
            break;
        default: // comma: dropped
            break;
        }
        s.lineStarted = true;
        sink.reachColumn(s.column);
        if (ch == del)
            sink.text(s.column, s.row, std::string_view(&ch, 1));
    }
}

// The end of the text: a line still open ends.
template <class Sink> void finishScan(ScanState& s, Sink& sink)
{
    if (s.ended)
        return;
    if (s.lineStarted)
        endLine(s, sink);
    s.ended = true;
}
}
