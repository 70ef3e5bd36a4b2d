/*
 * Checks how worksheet text is read into a grid and written back, how its encoding is chosen, and
 * how files are opened and replaced on a real file system. Reading fills cells from column 1, row
 * 1 and enlarges the grid where the text needs it. Writing puts a tab after each cell and goes one
 * column and one row past the last shown ones, so saving and reopening makes a sheet larger. The
 * encoding found on reading is passed to the save, which may have to change it. Tests that write
 * files use their own directory, where counting entries reveals a leftover temporary file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "../common/ordinary_user.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_grid.h"

namespace fs = std::filesystem;

namespace {
GridStore newGrid()
{
    GridStore grid;
    titleNewGrid(grid);
    return grid;
}

// Reads into a titled grid of 20 columns by 300 rows, the size the expectations below start from.
// The detected encoding is dropped; tests that need it call readWorksheetText() themselves.
GridStore readText(const std::string& text)
{
    GridStore grid = newGrid();
    readWorksheetText(text, grid);
    return grid;
}

// A fresh directory per test: the tests run in parallel.
class TempDir {
public:
    // Must be created while a test is running, since the directory takes that test's name; the
    // process id keeps parallel runs apart. Remains under the same name are cleared first, so that
    // entry counts start from zero.
    TempDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("quorvel-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void writeBytes(const std::string& path, const std::string& bytes)
{
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file when
    // the function returns. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, so an expected empty result would not
// tell it from a missing file.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Cell {
    std::size_t column, row;
    std::string text;
};
}

TEST(WorksheetReader, LineEndsFieldsAndControlBytes)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<Cell> cells;
    };
    // CR LF, CR and LF each end one line, but LF CR ends two. DEL starts a cell one row down and
    // stays as its first character; Ctrl+Z ends the text. Literals are split after a hex escape
    // because a following "b" would be read as another hex digit, and the NUL case gives its
    // length because the literal would otherwise stop at the NUL.
    const Case cases[] = {
        {"crlf", "a\tb\r\nc\td\r\n", {{1, 1, "a"}, {2, 1, "b"}, {1, 2, "c"}, {2, 2, "d"}, {1, 3, ""}}},
        {"lf", "a\tb\nc\td\n", {{1, 1, "a"}, {2, 1, "b"}, {1, 2, "c"}, {2, 2, "d"}}},
        {"cr alone loses nothing", "ab\rcd\ref", {{1, 1, "ab"}, {1, 2, "cd"}, {1, 3, "ef"}}},
        {"lf cr is two line ends", "a\n\rb", {{1, 1, "a"}, {1, 2, ""}, {1, 3, "b"}}},
        {"commas dropped", "1,234\t,\n", {{1, 1, "1234"}, {2, 1, ""}}},
        {"del moves down and is kept", "a\x7f" "b\tc\nd", {{1, 1, "a"}, {1, 2, "\x7f" "b"}, {2, 2, "c"}, {1, 3, "d"}}},
        {"empty line", "a\n\nb", {{1, 1, "a"}, {1, 2, ""}, {1, 3, "b"}}},
        {"ctrl z ends", "a\n\x1a" "b\nc", {{1, 1, "a"}, {1, 2, ""}, {1, 3, ""}}},
        {"nul bytes kept", std::string("a\0b\t", 4), {{1, 1, std::string("a\0b", 3)}}},
        {"leading tab", "\tx", {{1, 1, ""}, {2, 1, "x"}}},
    };
    for (const Case& c : cases) {
        GridStore grid = readText(c.text);
        for (const Cell& cell : c.cells)
            EXPECT_EQ(grid.cell(cell.column, cell.row), cell.text) << c.name << " " << cell.column << "," << cell.row;
        // Short texts must leave the size of the new grid as it was.
        EXPECT_EQ(grid.columnCount(), 20u) << c.name;
        EXPECT_EQ(grid.rowCount(), 300u) << c.name;
    }
}

TEST(WorksheetReader, PiecesOfAnySizeReadAlike)
{
    // Holds each kind of separator, so some piece size cuts at every one of them. With pieces of
    // one byte the CR and its LF arrive in separate calls and must still count as one line end.
    const std::string text = "ab\r\ncd\re,f\x7fg\t\th\n\r\n";
    GridStore whole = readText(text);
    for (std::size_t piece = 1; piece < text.size(); ++piece) {
        GridStore grid = newGrid();
        WorksheetReader reader(grid, TextEncoding::Utf8);
        for (std::size_t at = 0; at < text.size(); at += piece)
            reader.feed(std::string_view(text).substr(at, piece));
        // Only the caller knows that no more pieces follow, so the reader has to be told before
        // the cells are compared.
        reader.finish();
        // Starts at 0 so that titles are compared as well.
        for (std::size_t r = 0; r < 8; ++r)
            for (std::size_t c = 0; c < 4; ++c)
                ASSERT_EQ(grid.cell(c, r), whole.cell(c, r)) << piece << " " << c << "," << r;
    }
}

TEST(WorksheetReader, GridGrowsAndTitlesWhatIsNew)
{
    std::string wide;
    for (int c = 1; c <= 25; ++c) {
        if (c > 1)
            wide += '\t';
        wide += std::to_string(c);
    }
    // Twenty-five fields fill columns 1 to 25, and with the title column that makes 26. Columns
    // from 20 on are new and need titles of their own.
    GridStore grid = readText(wide + "\r\n");
    EXPECT_EQ(grid.columnCount(), 26u);
    EXPECT_EQ(grid.cell(20, 0), "T");
    EXPECT_EQ(grid.cell(25, 0), "Y");
    EXPECT_EQ(grid.cell(25, 1), "25");

    std::string lines;
    for (int i = 0; i < 298; ++i)
        lines += "x\n";
    // After 298 line ends the reader stands in row 299, the last of the new grid, so nothing
    // grows. One more line moves it to row 300 and gives 301 rows. Row titles run one behind the
    // index because row 1 is the variable row.
    EXPECT_EQ(readText(lines).rowCount(), 300u);
    GridStore longer = readText(lines + "y\n");
    EXPECT_EQ(longer.rowCount(), 301u);
    EXPECT_EQ(longer.cell(0, 300), "299");

    // "top" is in row 1 and 400 DELs lead to row 401. The end of the text then closes that line
    // and moves to row 402, so rows 0 to 402 make 403.
    GridStore dels = readText("top" + std::string(400, '\x7f'));
    EXPECT_EQ(dels.rowCount(), 403u) << "every row a DEL reaches is shown, then the line ends";
    EXPECT_EQ(dels.cell(1, 401), "\x7f");
    EXPECT_EQ(dels.cell(0, 401), "400");
}

TEST(WorksheetReader, EmptyFileLeavesTheNewGrid)
{
    GridStore grid = readText("");
    EXPECT_EQ(grid.rowCount(), 300u);
    EXPECT_EQ(grid.cell(1, 1), "");
}

TEST(WorksheetReader, BadInputsEndQuickly)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string binary(1 << 20, '\0');
    for (char& b : binary)
        b = char(random());
    std::string oneLongLine(10 << 20, '7');
    std::string tabs(100000, '\t');
    // The clock starts once the inputs are built, so the limit covers the three reads and their
    // checks.
    auto start = std::chrono::steady_clock::now();
    GridStore a = readText(binary);
    GridStore b = readText(oneLongLine);
    EXPECT_EQ(b.cell(1, 1).size(), oneLongLine.size());
    // 100000 tabs put "end" into column 100001. Growing and titling that many columns must stay
    // cheap per column, or the time limit is missed.
    GridStore c = readText(tabs + "end");
    EXPECT_EQ(c.columnCount(), 100002u);
    EXPECT_EQ(c.cell(100001, 1), "end");
    EXPECT_EQ(c.cell(100001, 0), ColumnTitle(100001));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(WorksheetEncoding, Latin1IsShownAsUtf8AndWrittenBackByteForByte)
{
    const std::string latin1 = "caf\xe9\tna\xefve\t";
    GridStore grid = newGrid();
    // The byte e9 is followed by a tab and not by a continuation byte, so the text cannot be
    // UTF-8.
    EXPECT_EQ(readWorksheetText(latin1, grid), TextEncoding::Latin1);
    EXPECT_EQ(grid.cell(1, 1), "caf\xc3\xa9");
    EXPECT_EQ(grid.cell(2, 1), "na\xc3\xafve");
    // Each cell is written with a tab behind it, so two filled cells give back the input bytes;
    // the cut removes the empty rest of the sheet.
    std::string written = worksheetText(grid, encodingForSave(grid, TextEncoding::Latin1));
    EXPECT_EQ(written.substr(0, latin1.size()), latin1);

    const std::string utf8 = "\xe2\x82\xac\tx\t";
    GridStore euro = newGrid();
    EXPECT_EQ(readWorksheetText(utf8, euro), TextEncoding::Utf8);
    EXPECT_EQ(euro.cell(1, 1), "\xe2\x82\xac");
    EXPECT_EQ(worksheetText(euro, TextEncoding::Utf8).substr(0, utf8.size()), utf8);

    // A character Latin-1 cannot hold turns the save into UTF-8 rather than lose it.
    grid.setCell(3, 1, "\xe2\x82\xac");
    // Latin-1 is kept only while each cell fits it, and the euro sign added above does not.
    EXPECT_EQ(encodingForSave(grid, TextEncoding::Latin1), TextEncoding::Utf8);
}

TEST(WorksheetEncoding, Detection)
{
    // Plain ASCII counts as UTF-8, and one malformed sequence makes the whole text Latin-1,
    // including a lead byte cut off at the end. In the last case sixteen plain bytes come before
    // the bad one, so a check of the beginning alone would miss it.
    const std::pair<std::string, TextEncoding> cases[] = {
        {"plain", TextEncoding::Utf8},
        {"\xc3\xa9", TextEncoding::Utf8},
        {"\xf0\x9f\x98\x80", TextEncoding::Utf8},
        {"\xc3", TextEncoding::Latin1},
        {"\xc0\xaf", TextEncoding::Latin1},         // overlong
        {"\xed\xa0\x80", TextEncoding::Latin1},     // surrogate
        {"\xf4\x90\x80\x80", TextEncoding::Latin1}, // past U+10FFFF
        {"ok\x1a\xff", TextEncoding::Utf8},         // after Ctrl+Z nothing counts
        {"0123456789abcdef\xe9", TextEncoding::Latin1},
    };
    for (const auto& [text, encoding] : cases)
        EXPECT_EQ(detectEncoding(text), encoding) << text;
}

TEST(WorksheetWriter, NewSheetGivesRowCountLinesOfColumnCountTabs)
{
    std::string text = worksheetText(newGrid(), TextEncoding::Utf8);
    // Twenty tabs stand for columns 1 to 20, one past the last shown column 19. The titles are not
    // written.
    std::string line = std::string(20, '\t') + "\r\n";
    std::string expected;
    for (int i = 0; i < 300; ++i)
        expected += line;
    EXPECT_EQ(text, expected);
}

TEST(WorksheetWriter, SaveAndOpenGrowsByTwoColumnsAndTwoRowsKeepingCells)
{
    GridStore grid = newGrid();
    grid.setCell(1, 1, "Time");
    grid.setCell(1, 2, "0.5");
    grid.setCell(19, 299, "corner");
    grid.setCell(20, 300, "beyond"); // the extra column and row are written too
    GridStore back = readText(worksheetText(grid, TextEncoding::Utf8));
    // The tab after column 20 leads into column 21, giving 22 with the title column. In the same
    // way the line end after row 300 leads into row 301, giving 302 rows.
    EXPECT_EQ(back.columnCount(), 22u);
    EXPECT_EQ(back.rowCount(), 302u);
    for (std::size_t r = 1; r <= 300; ++r)
        for (std::size_t c = 1; c <= 20; ++c)
            ASSERT_EQ(back.cell(c, r), grid.cell(c, r)) << c << "," << r;
}

TEST(WorksheetFiles, OpenRefusesWhatIsNoRegularFile)
{
    TempDir dir;
    // An ordinary open for reading waits until a FIFO has a writer, and this one has none, so the
    // refusal must come without such a wait.
    std::string fifo = dir.file("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {dir.file("missing.txt"), dir.path().string(), fifo, std::string("/dev/null"),
                                    std::string("*.txt"), std::string()})
        EXPECT_EQ(WorksheetInput::open(name), nullptr) << name;
}

TEST(WorksheetFiles, AFileRemovedAfterOpeningIsStillReadWhole)
{
    TempDir dir;
    std::string name = dir.file("vanish.txt");
    writeBytes(name, "a\tb\r\n");
    auto input = WorksheetInput::open(name);
    ASSERT_NE(input, nullptr);
    // The name is gone before the read, so readInto() has to work from what open() already holds
    // and must not look the file up again.
    fs::remove(name);
    GridStore grid = newGrid();
    input->readInto(grid);
    EXPECT_EQ(grid.cell(2, 1), "b");
}

TEST(WorksheetFiles, SaveReplacesTheFileAndLeavesNoTemporary)
{
    TempDir dir;
    std::string name = dir.file("data.txt");
    writeBytes(name, "old");
    GridStore grid(3, 3);
    grid.setCell(1, 1, "new");
    saveWorksheetFile(name, grid, TextEncoding::Utf8);
    EXPECT_EQ(readBytes(name), "new\t\t\t\r\n\t\t\t\r\n\t\t\t\r\n");
    // One entry means that only data.txt is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WorksheetFiles, AFailedSaveLeavesTheTargetUntouched)
{
    TempDir dir;
    // A directory with something in it cannot be replaced by a file, so the save must fail and
    // also clear away whatever it had begun.
    fs::create_directory(dir.file("adir"));
    writeBytes(dir.file("adir/inside"), "x");
    GridStore grid(3, 3);
    EXPECT_THROW(saveWorksheetFile(dir.file("adir"), grid, TextEncoding::Utf8), FileError);
    EXPECT_TRUE(fs::is_directory(dir.file("adir")));
    EXPECT_EQ(readBytes(dir.file("adir/inside")), "x");
    EXPECT_THROW(saveWorksheetFile(dir.file("nodir/data.txt"), grid, TextEncoding::Utf8), FileError);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WorksheetFiles, ATargetTheUserMayNotWriteIsRefusedAndStays)
{
    // Permission bits do not hold back root, so the refusal can only be seen as an ordinary user.
    RUN_AS_ORDINARY_USER();
    TempDir dir;
    const std::string name = dir.file("readonly.txt");
    writeBytes(name, "old");
    // The directory stays writable, so renaming a new file over this one would succeed. The save
    // must therefore look at the target's own permission.
    fs::permissions(name, fs::perms::owner_read | fs::perms::group_read);
    GridStore grid(3, 3);
    // Caught by hand because the message is compared too, with the file name and the system's
    // reason.
    try {
        saveWorksheetFile(name, grid, TextEncoding::Utf8);
        ADD_FAILURE() << "saved over a read-only file";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + name + ": Permission denied");
    }
    EXPECT_EQ(readBytes(name), "old");
    EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WorksheetFiles, TheSavedFileKeepsTheOldPermissionBits)
{
    TempDir dir;
    const std::string name = dir.file("shared.txt");
    writeBytes(name, "old");
    // Read access for others but not for the group is an unusual mix, so it shows the bits were
    // copied from the old file and not set by default.
    const fs::perms bits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(name, bits);
    saveWorksheetFile(name, GridStore(2, 2), TextEncoding::Utf8);
    EXPECT_EQ(fs::status(name).permissions(), bits);
    EXPECT_EQ(readBytes(name), "\t\t\r\n\t\t\r\n");
}

TEST(WorksheetFiles, AHalfDoneSaveLeavesOneHiddenNameTheNextSaveReplaces)
{
    TempDir dir;
    const std::string name = dir.file("data.txt");
    // The name depends on the target alone, so a later save meets the leftover instead of adding
    // another. Lying in the same directory keeps both on one file system, as a rename requires.
    const fs::path temporary = temporaryPathFor(name);
    EXPECT_EQ(temporary.parent_path(), dir.path());
    EXPECT_EQ(temporary.filename().string().front(), '.');
    writeBytes(temporary.string(), "left by a killed save");
    // A link planted under that name is replaced, not followed.
    writeBytes(dir.file("elsewhere"), "keep");
    // This save deals with the plain leftover and frees the name, so that the link can be created
    // under it.
    saveWorksheetFile(name, GridStore(2, 2), TextEncoding::Utf8);
    fs::create_symlink(dir.file("elsewhere"), temporary);
    saveWorksheetFile(name, GridStore(2, 2), TextEncoding::Utf8);
    // Looks at the link itself; a plain exists() would follow it to the file it points to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_EQ(readBytes(dir.file("elsewhere")), "keep");
    EXPECT_EQ(readBytes(name), "\t\t\r\n\t\t\r\n");
    // The two entries are data.txt and elsewhere.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(WorksheetFiles, NameTestDeletesOnlyWhatItCreated)
{
    TempDir dir;
    // The probe leaves nothing behind for a new name. An existing file gives false and keeps its
    // bytes, so the answer means "can be created new", not "can be written". Names with * or ? are
    // refused although a Unix file system would accept them.
    EXPECT_TRUE(canCreateFile(dir.file("fresh.txt")));
    EXPECT_FALSE(fs::exists(dir.file("fresh.txt")));
    writeBytes(dir.file("there.txt"), "keep");
    EXPECT_FALSE(canCreateFile(dir.file("there.txt")));
    EXPECT_EQ(readBytes(dir.file("there.txt")), "keep");
    EXPECT_FALSE(canCreateFile(dir.file("data.*")));
    EXPECT_FALSE(canCreateFile(dir.file("a?.txt")));
    EXPECT_FALSE(canCreateFile(dir.file("nodir/x.txt")));
}

TEST(WorksheetFiles, ExportedFilesRead)
{
    GridStore pigs = newGrid();
    // The macro must expand to a string literal, as it is joined to the path by placing the two
    // side by side.
    auto input = WorksheetInput::open(QUORVEL_TEST_DATA "/dirty_pigs_slaughtered_thousands_crlf.txt");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->readInto(pigs), TextEncoding::Utf8);
    EXPECT_EQ(pigs.cell(2, 1), "Pigs slaughtered");
    EXPECT_EQ(pigs.cell(2, 2), "76378");
    EXPECT_EQ(pigs.cell(1, 189), "1995.5833");
    EXPECT_EQ(pigs.cell(2, 189), "100506");
    // Row 1 holds the name and the values fill rows 2 to 189, which makes 188.
    EXPECT_EQ(countdata(pigs, 2), 188u);
    EXPECT_EQ(pigs.columnCount(), 20u);

    GridStore vensim = newGrid();
    input = WorksheetInput::open(QUORVEL_TEST_DATA "/sd_vensim_harmonic_oscillator.txt");
    ASSERT_NE(input, nullptr);
    input->readInto(vensim);
    EXPECT_EQ(vensim.cell(4, 1), "elastic acceleration");
    EXPECT_EQ(vensim.cell(4, 2), "-2.5");
    EXPECT_EQ(countdata(vensim, 1), 501u);
    // The name and 501 values take rows 1 to 502, and the last line end leads into row 503, so
    // there are 504 rows with the title row.
    EXPECT_EQ(vensim.rowCount(), 504u);
    EXPECT_EQ(vensim.cell(0, 503), "502");
}
