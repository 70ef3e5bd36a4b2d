/*
 * Opens awkward files through the real dialog and checks that the sheet stays quick, complete and
 * free of message boxes. The fixture writes the bytes into a temporary working directory, and the
 * tests then drive the main frame, the dialog and the grid view with clicks and keys. Covered are
 * random bytes, one enormous cell, very many tabs, NUL bytes, an empty file and a file deleted
 * while it is listed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <fstream>
#include <random>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "worksheet/gui/grid_view.h"
#include "worksheet/gui/open_dialog.h"
#include "worksheet/gui/worksheet_window.h"

#include "../../app/gui/frame_helpers.h"

namespace {
using Clock = std::chrono::steady_clock;

// Members are built in this order and destroyed in reverse, so the directory and the box recorder
// exist before the frame and outlive it.
struct BadFiles : ::testing::Test {
    TemporaryWorkingDirectory dir;
    ScopedRecordingBoxes boxes;
    MainFrame frame;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        frame.resize(1000, 700);
        frame.show();
        QApplication::processEvents();
    }

    void writeFile(const QString& name, const std::string& bytes) const
    {
        std::ofstream(dir.filePath(name).toStdString(), std::ios::binary) << bytes;
    }
    OpenWorksheetDialog* openDialog()
    {
        frame.speedButton("SpeedButton10")->click();
        return OpenWorksheetDialog::latest();
    }
    // Opens through the dialog as a user would and shows the sheet large.
    WorksheetWindow* open(const QString& name)
    {
        OpenWorksheetDialog* dialog = openDialog();
        dialog->findChild<QLineEdit*>("Edit1")->setText(name);
        dialog->findChild<QPushButton*>("Button3")->click();
        // Null when no sheet is active, which the callers assert against.
        WorksheetWindow* sheet = activeWorksheet();
        if (sheet)
            sheet->subWindow()->showMaximized();
        return sheet;
    }
};
}  // namespace

TEST_F(BadFiles, OpenShowAndScrollQuickly)
{
    // The fixed seed gives the same bytes on every run.
    std::mt19937 random(3);
    std::string binary(1 << 20, '\0');
    for (char& b : binary)
        b = char(random());
    writeFile("binary.txt", binary);
    writeFile("long.txt", std::string(10 << 20, '7') + "\r\n");
    writeFile("tabs.txt", std::string(100000, '\t') + "end\r\n");
    // The explicit length of 8 is needed because the string would otherwise end at the first NUL.
    writeFile("nul.txt", std::string("a\0b\tc\0\r\n", 8));
    writeFile("empty.txt", "");
    for (const char* name : {"binary.txt", "long.txt", "tabs.txt", "nul.txt", "empty.txt"}) {
        const auto start = Clock::now();
        WorksheetWindow* sheet = open(name);
        ASSERT_NE(sheet, nullptr) << name;
        EXPECT_TRUE(sheet->hasFile()) << name;
        GridView* view = sheet->gridView();
        // Grabbing paints the view at once, so the time limit covers loading plus three paints: as
        // opened, at the last cell and back at the first.
        view->grab();
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        view->grab();
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        view->grab();
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2)) << name;
    }
    EXPECT_TRUE(boxes.shown.empty());
    // The file opened last is the empty one, so its sheet is the active one here.
    EXPECT_EQ(activeWorksheet()->grid().cell(1, 1), "");
}

TEST_F(BadFiles, AHugeCellShowsItsStartAndEditsWhole)
{
    // The first character takes two bytes in UTF-8 but one QChar, so the edit text has 1 + 40000 =
    // 40001 characters.
    const std::string huge = "\xc3\xa9" + std::string(40000, '8');
    writeFile("huge.txt", huge + "\r\n");
    WorksheetWindow* sheet = open("huge.txt");
    ASSERT_NE(sheet, nullptr);
    QAbstractItemModel* model = sheet->gridView()->model();
    const QModelIndex first = model->index(0, 0);
    const QString shown = model->data(first, Qt::DisplayRole).toString();
    // The view gets a shortened text for painting, while the edit role must deliver everything or
    // an edit would cut the cell.
    EXPECT_LE(shown.size(), 4096);
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("\xc3\xa9" "888")));
    EXPECT_EQ(model->data(first, Qt::EditRole).toString().size(), 40001);
    // An edit that ends without a change keeps every character.
    GridView* view = sheet->gridView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Moves the cursor to the end and drops the selection, so the typed 9 is appended instead of
    // replacing the text.
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_9);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(sheet->grid().cell(1, 1), huge + "9");
}

TEST_F(BadFiles, AFileThatVanishesAfterListingIsNotFound)
{
    writeFile("gone.txt", "x\r\n");
    OpenWorksheetDialog* dialog = openDialog();
    auto* files = dialog->findChild<QListWidget*>("FileListBox1");
    ASSERT_EQ(files->count(), 1);
    // The list was filled before the removal and still shows the name.
    QFile::remove(dir.filePath("gone.txt"));
    const QPoint item = files->visualItemRect(files->item(0)).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, item);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "File gone.txt Not Found");
    EXPECT_EQ(windowLists().workSheet.count(), 0);
    EXPECT_TRUE(dialog->isVisible());
}
