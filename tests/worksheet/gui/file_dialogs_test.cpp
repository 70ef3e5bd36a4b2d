/*
 * Drives the Open and Save As dialogs through the main frame the way a user does, with typed
 * names, clicks, keys and changes of the active window. Each test gets a fresh frame in a
 * temporary working directory, and message boxes are recorded and answered from a script instead
 * of shown. The checks look at the sheet's title and cells, the bytes on disk, the recorded boxes,
 * whether the dialog is still visible and which tool rows the frame shows. Dialogs do not block,
 * so a test fetches the current one with latest() and goes on working with it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/qt_message_boxes.h"
#include "common/message_boxes.h"
#include "graphs/gui/graph_openers.h"
#include "worksheet/gui/open_dialog.h"
#include "worksheet/gui/save_as_dialog.h"
#include "worksheet/gui/worksheet_window.h"

#include "../../app/gui/frame_helpers.h"
#include "../../common/ordinary_user.h"

namespace {
using Shown = RecordingMessageBoxes::Shown;

// The order of the members matters: the frame comes last, so it is destroyed while the box
// recorder and the directory still exist.
struct FileDialogs : ::testing::Test {
    TemporaryWorkingDirectory dir;
    ScopedRecordingBoxes boxes;
    MainFrame frame;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        frame.show();
        QApplication::processEvents();
    }

    std::string path(const QString& name) const { return dir.filePath(name).toStdString(); }
    void writeFile(const QString& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // Returns the raw bytes, with line ends untouched; a file that cannot be opened reads as an
    // empty string.
    std::string readFile(const QString& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Clears the field first because a dialog may start with a preset name, then sends real key
    // events so that the field's own handlers run.
    static void typeName(QDialog* dialog, const QString& name)
    {
        auto* edit = dialog->findChild<QLineEdit*>("Edit1");
        edit->clear();
        QTest::keyClicks(edit, name);
    }
    static void pressOk(QDialog* dialog) { dialog->findChild<QPushButton*>("Button3")->click(); }
    // Returns while the dialog is still open; nothing is written until OK is pressed on it.
    SaveAsDialog* saveAs(WorksheetWindow* sheet)
    {
        sheet->saveAs();
        return SaveAsDialog::latest();
    }
};
}

TEST_F(FileDialogs, OpenDialogHasItsComponents)
{
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), "Open WorkSheet");
    EXPECT_EQ(open->findChild<QLineEdit*>("Edit1")->text(), "*.txt");
    auto* filters = open->findChild<QComboBox*>("FilterComboBox1");
    ASSERT_EQ(filters->count(), 2);
    EXPECT_EQ(filters->itemText(0), "Text files (Tab Deliminated)");
    EXPECT_EQ(filters->itemText(1), "All files (*.*)");
    // Labels and patterns alternate between the bars, so four parts make the two entries of the
    // filter box.
    EXPECT_STREQ(FileDialog::filterText, "Text files (Tab Deliminated)|*.txt|All files (*.*)|*.*");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        EXPECT_NE(open->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_NE(open->findChild<QListWidget*>("DirectoryListBox1"), nullptr);
    EXPECT_NE(open->findChild<QComboBox*>("DriveComboBox1"), nullptr);
    EXPECT_EQ(open->findChild<QPushButton*>("Button4")->text(), "&Cancel");
}

TEST_F(FileDialogs, OpenByTypingANameAndPressingOk)
{
    writeFile("data.txt", "Time\tx\r\n0\t1,5\r\n");
    // Present only to show that the default pattern leaves it out of the list.
    writeFile("other.csv", "");
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    auto* files = open->findChild<QListWidget*>("FileListBox1");
    ASSERT_EQ(files->count(), 1) << "only *.txt is listed";
    EXPECT_EQ(files->item(0)->text(), "data.txt");
    typeName(open, "data.txt");
    pressOk(open);
    EXPECT_TRUE(boxes.shown.empty());
    WorksheetWindow* sheet = activeWorksheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "WorkSheet 1 data.txt");
    // The comma in 1,5 is dropped on reading, which leaves 15.
    EXPECT_EQ(sheet->grid().cell(2, 2), "15");
    EXPECT_FALSE(open->isVisible());
}

TEST_F(FileDialogs, TypingIntoANewDialogReplacesTheDesignName)
{
    writeFile("data.txt", "v\r\n");
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    auto* edit = open->findChild<QLineEdit*>("Edit1");
    // The preset pattern is selected and focused, so the first key replaces it. The test therefore
    // types directly instead of using typeName, which would clear the field itself.
    EXPECT_EQ(open->focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), "*.txt");
    QTest::keyClicks(edit, "data.txt");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_NE(activeWorksheet(), nullptr);
    EXPECT_EQ(activeWorksheet()->windowTitle(), "WorkSheet 1 data.txt");
}

TEST_F(FileDialogs, TabbingThroughTheFileListKeepsTheTypedName)
{
    writeFile("a.txt", "x\r\n");
    writeFile("b.txt", "y\r\n");
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    // A widget has the focus only inside the active window, so the dialog must be activated before
    // hasFocus can hold.
    QApplication::setActiveWindow(open);
    QApplication::processEvents();
    auto* edit = open->findChild<QLineEdit*>("Edit1");
    auto* files = open->findChild<QListWidget*>("FileListBox1");
    QTest::keyClicks(edit, "b.txt");
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(files->hasFocus());
    // Merely entering the list must not choose its current entry, or a.txt could replace the typed
    // b.txt.
    EXPECT_EQ(edit->text(), "b.txt");
    QTest::keyClick(files, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), "b.txt");
    files->setFocus();
    QTest::keyClick(files, Qt::Key_Down);
    EXPECT_EQ(edit->text(), files->currentItem()->text()) << "moving in the list chooses";
}

TEST_F(FileDialogs, TheDirectoryLabelShowsTheCurrentDirectoryAndKeepsItsEnd)
{
    frame.speedButton("SpeedButton10")->click();
    auto* label = OpenWorksheetDialog::latest()->findChild<QLabel*>("Label1");
    // Long enough that the label has to shorten it; the front is cut, since the last folder tells
    // the user most.
    const QString deep = dir.path() + "/a_rather_long_folder_name/and_another_long_one/last_folder";
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(OpenWorksheetDialog::latest()->setDirectory(deep));
    // Choosing a directory also changes the current directory of the process. Canonical paths are
    // compared because the temporary directory may be reached through a symbolic link.
    EXPECT_EQ(QDir::currentPath(), QDir(deep).canonicalPath());
    EXPECT_EQ(label->toolTip(), QDir(deep).canonicalPath());
    EXPECT_TRUE(label->text().endsWith("last_folder"));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
}

TEST_F(FileDialogs, EscapeClosesLikeCancel)
{
    for (const char* closer : {"Escape", "Button4"}) {
        frame.speedButton("SpeedButton10")->click();
        OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
        // With this row hidden first, the check below catches a close that brings it back.
        frame.panel("ETools")->hide();
        if (std::string(closer) == "Escape")
            QTest::keyClick(open->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape);
        else
            open->findChild<QPushButton*>(closer)->click();
        EXPECT_FALSE(open->isVisible()) << closer;
        EXPECT_EQ(visiblePanels(frame), std::vector<std::string>{"MBTools"}) << closer << ": the front row alone";
    }
    EXPECT_EQ(windowLists().workSheet.count(), 0);
}

TEST_F(FileDialogs, OpenReportsWhatIsNotFoundAndStays)
{
    QDir(dir.path()).mkdir("folder.txt");
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    // A pattern, a missing name and a directory that matches the pattern all get the same message,
    // so mere existence is not enough to open something.
    for (const QString& name : {QString("*.txt"), QString("missing.txt"), QString("folder.txt")}) {
        boxes.shown.clear();
        typeName(open, name);
        pressOk(open);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, Shown::Error);
        EXPECT_EQ(boxes.shown[0].text, "File " + name.toStdString() + " Not Found");
        EXPECT_TRUE(open->isVisible());
    }
    EXPECT_EQ(windowLists().workSheet.count(), 0);
}

TEST_F(FileDialogs, ChoosingAFileFillsTheNameAndADoubleClickOpensIt)
{
    writeFile("a.txt", "x\r\n");
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    auto* files = open->findChild<QListWidget*>("FileListBox1");
    // Lets the list lay itself out before the position of its entry is taken.
    QApplication::processEvents();
    const QPoint item = files->visualItemRect(files->item(0)).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, item);
    EXPECT_EQ(open->findChild<QLineEdit*>("Edit1")->text(), "a.txt");
    EXPECT_EQ(windowLists().workSheet.count(), 1);
    ASSERT_NE(activeWorksheet(), nullptr);
    EXPECT_EQ(activeWorksheet()->grid().cell(1, 1), "x");
}

TEST_F(FileDialogs, SaveAsAddsTheExtensionAndRecordsTheFile)
{
    WorksheetWindow* sheet = newWorksheet();
    sheet->grid().setCell(1, 1, "v");
    SaveAsDialog* dialog = saveAs(sheet);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Save As");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), "") << "no file yet";
    // Typed without an extension; the selected filter supplies .txt.
    typeName(dialog, "out");
    pressOk(dialog);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(sheet->windowTitle(), "WorkSheet 1 out.txt");
    // Empty cells are written too, each as a tab, so the single value is followed by the tabs of
    // the empty columns.
    EXPECT_EQ(readFile("out.txt").substr(0, 4), "v\t\t\t");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(saveAs(sheet)->findChild<QLineEdit*>("Edit1")->text(), "out.txt");
}

TEST_F(FileDialogs, SaveAsAsksBeforeOverwriting)
{
    writeFile("old.txt", "keep");
    WorksheetWindow* sheet = newWorksheet();
    SaveAsDialog* dialog = saveAs(sheet);
    typeName(dialog, "old.txt");
    // The reply has to be set before OK is pressed, because the question is asked and answered
    // inside that click.
    boxes.answer(false);
    pressOk(dialog);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Shown::Warn);
    EXPECT_EQ(boxes.shown[0].text, "File old.txt Exists, Overwrite?");
    EXPECT_EQ(readFile("old.txt"), "keep");
    EXPECT_EQ(sheet->windowTitle(), "WorkSheet 1");
    EXPECT_TRUE(dialog->isVisible());

    // The same dialog is still open with the name in place, so pressing OK again repeats the
    // question, this time with a yes.
    boxes.answer(true);
    pressOk(dialog);
    // An untouched sheet has 300 rows of 20 columns; a tab for each column plus CR LF makes 22
    // bytes a row, 6600 in all.
    EXPECT_EQ(readFile("old.txt").size(), 300u * 22u);
    EXPECT_EQ(sheet->windowTitle(), "WorkSheet 1 old.txt");
}

TEST_F(FileDialogs, SaveAsRefusesAnInvalidName)
{
    struct Case {
        int filter;
        QString typed;
        std::string shown;
    };
    // A name of nothing but the extension would make a hidden file nobody finds.
    const Case cases[] = {{1, "data", "data.*"}, {0, "", ".txt"}, {0, "sub/", "sub/.txt"}};
    QDir(dir.path()).mkdir("sub");
    WorksheetWindow* sheet = newWorksheet();
    for (const Case& c : cases) {
        boxes.shown.clear();
        SaveAsDialog* dialog = saveAs(sheet);
        // Filter 1 has the pattern *.*, so data becomes data.*, which still holds a wildcard;
        // filter 0 adds .txt even to an empty name.
        dialog->findChild<QComboBox*>("FilterComboBox1")->setCurrentIndex(c.filter);
        typeName(dialog, c.typed);
        pressOk(dialog);
        EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text().toStdString(), c.shown);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.shown;
        EXPECT_EQ(boxes.shown[0].text, "File Name: " + c.shown + " Is An Invalid File Name");
        EXPECT_TRUE(dialog->isVisible());
        // A refused name leaves the dialog open, so it is put away before the next case.
        dialog->hide();
    }
    // Hidden entries must be asked for, since a file named just .txt would not be listed
    // otherwise.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_EQ(QDir(dir.filePath("sub")).entryList(QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_FALSE(sheet->hasFile());
}

TEST_F(FileDialogs, SaveWritesWhereTheNameWasChosenAndAFailureChangesNothing)
{
    writeFile("data.txt", "a\r\n");
    frame.speedButton("SpeedButton10")->click();
    typeName(OpenWorksheetDialog::latest(), "data.txt");
    pressOk(OpenWorksheetDialog::latest());
    WorksheetWindow* sheet = activeWorksheet();
    ASSERT_NE(sheet, nullptr);
    sheet->grid().setCell(1, 1, "b");
    QDir(dir.path()).mkdir("elsewhere");
    // With the current directory changed, Save can reach the right file only through the full path
    // kept from the opening; a bare data.txt would end up in elsewhere.
    QDir::setCurrent(dir.filePath("elsewhere"));
    frame.speedButton("SpeedButton3")->click();
    EXPECT_EQ(readFile("data.txt").substr(0, 2), "b\t");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("elsewhere/data.txt")));

    QDir(dir.path()).mkdir("gone");
    // The folder gone exists but missing inside it does not, so the file cannot be created. The
    // sheet must then keep its former name, and the old file its content.
    EXPECT_THROW(sheet->saveTo(path("gone/missing/x.txt"), "x.txt"), FileError);
    EXPECT_EQ(sheet->windowTitle(), "WorkSheet 1 data.txt");
    EXPECT_EQ(readFile("data.txt").substr(0, 2), "b\t");
}

TEST_F(FileDialogs, SaveAndSaveAsRefuseATargetTheUserMayNotWrite)
{
    // Root may write regardless of the permission bits, so the refusal can be tested only as an
    // ordinary user.
    RUN_AS_ORDINARY_USER();
    writeFile("ro.txt", "keep\r\n");
    QFile::setPermissions(dir.filePath("ro.txt"), QFile::ReadOwner | QFile::ReadGroup);
    frame.speedButton("SpeedButton10")->click();
    typeName(OpenWorksheetDialog::latest(), "ro.txt");
    pressOk(OpenWorksheetDialog::latest());
    WorksheetWindow* sheet = activeWorksheet();
    ASSERT_NE(sheet, nullptr);
    sheet->grid().setCell(1, 1, "lost?");
    const std::string refusal = "Cannot create file " + path("ro.txt") + ": Permission denied";

    // Save goes to the sheet's own file without asking about overwriting, so the refusal is the
    // only box.
    frame.speedButton("SpeedButton3")->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Shown::PlatformError);
    EXPECT_EQ(boxes.shown[0].text, refusal);

    boxes.shown.clear();
    // Save As asks first and tries to write only after a yes, which makes two boxes in this order.
    boxes.answer(true);
    SaveAsDialog* dialog = saveAs(sheet);
    typeName(dialog, "ro.txt");
    pressOk(dialog);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "File ro.txt Exists, Overwrite?");
    EXPECT_EQ(boxes.shown[1].kind, Shown::PlatformError);
    EXPECT_EQ(boxes.shown[1].text, refusal);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(readFile("ro.txt"), "keep\r\n");
    // The failed attempts must leave no temporary or partial file behind, hidden ones included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ro.txt"});
}

TEST_F(FileDialogs, SaveWithoutAFileRunsSaveAs)
{
    WorksheetWindow* sheet = newWorksheet();
    frame.speedButton("SpeedButton3")->click();
    ASSERT_NE(SaveAsDialog::latest(), nullptr);
    EXPECT_TRUE(SaveAsDialog::latest()->isVisible());
    // Opening the dialog alone names nothing; the title changes only once a file has been written.
    EXPECT_EQ(sheet->windowTitle(), "WorkSheet 1");
}

TEST_F(FileDialogs, ADialogClosesWhenItLosesTheActivation)
{
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    // The dialog has to be active first, or there would be no activation for it to lose.
    QApplication::setActiveWindow(open);
    QApplication::processEvents();
    frame.panel("ETools")->hide();
    QApplication::setActiveWindow(&frame);
    QApplication::processEvents();
    EXPECT_FALSE(open->isVisible());
    EXPECT_EQ(visiblePanels(frame), std::vector<std::string>{"MBTools"}) << "the front row alone";
    EXPECT_EQ(OpenWorksheetDialog::latest(), open) << "hidden, not deleted";
}

TEST_F(FileDialogs, ALatin1FileIsSavedBackByteForByte)
{
    // The byte e9 followed by a tab is not valid UTF-8, so the file is read as Latin-1. The cell
    // holds the letter as two UTF-8 bytes, and saving turns it back into one.
    const std::string latin1 = "Caf\xe9\t\r\n";
    writeFile("latin.txt", latin1);
    frame.speedButton("SpeedButton10")->click();
    typeName(OpenWorksheetDialog::latest(), "latin.txt");
    pressOk(OpenWorksheetDialog::latest());
    WorksheetWindow* sheet = activeWorksheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grid().cell(1, 1), "Caf\xc3\xa9");
    sheet->save();
    // Only the start is compared, because saving writes the whole grid and adds tabs and rows the
    // short file did not have.
    EXPECT_EQ(readFile("latin.txt").substr(0, 5), "Caf\xe9\t");
}

namespace {
// A box that takes the activation away while it shows, as a real one does.
class ActivationTakingBoxes : public RecordingMessageBoxes {
public:
    // Takes the place of the fixture's recorder while it lives, so boxes raised in that time land
    // in its own list.
    explicit ActivationTakingBoxes(QWidget* taker) : taker_(taker) { setMessageBoxes(this); }
    ~ActivationTakingBoxes() override { setMessageBoxes(nullptr); }
    void error(const std::string& text) override
    {
        // The activation moves and its events are delivered while the call is still running, so
        // the dialog loses it with its own box still up and must not close.
        QApplication::setActiveWindow(taker_);
        QApplication::processEvents();
        RecordingMessageBoxes::error(text);
    }

private:
    QWidget* taker_;
};
}

TEST_F(FileDialogs, ADialogStaysOpenBehindItsOwnBox)
{
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    QApplication::setActiveWindow(open);
    QApplication::processEvents();
    ActivationTakingBoxes takingBoxes(&frame);
    typeName(open, "missing.txt");
    pressOk(open);
    ASSERT_EQ(takingBoxes.shown.size(), 1u);
    EXPECT_TRUE(open->isVisible());
}

TEST_F(FileDialogs, AReadThatFailsKeepsTheSheetWithoutTheFileName)
{
    // Reading this regular-looking file fails at once with an I/O error.
    const QString failing = "/proc/self/mem";
    // The check also confirms that the path passes as a regular file, so the dialog gets past its
    // not-found test and fails on the read.
    if (!QFileInfo(failing).isFile())
        GTEST_SKIP() << "no /proc";
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    typeName(open, failing);
    pressOk(open);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Shown::PlatformError);
    // The sheet is created before the read, so it remains after the failure, but it takes the file
    // name only when the read succeeds.
    WorksheetWindow* sheet = activeWorksheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "WorkSheet 1");
    EXPECT_FALSE(sheet->hasFile());
    EXPECT_TRUE(open->isVisible());
}

// After its own box is answered the dialog is active again, so going to the
// frame closes it and no stale dialog stays behind the next one.
TEST_F(FileDialogs, AnAnsweredBoxGivesTheActivationBackAndTheDialogStillCloses)
{
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    QApplication::setActiveWindow(open);
    QApplication::processEvents();
    QtMessageBoxes real;
    setMessageBoxes(&real);
    typeName(open, "nosuch.txt");
    // Arranged in advance because a real box holds up the click on OK until it is accepted.
    answerDialog([](QDialog& box) { box.accept(); });
    pressOk(open);
    // Handling the first round of events can post further ones, so a second round lets the change
    // of activation settle.
    QApplication::processEvents();
    QApplication::processEvents();
    // The real boxes are a local object, so the recorder goes back in before that object is
    // destroyed.
    setMessageBoxes(&boxes);
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), open);
    QApplication::setActiveWindow(&frame);
    QApplication::processEvents();
    EXPECT_FALSE(open->isVisible());
}

// A file dialog that closes leaves the row of the window in front, not an
// empty neutral bar under it.
TEST_F(FileDialogs, ClosingADialogLeavesTheRowOfTheWindowInFront)
{
    using Names = std::vector<std::string>;
    writeFile("one.txt", "a\tb\r\n1\t2\r\n");
    frame.speedButton("SpeedButton10")->click();
    typeName(OpenWorksheetDialog::latest(), "one.txt");
    pressOk(OpenWorksheetDialog::latest());
    QApplication::processEvents();
    EXPECT_EQ(visiblePanels(frame), Names{"WSTools"}) << "after Open";
    WorksheetWindow* sheet = activeWorksheet();
    ASSERT_NE(sheet, nullptr);
    SaveAsDialog* save = saveAs(sheet);
    // The new name avoids the overwrite question, so the save finishes in one click.
    typeName(save, "two.txt");
    pressOk(save);
    QApplication::processEvents();
    EXPECT_EQ(visiblePanels(frame), Names{"WSTools"}) << "after Save As";
    // The graph comes to the front of the sheet, so the row expected after Cancel is the graph's
    // and no longer the worksheet's.
    createRegressionGraph("y");
    frame.speedButton("SpeedButton16")->click();
    OpenWorksheetDialog::latest()->findChild<QPushButton*>("Button4")->click();
    QApplication::processEvents();
    EXPECT_EQ(visiblePanels(frame), Names{"RGTools"}) << "after Cancel";
}

// Enter on a focused Cancel cancels; in the name field it runs OK.
TEST_F(FileDialogs, EnterClicksTheFocusedButtonElseOk)
{
    writeFile("one.txt", "a\r\n1\r\n");
    frame.speedButton("SpeedButton10")->click();
    OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
    QApplication::setActiveWindow(open);
    typeName(open, "one.txt");
    auto* cancel = open->findChild<QPushButton*>("Button4");
    cancel->setFocus();
    // The valid name typed before makes the difference visible: if Enter ran OK here, one.txt
    // would open and the count would be 1.
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_FALSE(open->isVisible());
    EXPECT_EQ(windowLists().workSheet.count(), 0);
    frame.speedButton("SpeedButton10")->click();
    open = OpenWorksheetDialog::latest();
    QApplication::setActiveWindow(open);
    typeName(open, "one.txt");
    // The same key with the focus in the name field opens the file, although the dialog was
    // cancelled a moment ago.
    QTest::keyClick(open->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
    EXPECT_EQ(windowLists().workSheet.count(), 1);
}
