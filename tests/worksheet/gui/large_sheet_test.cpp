/*
 * Reads a generated million-row text file into a worksheet and times opening, scrolling and
 * resizing as three separate phases. Each phase calls grab() on the view, which makes it paint at
 * once, so drawing time counts in the durations. The time limits are checked after all three
 * phases, so a slow opening does not keep the others from running.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <fstream>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "worksheet/gui/grid_view.h"
#include "worksheet/gui/worksheet_window.h"
#include "worksheet/worksheet_file.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int rows = 1000000;
}

TEST(LargeSheet, AMillionRowsOpenScrollAndResizeWithoutDelay)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("million.txt").toStdString();
    {
        std::ofstream out(path, std::ios::binary);
        out << "time\tlevel\r\n";
        for (int r = 0; r < rows; ++r)
            out << r << "\t" << (r % 977) << ".25\r\n";
    }
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    frame.resize(900, 700);
    frame.show();
    QApplication::processEvents();

    auto start = Clock::now();
    WorksheetWindow* sheet = newWorksheet();
    auto input = WorksheetInput::open(path);
    ASSERT_NE(input, nullptr);
    sheet->readFile(*input, "million.txt", path);
    GridView* view = sheet->gridView();
    view->grab();
    const auto opened = Clock::now() - start;
    // The file has a line of names before its million data lines, and the model shows one row
    // more. Data row n sits at model row n, so section 1000000 is titled 1000000.
    ASSERT_EQ(view->model()->rowCount(), rows + 2);
    EXPECT_EQ(view->model()->headerData(rows, Qt::Vertical, Qt::DisplayRole).toString(), "1000000");

    start = Clock::now();
    for (int step = 0; step < 20; ++step) {
        // Dividing by 19 over steps 0 to 19 reaches both ends exactly; with a maximum of 1900,
        // step 10 gives 1000.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() * step / 19);
        view->grab();
    }
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    view->grab();
    EXPECT_EQ(view->currentIndex().row(), rows + 1);
    const auto scrolled = Clock::now() - start;

    start = Clock::now();
    for (int size = 300; size <= 800; size += 50) {
        sheet->subWindow()->resize(size, size - 100);
        view->grab();
    }
    sheet->subWindow()->showMaximized();
    view->grab();
    const auto resized = Clock::now() - start;

    // The view never visits the rows it does not show: each step is instant.
    EXPECT_LT(opened, std::chrono::seconds(3));
    EXPECT_LT(scrolled, std::chrono::seconds(1));
    EXPECT_LT(resized, std::chrono::seconds(1));
    EXPECT_TRUE(boxes.shown.empty());
}
