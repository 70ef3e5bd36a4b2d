/*
 * Drives the worksheet grid with mouse, keys, tool buttons and menu items and checks that the
 * highlight, the block the commands act on and the texts in the grid agree. Copied cells go
 * through blockClip(), a store shared by the worksheets, while the system clipboard serves the
 * cell editor. Paste starts at the current cell, not at the block. View and model indexes count
 * from 0, row first, without the titles; grid cells are written column first and count from 1,
 * with the titles in row 0 and column 0.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/grid_view.h"
#include "worksheet/gui/worksheet_window.h"
#include "worksheet/worksheet_blocks.h"

#include "../../app/gui/frame_helpers.h"

namespace {
// The window gets a fixed size and pending events are processed before a test runs, because the
// mouse helpers take their points from the cells as laid out.
struct Blocks : FrameWithSheet {
    void SetUp() override
    {
        FrameWithSheet::SetUp();
        sheet->subWindow()->resize(700, 400);
        QApplication::processEvents();
    }
    static QAbstractItemModel* model(WorksheetWindow* w) { return w->gridView()->model(); }
    // Turns a view cell into a point of the viewport: row 1, column 2 gives the middle of grid
    // cell (3, 2).
    static QPoint centre(WorksheetWindow* w, int row, int column)
    {
        return w->gridView()->visualRect(model(w)->index(row, column)).center();
    }
    static void move(WorksheetWindow* w, const QPoint& at)
    {
        QWidget* viewport = w->gridView()->viewport();
        // A move changes no button, hence NoButton first; the second argument says that the left
        // button is held, which makes the move part of a drag.
        QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // Drags from one view cell (row, column) to another.
    static void drag(WorksheetWindow* w, int fromRow, int fromColumn, int toRow, int toColumn)
    {
        QWidget* viewport = w->gridView()->viewport();
        // The move between press and release is what stretches the highlight; the current cell
        // stays where the press was.
        QTest::mousePress(viewport, Qt::LeftButton, {}, centre(w, fromRow, fromColumn));
        move(w, centre(w, toRow, toColumn));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(w, toRow, toColumn));
    }
    static void setCurrent(WorksheetWindow* w, int row, int column)
    {
        // This also makes the cell the block of its worksheet, so a following Cut or Copy acts on
        // it without any mouse event.
        w->gridView()->setCurrentIndex(model(w)->index(row, column));
    }
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whichever widget has the focus: the view after setFocus(), or the line
        // editor while a cell is edited.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // Grid cells (c, r) for c, r from 1 to 3 hold "c,r".
    static void fill(WorksheetWindow* w)
    {
        for (std::size_t c = 1; c <= 3; ++c)
            for (std::size_t r = 1; r <= 3; ++r)
                w->grid().setCell(c, r, std::to_string(c) + "," + std::to_string(r));
        // The cells are set in the store behind the view, so the view has to be told once they are
        // in.
        w->gridChanged();
    }
    void click(const char* name)
    {
        QToolButton* button = frame.speedButton(name);
        // A failed assertion leaves only this helper, not the test. Without it, click() on a
        // disabled button would silently do nothing.
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
};
}  // namespace

TEST_F(Blocks, CtrlCAndCtrlVMoveTheBlockAndTheSystemClipboardStays)
{
    QApplication::clipboard()->setText("outside");
    fill(sheet);
    sheet->gridView()->setFocus();
    drag(sheet, 1, 1, 0, 0);  // grid cells (2, 2) up to (1, 1)
    press(Qt::Key_C, Qt::ControlModifier);
    const BlockSelection& block = sheet->gridView()->block();
    // The drag ran upwards from grid cell (2, 2) to (1, 1), yet after the copy the view's own
    // block starts at 1 and ends at 2.
    EXPECT_EQ(block.StartCol, 1u) << "normalised and stored back";
    EXPECT_EQ(block.EndRow, 2u);
    ASSERT_EQ(blockClip().columnCount(), 2u);
    // The store counts from 0, so (1, 1) is its second column and second row.
    EXPECT_EQ(blockClip().cell(1, 1), "2,2");
    EXPECT_EQ(QApplication::clipboard()->text(), "outside") << "the view's own copy never runs";

    setCurrent(sheet, 5, 4);
    press(Qt::Key_V, Qt::ControlModifier);
    // View row 5, column 4 is grid cell (5, 6). The 2 by 2 store fills columns 5 to 6 and rows 6
    // to 7, so its last text lands at (6, 7).
    EXPECT_EQ(sheet->grid().cell(5, 6), "1,1");
    EXPECT_EQ(sheet->grid().cell(6, 7), "2,2");
    EXPECT_EQ(model(sheet)->data(model(sheet)->index(6, 5)).toString(), "2,2") << "the view shows it";
    sheet->menuItem("Paste1")->trigger();  // the menu pastes again at the same place
    EXPECT_EQ(sheet->grid().cell(5, 6), "1,1");
    EXPECT_EQ(QApplication::clipboard()->text(), "outside");
}

TEST_F(Blocks, AfterADragTheCurrentCellStaysWhereTheButtonWentDownForPaste)
{
    fill(sheet);
    sheet->gridView()->setFocus();
    drag(sheet, 0, 0, 1, 1);  // grid cells (1, 1) to (2, 2)
    press(Qt::Key_C, Qt::ControlModifier);
    drag(sheet, 4, 4, 6, 6);  // a block at (5, 5) to (7, 7), current cell (5, 5)
    EXPECT_EQ(sheet->gridView()->currentCell(), std::make_pair(std::size_t(5), std::size_t(5)));
    EXPECT_TRUE(sheet->gridView()->selectionModel()->isSelected(model(sheet)->index(6, 6))) << "the highlight stays";
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet->grid().cell(5, 5), "1,1");
    EXPECT_EQ(sheet->grid().cell(6, 6), "2,2");
    // The marked block is 3 by 3 but the store only 2 by 2. Paste takes its size from the store,
    // so (7, 7) stays empty.
    EXPECT_EQ(sheet->grid().cell(7, 7), "");
}

TEST_F(Blocks, EachWorksheetCutsAndDeletesOnlyItsOwnBlock)
{
    fill(sheet);
    drag(sheet, 0, 0, 1, 1);
    WorksheetWindow* second = newWorksheet();
    fill(second);
    setCurrent(second, 2, 2);  // its block: grid cell (3, 3)
    click("SpeedButton2");     // Cut, on the active worksheet
    EXPECT_EQ(second->grid().cell(3, 3), "");
    EXPECT_EQ(second->grid().cell(1, 1), "1,1");
    EXPECT_EQ(sheet->grid().cell(1, 1), "1,1") << "the other worksheet's block is not touched";

    setCurrent(second, 0, 0);
    click("SpeedButton5");  // Paste
    // Cut put a single cell in the store, so one text replaces "1,1" here.
    EXPECT_EQ(second->grid().cell(1, 1), "3,3");

    frame.activateChild(sheet);
    sheet->gridView()->setFocus();
    // The block dragged before the second worksheet was opened is still this one's block, (1, 1)
    // to (2, 2), so Delete empties those cells and spares (3, 3).
    press(Qt::Key_Delete);
    EXPECT_EQ(sheet->grid().cell(1, 1), "");
    EXPECT_EQ(sheet->grid().cell(2, 2), "");
    EXPECT_EQ(sheet->grid().cell(3, 3), "3,3");
    EXPECT_EQ(sheet->grid().cell(1, 0), "A") << "titles stay";
    EXPECT_EQ(blockClip().cell(0, 0), "3,3") << "Delete leaves the block store";
    click("SpeedButton6");  // Copy: still the dragged block
    EXPECT_EQ(blockClip().columnCount(), 2u);
    // The size shows that the block outlived Delete, and the empty text that the store was filled
    // anew from the emptied cells.
    EXPECT_EQ(blockClip().cell(1, 1), "");
}

TEST_F(Blocks, WhileACellIsEditedTheKeysActOnTheEditorsText)
{
    sheet->grid().setCell(2, 1, "next");
    sheet->grid().setCell(1, 1, "abc");
    sheet->gridChanged();
    BlockSelection other{2, 1, 2, 1};
    // With "next" in the store, a paste that went to the grid instead of the editor would show up
    // in the cell.
    copyBlock(sheet->grid(), other, blockClip());
    sheet->gridView()->setFocus();
    press(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
    EXPECT_EQ(blockClip().cell(0, 0), "next") << "the block store is not touched";
    press(Qt::Key_X, Qt::ControlModifier);
    // The editor is still open here: the grid follows its text after an edit, without waiting for
    // it to close.
    EXPECT_EQ(sheet->grid().cell(1, 1), "");
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    // Cut left the editor empty, so two pastes of "abc" give "abcabc"; Delete at position 0 then
    // takes the first letter.
    EXPECT_EQ(sheet->grid().cell(1, 1), "abcabc");
    editor->setCursorPosition(0);
    press(Qt::Key_Delete);
    EXPECT_EQ(sheet->grid().cell(1, 1), "bcabc");
    EXPECT_EQ(sheet->grid().cell(2, 1), "next");
}

TEST_F(Blocks, ButtonsWithoutAWorksheetAndPasteSpecialDoNothing)
{
    fill(sheet);
    BlockSelection first{1, 1, 1, 1};
    copyBlock(sheet->grid(), first, blockClip());
    setCurrent(sheet, 2, 2);
    // The store holds "1,1" and the current cell is (3, 3), so an ordinary paste would overwrite
    // "3,3".
    sheet->menuItem("PasteSpecial1")->trigger();
    EXPECT_EQ(sheet->grid().cell(3, 3), "3,3");
    resultsSheet().bringToFront();
    EXPECT_FALSE(sheet->menuItem("Paste1")->isEnabled());
    // With the results sheet in front the buttons stay enabled but find no worksheet. Otherwise
    // Cut would empty (3, 3) and Copy would replace the "1,1" in the store.
    for (const char* name : {"SpeedButton2", "SpeedButton6", "SpeedButton5", "SpeedButton7"})
        click(name);
    EXPECT_EQ(sheet->grid().cell(3, 3), "3,3");
    EXPECT_EQ(blockClip().cell(0, 0), "1,1");
    EXPECT_TRUE(boxes.shown.empty()) << "Print WorkSheet looks for no printer either";
}

TEST_F(Blocks, AReleaseOutsideEveryCellEndsTheBlockAtTheLastCellPassed)
{
    QWidget* viewport = sheet->gridView()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(sheet, 1, 2));
    move(sheet, centre(sheet, 3, 4));
    // This point lies over no cell, so the block's end stays at view row 3, column 4, which is
    // grid cell (5, 4).
    move(sheet, QPoint(-5, -5));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(-5, -5));
    const BlockSelection& block = sheet->gridView()->block();
    EXPECT_EQ(block.StartCol, 3u);
    EXPECT_EQ(block.StartRow, 2u);
    EXPECT_EQ(block.EndCol, 5u);
    EXPECT_EQ(block.EndRow, 4u);
}

// Past the viewport's edge the view goes on highlighting the cells the mouse
// points at beyond it; the block ends where the highlight ends.
TEST_F(Blocks, ADragEndingPastTheEdgeMarksTheHighlightedCells)
{
    // Appended, not "b" + text: GCC 12 warns falsely (-Wrestrict) on that form.
    auto text = [](std::size_t row) { return std::string("b").append(std::to_string(row)); };
    for (std::size_t row = 1; row <= 40; ++row)
        sheet->grid().setCell(2, row, text(row));
    sheet->gridChanged();
    GridView* view = sheet->gridView();
    view->setFocus();
    QWidget* viewport = view->viewport();
    // The x position stays in the pressed column, so the drag below the edge adds rows only.
    const QPoint below(centre(sheet, 1, 1).x(), viewport->height() + 40);
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(sheet, 1, 1));
    move(sheet, centre(sheet, 3, 1));
    move(sheet, below);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    const QItemSelection highlighted = view->selectionModel()->selection();
    ASSERT_EQ(highlighted.size(), 1);
    const BlockSelection& block = view->block();
    EXPECT_EQ(block.StartRow, 2u);
    // A selection range counts from 0 and includes its bottom and right, so adding 1 gives grid
    // numbers: bottom 9 is grid row 10.
    EXPECT_EQ(block.EndRow, std::size_t(highlighted[0].bottom()) + 1);
    EXPECT_EQ(block.EndCol, std::size_t(highlighted[0].right()) + 1);
    // The last move inside the viewport ended at grid row 4, so a larger end row can only come
    // from the move below the edge.
    ASSERT_GT(block.EndRow, 4u) << "the highlight reaches past the last row shown";
    sheet->menuItem("Cut1")->trigger();
    // The block's last row must be emptied and the next one kept, which ties the cut to the
    // highlighted rows. Texts go down to row 40, so the block has to end before it.
    EXPECT_EQ(sheet->grid().cell(2, block.EndRow), "");
    EXPECT_EQ(sheet->grid().cell(2, block.EndRow + 1), text(block.EndRow + 1));
}

// A press starts a new block whatever the modifiers: the view extends no
// highlight past the block the commands act on.
TEST_F(Blocks, AShiftOrControlClickHighlightsTheClickedBlockAlone)
{
    fill(sheet);
    GridView* view = sheet->gridView();
    view->setFocus();
    for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(sheet, 0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifier, centre(sheet, 2, 2));
        const BlockSelection& block = view->block();
        EXPECT_EQ(std::make_pair(block.StartCol, block.StartRow), std::make_pair(std::size_t(3), std::size_t(3)));
        EXPECT_EQ(std::make_pair(block.EndCol, block.EndRow), std::make_pair(std::size_t(3), std::size_t(3)));
        const QModelIndexList highlighted = view->selectionModel()->selectedIndexes();
        ASSERT_EQ(highlighted.size(), 1) << modifier;
        EXPECT_EQ(highlighted[0], model(sheet)->index(2, 2));
        // Had the modifier stretched the block from the first click, Delete would empty (1, 1) as
        // well as (3, 3).
        sheet->menuItem("Delete1")->trigger();
        EXPECT_EQ(sheet->grid().cell(1, 1), "1,1") << modifier;
    }
}

// A press on a title cell marks it, as on any other cell: Delete then empties
// nothing, Copy takes the title's text, and the corner selects no cells.
TEST_F(Blocks, APressOnATitleCellMarksABlockThatKeepsTheTitles)
{
    fill(sheet);
    GridView* view = sheet->gridView();
    view->setFocus();
    setCurrent(sheet, 1, 1);  // grid cell (2, 2)
    QHeaderView* columns = view->horizontalHeader();
    // Section 2 is the third column, titled C. The position is relative to the header's viewport,
    // as the click needs it.
    const QPoint titleC(columns->sectionViewportPosition(2) + columns->sectionSize(2) / 2, columns->height() / 2);
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, titleC);
    const BlockSelection& block = view->block();
    EXPECT_EQ(std::make_pair(block.StartCol, block.StartRow), std::make_pair(std::size_t(3), std::size_t(0)));
    EXPECT_EQ(std::make_pair(block.EndCol, block.EndRow), std::make_pair(std::size_t(3), std::size_t(0)));
    press(Qt::Key_Delete);
    EXPECT_EQ(sheet->grid().cell(2, 2), "2,2") << "the current cell is not the block";
    EXPECT_EQ(sheet->grid().cell(3, 0), "C");
    press(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(blockClip().columnCount(), 1u);
    EXPECT_EQ(blockClip().cell(0, 0), "C");

    // From the row title of grid row 2 to grid cell (3, 3).
    QHeaderView* rows = view->verticalHeader();
    const QPoint titleRow2(rows->width() / 2, rows->sectionViewportPosition(1) + rows->sectionSize(1) / 2);
    QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, titleRow2);
    // The release goes to the header that took the press, as in a real drag out of a widget, so
    // the cell's position is translated into the header's coordinates.
    const QPoint cell33 = rows->viewport()->mapFromGlobal(view->viewport()->mapToGlobal(centre(sheet, 2, 2)));
    QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, cell33);
    press(Qt::Key_C, Qt::ControlModifier);
    // The block runs from (0, 2) to (3, 3): columns 0 to 3 make four and rows 2 to 3 make two. The
    // title of grid row 2 reads "1".
    ASSERT_EQ(blockClip().columnCount(), 4u);
    ASSERT_EQ(blockClip().rowCount(), 2u);
    EXPECT_EQ(blockClip().cell(0, 0), "1");
    EXPECT_EQ(blockClip().cell(3, 1), "3,3");

    // QTableView has no accessor for its corner button, so it is looked up by type among the
    // view's direct children.
    QWidget* corner = view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    QTest::mouseClick(corner, Qt::LeftButton, {}, corner->rect().center());
    // The four numbers are unsigned, so a sum of 0 stands for the title cell (0, 0) as both start
    // and end.
    EXPECT_EQ(block.EndCol + block.EndRow + block.StartCol + block.StartRow, 0u);
    // A table's corner button normally selects all cells; here at most one may be highlighted, and
    // the Delete that follows must empty nothing.
    EXPECT_LE(view->selectionModel()->selectedIndexes().size(), 1);
    press(Qt::Key_Delete);
    EXPECT_EQ(sheet->grid().cell(2, 2), "2,2");
    EXPECT_EQ(sheet->grid().cell(1, 1), "1,1");
}
