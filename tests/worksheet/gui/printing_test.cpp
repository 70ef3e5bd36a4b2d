/*
 * Prints worksheets and the results sheet through the one shared printer, set to write PDF files
 * in a temporary directory, and compares the text read back from them. Tests start a job with a
 * tool button, which prints without asking, or with the Print1 menu item, whose dialog must be
 * given its answer beforehand. The output name stays the same from job to job, so an old file has
 * to be removed before a test can rely on the next one being there or not.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>
#include <memory>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/shared_printer.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/grid_view.h"
#include "worksheet/gui/worksheet_window.h"

#include "../../app/gui/frame_helpers.h"

namespace {
// What a printout holds as text: its pages, each a list of lines as
// pdftotext lays them out, trailing blanks and empty lines removed.
using Pages = std::vector<QStringList>;

// A blank page stays in the result as an empty list, so a job of one blank page gives one entry,
// not zero. Leading blanks are kept because the tab stop test compares columns.
Pages pdfPages(const QString& file)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", file, "-"});
    reader.waitForFinished();
    Pages pages;
    QStringList split = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
    split.removeLast();  // after the last page's form feed
    for (const QString& page : split) {
        QStringList lines;
        for (const QString& line : page.split('\n'))
            if (!line.trimmed().isEmpty())
                lines << QString(line).remove(QRegularExpression("\\s+$"));
        pages.push_back(lines);
    }
    return pages;
}

// All lines of a printout with their blanks squeezed.
QStringList pdfLines(const QString& file)
{
    QStringList all;
    for (const QStringList& page : pdfPages(file))
        for (const QString& line : page)
            all << line.simplified();
    return all;
}

// Both defaults are the opposite of what the selection test expects, so a dialog that never opened
// fails its checks.
struct DialogSeen {
    bool rangeOffered = true;
    bool selectionOffered = false;
};

// The printer is shared between tests, so SetUp sets format, file, orientation and copy count
// again instead of relying on what the last test left, such as landscape.
struct Printing : FrameWithSheet {
    QTemporaryDir dir;
    QString out;
    void SetUp() override
    {
        FrameWithSheet::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a machine without the tool
        // reports this message instead of a list of empty printouts.
        ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "pdftotext (poppler-utils) is needed";
        out = dir.filePath("out.pdf");
        QPrinter& printer = sharedPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setCopyCount(1);
    }
    void TearDown() override
    {
        // The temporary directory goes away with the fixture, so the printer must not keep a file
        // name inside it.
        sharedPrinter().setOutputFileName(QString());
        sharedPrinter().setPrintRange(QPrinter::AllPages);
    }
    // The first copy uses the plain name, so numbers start at 2: the second copy of out.pdf is
    // out-2.pdf.
    QString copyFile(int copy) const { return dir.filePath(QString("out-%1.pdf").arg(copy)); }
    void click(const char* name)
    {
        QToolButton* button = frame.speedButton(name);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    // Answers the next print dialog with the range and copies, and records what it offered.
    std::shared_ptr<DialogSeen> answerPrint(bool selection, int copies)
    {
        // The dialog opens only after this function has returned, so the record is shared: the
        // handler holds its own pointer, captured by value.
        auto seen = std::make_shared<DialogSeen>();
        answerDialog([=](QDialog& dialog) {
            auto* range = dialog.findChild<QRadioButton*>("printRange");
            auto* choice = dialog.findChild<QRadioButton*>(selection ? "printSelection" : "printAll");
            seen->rangeOffered = range && range->isEnabled();
            // isHidden() tells whether the button itself was hidden, whatever the state of the
            // windows around it.
            seen->selectionOffered = !dialog.findChild<QRadioButton*>("printSelection")->isHidden();
            choice->click();
            dialog.findChild<QSpinBox*>("copies")->setValue(copies);
            dialog.accept();
        });
        return seen;
    }
    // Names in A and C, data down to row 12 in B.
    void fillNamesAAndC()
    {
        GridStore& grid = sheet->grid();
        grid.setCell(1, 1, "first");
        grid.setCell(3, 1, "third");
        for (int row = 2; row <= 12; ++row)
            grid.setCell(2, row, QString("b%1").arg(row).toStdString());
        // Column 5 has no name in row 1, so this cell lies outside the used area and must not
        // stretch the printout to row 30.
        grid.setCell(5, 30, "no name");
        sheet->gridChanged();
    }
};

// Column B has no name but lies between A and C, so its data prints. In row 1 the empty B1
// vanishes when blanks are squeezed; rows 2 to 12 hold only B's text.
QStringList expectedUsedArea()
{
    QStringList lines{"first third"};
    for (int row = 2; row <= 12; ++row)
        lines << QString("b%1").arg(row);
    return lines;
}
}  // namespace

TEST_F(Printing, PrintWorkSheetPrintsTheUsedAreaOnceWithTabsAtRegularStops)
{
    fillNamesAAndC();
    click("SpeedButton7");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(pdfLines(out), expectedUsedArea());
    EXPECT_FALSE(QFile::exists(copyFile(2)));

    // Each cell starts at a tab stop, the same for every line.
    sheet->grid().setCell(1, 1, "1");
    sheet->grid().setCell(2, 1, "22");
    sheet->grid().setCell(3, 1, "");
    sheet->grid().setCell(1, 2, "4444");
    sheet->grid().setCell(2, 2, "5");
    click("SpeedButton7");
    const QStringList lines = pdfPages(out).at(0);
    ASSERT_GE(lines.size(), 2);
    EXPECT_GT(lines[0].indexOf("22"), lines[0].indexOf("1") + 2);
    EXPECT_EQ(lines[0].indexOf("22"), lines[1].indexOf("5"));
}

TEST_F(Printing, AnEmptyNameRowPrintsAnEmptyJob)
{
    sheet->grid().setCell(2, 5, "data without a name");
    click("SpeedButton7");
    ASSERT_TRUE(QFile::exists(out));
    // This is one page without lines, not an empty list of pages: the job still runs and puts out
    // a blank page.
    EXPECT_EQ(pdfPages(out), (Pages{{}}));
    QFile::remove(out);
    answerPrint(false, 1);
    sheet->menuItem("Print1")->trigger();
    ASSERT_TRUE(QFile::exists(out));
    EXPECT_EQ(pdfPages(out), (Pages{{}}));
}

TEST_F(Printing, FilePrintOffersTheSelectionAndPrintsEachCopyAsAJobOfItsOwn)
{
    fillNamesAAndC();
    GridView* view = sheet->gridView();
    // The highlighted cells print, as a drag from B12 up to A10 leaves them;
    // a block reaching into the titles (a press on a title) is not what shows.
    const QAbstractItemModel* cells = view->model();
    // Model indexes count from 0, so rows 9 to 11 and columns 0 to 1 are the grid cells A10 to
    // B12. Column A is empty there, which leaves b10, b11 and b12 to print.
    view->selectionModel()->select(QItemSelection(cells->index(9, 0), cells->index(11, 1)),
                                   QItemSelectionModel::ClearAndSelect);
    // This block takes in column 0, the row titles, and runs upwards from row 12 to row 10.
    // Printing it instead of the highlight would put a title before each text.
    view->block() = BlockSelection{0, 12, 2, 10};
    auto seen = answerPrint(true, 3);
    sheet->menuItem("Print1")->trigger();
    EXPECT_TRUE(seen->selectionOffered);
    EXPECT_FALSE(seen->rangeOffered);
    EXPECT_TRUE(boxes.shown.empty());
    for (const QString& file : {out, copyFile(2), copyFile(3)})
        EXPECT_EQ(pdfLines(file), (QStringList{"b10", "b11", "b12"})) << file.toStdString();
    EXPECT_FALSE(QFile::exists(copyFile(4)));
    // Three copies were asked for, yet the printer's own count must stay 1, because the copies are
    // separate jobs with a file each.
    EXPECT_EQ(sharedPrinter().copyCount(), 1);
    EXPECT_EQ(sharedPrinter().outputFileName(), out) << "the chosen name stays";

    // The whole document, twice.
    QFile::remove(out);
    QFile::remove(copyFile(2));
    answerPrint(false, 2);
    sheet->menuItem("Print1")->trigger();
    EXPECT_EQ(pdfLines(out), expectedUsedArea());
    EXPECT_EQ(pdfLines(copyFile(2)), expectedUsedArea());

    // Cancelled: nothing prints.
    QFile::remove(out);
    answerDialog([](QDialog& dialog) { dialog.reject(); });
    sheet->menuItem("Print1")->trigger();
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(Printing, LongPrintoutsBreakPagesAndKeepTheLandscapeOrientation)
{
    for (int row = 1; row <= 150; ++row)
        sheet->grid().setCell(1, row, "line " + std::to_string(row));
    sheet->gridChanged();
    sharedPrinter().setPageOrientation(QPageLayout::Landscape);
    click("SpeedButton7");
    EXPECT_EQ(sharedPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    const Pages pages = pdfPages(out);
    ASSERT_GE(pages.size(), 3u) << "a landscape page holds fewer lines";
    QStringList expected, printed;
    for (int row = 1; row <= 150; ++row)
        expected << QString("line %1").arg(row);
    for (const QStringList& page : pages)
        for (const QString& line : page)
            printed << line.simplified();
    // Joining the pages shows that no line is lost or printed twice at a page break, wherever the
    // breaks fall.
    EXPECT_EQ(printed, expected);
    QProcess info;
    info.start("pdfinfo", {out});
    info.waitForFinished();
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(text);
    ASSERT_TRUE(size.hasMatch()) << text.toStdString();
    // The size is given as width x height, so a larger first number means the page itself came out
    // in landscape, not just the printer's setting.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
}

TEST_F(Printing, APrinterFailureAbandonsWithTheErrorBoxAndPrintsNoFurtherCopy)
{
    fillNamesAAndC();
    // A directory takes the name of the second copy, so opening that file for writing fails after
    // the first copy has been printed normally.
    ASSERT_TRUE(QDir(dir.path()).mkdir("out-2.pdf"));  // copy 2 cannot be written
    answerPrint(false, 3);
    sheet->menuItem("Print1")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
    EXPECT_EQ(boxes.shown[0].text, "The printer could not be started.");
    EXPECT_EQ(pdfLines(out), expectedUsedArea());
    EXPECT_FALSE(QFile::exists(copyFile(3)));
    // The plain name must be back although the run ended at copy 2, or the next job would start
    // from the wrong file name.
    EXPECT_EQ(sharedPrinter().outputFileName(), out);
}

TEST_F(Printing, ButtonsWithoutAPrinterSaySo)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    // With no file name and no installed printer there is nothing to print to. The worksheet's
    // button and the results sheet's button must each bring up a box.
    sharedPrinter().setOutputFileName(QString());
    fillNamesAAndC();
    click("SpeedButton7");
    resultsSheet().bringToFront();
    click("SpeedButton11");
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const auto& shown : boxes.shown) {
        EXPECT_EQ(shown.kind, RecordingMessageBoxes::Shown::Error);
        EXPECT_EQ(shown.text, "There is no printer installed.");
    }
}

TEST_F(Printing, ResultsSheetPrintsItsLinesOrTheSelectionAndLeavesTheClipboard)
{
    ResultsSheet& results = resultsSheet();
    results.clear();
    for (const char* line : {"Moments", "Mean:\t2.5", "Variance:\t1.25", "End"})
        results.appendLine(line);
    results.bringToFront();
    click("SpeedButton11");  // Print Message Box
    EXPECT_EQ(pdfLines(out), (QStringList{"Moments", "Mean: 2.5", "Variance: 1.25", "End"}));

    // Copying the selection to print it would replace this text, so finding it unchanged
    // afterwards shows that the clipboard was left alone.
    QApplication::clipboard()->setText("outside");
    QTextCursor cursor(results.memo()->document());
    // Offset 10 lies after "Moments", its line break and "Me"; offset 21 lies after "Var", as a
    // line break counts as one position. The selection thus cuts into both lines.
    cursor.setPosition(QString("Moments\nMe").size());
    cursor.setPosition(QString("Moments\nMean:\t2.5\nVar").size(), QTextCursor::KeepAnchor);
    results.memo()->setTextCursor(cursor);
    QFile::remove(out);
    answerPrint(true, 2);
    results.menuItem("Print1")->trigger();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(pdfLines(out), (QStringList{"an: 2.5", "Var"}));
    EXPECT_EQ(pdfLines(copyFile(2)), (QStringList{"an: 2.5", "Var"}));
    EXPECT_EQ(QApplication::clipboard()->text(), "outside");

    // An empty selection opens no job; the whole document prints every line.
    cursor.clearSelection();
    // The memo keeps its own copy of the cursor, so the cleared selection takes effect only once
    // the cursor is set again.
    results.memo()->setTextCursor(cursor);
    QFile::remove(out);
    answerPrint(true, 1);
    results.menuItem("Print1")->trigger();
    EXPECT_FALSE(QFile::exists(out));
    answerPrint(false, 1);
    results.menuItem("Print1")->trigger();
    EXPECT_EQ(pdfLines(out), (QStringList{"Moments", "Mean: 2.5", "Variance: 1.25", "End"}));
}
