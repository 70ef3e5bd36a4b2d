/*
 * Drives a real worksheet window inside a main frame with synthetic keys, mouse events and tool
 * button clicks, then checks both the stored grid and what the view reports. The tests start from
 * the fixture's newly opened sheet, whose view has the keyboard focus. Two numberings meet here:
 * model indexes are (row, column) from 0, while the stored grid is addressed as (column, row) with
 * titles at index 0, so model cell (1, 0) is grid cell (1, 2).
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "worksheet/block_selection.h"
#include "worksheet/gui/grid_view.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
struct Worksheet : ::testing::Test {
    // Declared before the frame, so it is built first and destroyed last and covers the frame's
    // whole life.
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    WorksheetWindow* sheet = nullptr;
    GridView* view = nullptr;

    // Keys reach whatever widget has the focus, so events are processed once the frame is shown
    // and again after setFocus(). A fatal assertion in SetUp keeps the test body from running,
    // which lets the tests use view without a null check.
    void SetUp() override
    {
        frame.show();
        QApplication::processEvents();
        sheet = newWorksheet();
        view = sheet->findChild<GridView*>("StringGrid1");
        ASSERT_NE(view, nullptr);
        view->setFocus();
        QApplication::processEvents();
    }
    QAbstractItemModel* model() const { return view->model(); }
    QString header(Qt::Orientation orientation, int section) const
    {
        return model()->headerData(section, orientation, Qt::DisplayRole).toString();
    }
    // The point is in viewport coordinates, so mouse events built from it must go to
    // view->viewport(), not to the view.
    QPoint cellCentre(int row, int column) const { return view->visualRect(model()->index(row, column)).center(); }
    // A fatal assertion returns from this helper only, and the calling test goes on. The enabled
    // check matters because click() on a disabled button does nothing, which would show up later
    // as a puzzling count.
    void clickButton(const char* name)
    {
        QToolButton* button = frame.speedButton(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
};
}

TEST_F(Worksheet, NewSheetShowsTitlesAndStartsAtTheFirstCell)
{
    EXPECT_EQ(sheet->windowTitle(), "WorkSheet 1");
    // The stored grid is 20 by 300; its title column and title row appear as headers, which leaves
    // 19 by 299 model cells.
    EXPECT_EQ(model()->columnCount(), 19);
    EXPECT_EQ(model()->rowCount(), 299);
    EXPECT_EQ(header(Qt::Horizontal, 0), "A");
    EXPECT_EQ(header(Qt::Horizontal, 18), "S");
    EXPECT_EQ(header(Qt::Vertical, 0), "Variable");
    EXPECT_EQ(header(Qt::Vertical, 298), "298");
    EXPECT_EQ(view->currentIndex(), model()->index(0, 0));
    EXPECT_EQ(view->rowHeight(5), 16);
}

TEST_F(Worksheet, TypingReplacesAndWritesThroughOnEveryKey)
{
    sheet->grid().setCell(1, 1, "old");
    // The first key opens the editor and replaces "old". Focus then lies in the editor, so the
    // following keys go to the focus widget rather than to the view.
    QTest::keyClick(view, Qt::Key_N);
    EXPECT_EQ(sheet->grid().cell(1, 1), "n") << "written through before the edit ends";
    QTest::keyClicks(QApplication::focusWidget(), "ame");
    EXPECT_EQ(sheet->grid().cell(1, 1), "name");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(view->currentIndex(), model()->index(1, 0)) << "Enter moves down";
    EXPECT_EQ(sheet->grid().cell(1, 1), "name");
}

TEST_F(Worksheet, F2EditsDoubleClickDoesNotAndControlCharactersAreStripped)
{
    sheet->grid().setCell(1, 1, "ab");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "no editor";
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Moves the cursor to the end without selecting, so the next key appends to "ab" instead of
    // replacing it.
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_C);
    EXPECT_EQ(sheet->grid().cell(1, 1), "abc");
    // Inserts the whole string at once, as a paste would; the tab, CR and LF are dropped and "abc"
    // becomes "abcdef".
    editor->insert("d\te\r\nf");
    EXPECT_EQ(sheet->grid().cell(1, 1), "abcdef");
}

TEST_F(Worksheet, EnterOnTheLastRowStays)
{
    view->setCurrentIndex(model()->index(298, 2));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(view->currentIndex(), model()->index(298, 2));
}

TEST_F(Worksheet, ADragMarksTheBlockFromThePressCellToTheReleaseCell)
{
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cellCentre(2, 1));
    // Built by hand so that the move carries the left button as held, which is what makes it a
    // drag and not a hover.
    QMouseEvent move(QEvent::MouseMove, cellCentre(4, 3), view->viewport()->mapToGlobal(cellCentre(4, 3)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, cellCentre(4, 3));
    const BlockSelection& block = view->block();
    // The press at model row 2, column 1 becomes block column 2, row 3, since blocks use grid
    // numbering.
    EXPECT_EQ(block.StartCol, 2u);
    EXPECT_EQ(block.StartRow, 3u);
    EXPECT_EQ(block.EndCol, 4u);
    EXPECT_EQ(block.EndRow, 5u);
    // Making another cell current shrinks the block to that cell: model (6, 6) is column 7, row 7.
    // The reference taken above sees the change.
    view->setCurrentIndex(model()->index(6, 6));
    EXPECT_EQ(block.StartCol, 7u);
    EXPECT_EQ(block.EndRow, 7u);
}

TEST_F(Worksheet, PanelButtonsAddAndDeleteRowsAndColumns)
{
    sheet->grid().setCell(19, 1, "gone");
    clickButton("SpeedButton75");
    // One click adds seven rows, 299 + 7 = 306, and the delete button below takes seven away
    // again.
    EXPECT_EQ(model()->rowCount(), 306);
    EXPECT_EQ(header(Qt::Vertical, 305), "305");
    clickButton("SpeedButton77");
    EXPECT_EQ(model()->columnCount(), 20);
    EXPECT_EQ(header(Qt::Horizontal, 19), "T");
    // Two deletions take the count from 20 to 18, removing T and then S, which is grid column 19
    // and holds "gone".
    clickButton("SpeedButton78");
    clickButton("SpeedButton78");
    EXPECT_EQ(model()->columnCount(), 18);
    clickButton("SpeedButton77");
    EXPECT_EQ(sheet->grid().cell(19, 1), "") << "deleted cells do not come back";
    clickButton("SpeedButton76");
    EXPECT_EQ(model()->rowCount(), 299);
}

TEST_F(Worksheet, HeaderDragsMoveTheDataAndTitlesStay)
{
    sheet->grid().setCell(3, 1, "third");
    sheet->grid().setCell(3, 2, "3");
    sheet->grid().setCell(1, 1, "first");
    // Moves the third column to the front: "third" lands in grid column 1 and "first" shifts to
    // column 2. The header must end in its old order, otherwise data and titles would both be
    // permuted.
    view->horizontalHeader()->moveSection(2, 0);
    EXPECT_EQ(sheet->grid().cell(1, 1), "third");
    EXPECT_EQ(sheet->grid().cell(2, 1), "first");
    EXPECT_EQ(sheet->grid().cell(1, 2), "3");
    EXPECT_EQ(header(Qt::Horizontal, 0), "A");
    EXPECT_EQ(view->horizontalHeader()->visualIndex(2), 2) << "the view's order stays";
    EXPECT_EQ(sheet->VariableKey(1), "third.W1.A");

    sheet->grid().setCell(1, 5, "row5");
    // Grid row 5 moves to row 2, so the "3" that stood in row 2 slides down to row 3.
    view->verticalHeader()->moveSection(4, 1);
    EXPECT_EQ(sheet->grid().cell(1, 2), "row5");
    EXPECT_EQ(sheet->grid().cell(1, 3), "3");
    EXPECT_EQ(header(Qt::Vertical, 1), "1");
    EXPECT_EQ(model()->data(model()->index(1, 0)).toString(), "row5");
}

TEST_F(Worksheet, AMouseDragOfATitleMovesTheColumnAndMarksNothing)
{
    sheet->grid().setCell(3, 1, "third");
    sheet->grid().setCell(1, 1, "first");
    view->setCurrentIndex(model()->index(4, 1));
    QHeaderView* titles = view->horizontalHeader();
    const auto centre = [&](int section) {
        return QPoint(titles->sectionViewportPosition(section) + titles->sectionSize(section) / 2, titles->height() / 2);
    };
    QTest::mousePress(titles->viewport(), Qt::LeftButton, {}, centre(2));
    // Small steps to the left give the header a series of moves, as a hand drag would, before the
    // release near its left edge.
    for (int x = centre(2).x(); x > 2; x -= 10) {
        const QPoint at(x, centre(2).y());
        QMouseEvent move(QEvent::MouseMove, at, titles->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(titles->viewport(), &move);
    }
    QTest::mouseRelease(titles->viewport(), Qt::LeftButton, {}, QPoint(3, centre(2).y()));
    EXPECT_EQ(sheet->grid().cell(1, 1), "third");
    EXPECT_EQ(sheet->grid().cell(2, 1), "first");
    EXPECT_EQ(header(Qt::Horizontal, 0), "A");
    EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), 1) << "no column selected";
    EXPECT_EQ(view->currentIndex(), model()->index(4, 1));
}

TEST_F(Worksheet, KeysMoveOneCellAndMarkNoRange)
{
    // Shift with an arrow key extends the selection in a stock Qt view; here it must only move the
    // current cell.
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(view->currentIndex(), model()->index(1, 1));
    EXPECT_EQ(view->selectionModel()->selectedIndexes(), QModelIndexList{model()->index(1, 1)});
    const BlockSelection& block = view->block();
    EXPECT_EQ(block.StartCol, 2u);
    EXPECT_EQ(block.StartRow, 2u);
    EXPECT_EQ(block.EndCol, 2u);
    EXPECT_EQ(block.EndRow, 2u);
}

TEST_F(Worksheet, ACellBeingEditedInDeletedRowsStaysDeleted)
{
    // Model (297, 18) is grid column 19, row 298. It lies in both the last seven rows and the last
    // column, so either deletion removes it while its editor is open.
    view->setCurrentIndex(model()->index(297, 18));
    QTest::keyClick(view, Qt::Key_A);
    QTest::keyClicks(QApplication::focusWidget(), "bc");
    ASSERT_EQ(sheet->grid().cell(19, 298), "abc");
    clickButton("SpeedButton76");
    clickButton("SpeedButton78");
    QApplication::processEvents();
    // Focus may be nowhere or on another widget once the cell is gone. Whatever takes these keys
    // must not write them into the deleted cell, which the two additions below bring back into
    // range.
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClicks(focus, "de");
    clickButton("SpeedButton75");
    clickButton("SpeedButton77");
    QApplication::processEvents();
    EXPECT_EQ(sheet->grid().cell(19, 298), "");
    EXPECT_EQ(model()->data(model()->index(297, 18)).toString(), "");
}
