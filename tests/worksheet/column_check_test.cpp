/*
 * Runs checkcolumn over a table of columns and compares both its verdict and the message box it
 * raises. The table runs once under the current locale and once under a German one, where a number
 * parser that follows the locale would take the comma for the decimal point and fail the cases.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "worksheet/worksheet_grid.h"

namespace {
struct Case {
    std::vector<std::string> cells;
    bool passes;
    std::string message;
};

void runCases()
{
    // An empty column fails without any box, and 1e5000 is well formed but beyond the range of a
    // double.
    const Case cases[] = {
        {{"1.5", "-2", " 3e2"}, true, ""},
        {{}, false, ""},
        {{"1.5", "abc", "2"}, false, "abc in WorkSheet 4 Column C is not a valid float value"},
        {{"1,5"}, false, "1,5 in WorkSheet 4 Column C is not a valid float value"},
        {{"1e5000"}, false, "1e5000 in WorkSheet 4 Column C is not a valid float value"},
    };
    for (const Case& c : cases) {
        ScopedRecordingBoxes boxes;
        GridStore grid;
        titleNewGrid(grid);
        grid.setCell(3, 1, "name");
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            grid.setCell(3, i + 2, c.cells[i]);
        EXPECT_EQ(checkcolumn(grid, 4, 3), c.passes) << c.message;
        if (c.message.empty()) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::Error);
            EXPECT_EQ(boxes.shown[0].text, c.message);
        }
    }
}
}

TEST(ColumnCheck, AcceptsNumbersAndReportsTheFirstBadCell) { runCases(); }

TEST(ColumnCheck, DecimalPointIsADotUnderACommaLocale)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    // A failed ASSERT leaves runCases only, so the locale is still reset below.
    runCases();
    std::setlocale(LC_ALL, "C");
}
