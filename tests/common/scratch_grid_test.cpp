/*
 * Checks that ScratchGrid keeps a number as text and parses it again on reading, and how it treats
 * unwritten, emptied and non-numeric cells.
 */
#include "common/scratch_grid.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ScratchGrid, ValuesPassThroughTheirGeneralText)
{
    ScratchGrid grid;
    // The text has 15 digits, so the value read back is that of the text and not 1.0L / 3.
    grid.setValue(1, 1, 1.0L / 3);
    EXPECT_EQ(grid.text(1, 1), "0.333333333333333");
    EXPECT_EQ(grid.value(1, 1), plainValue("0.333333333333333"));
    grid.setValue(0, 0, 0.0000015L);
    EXPECT_EQ(grid.text(0, 0), "1.5E-6");
    EXPECT_EQ(grid.value(0, 0), 0.0000015L);
}

TEST(ScratchGrid, KeepsCellsAnywhereAndReadsUnwrittenCellsEmpty)
{
    ScratchGrid grid;
    grid.setValue(40, 500, 2.5L);
    EXPECT_EQ(grid.text(40, 500), "2.5");
    EXPECT_EQ(grid.text(0, 1), "");
    EXPECT_EQ(grid.text(1000000, 1000000), "");
    grid.setText(1, 2, "x");
    EXPECT_EQ(grid.text(1, 2), "x");
    grid.setText(1, 2, "");
    EXPECT_EQ(grid.text(1, 2), "");
}

TEST(ScratchGrid, ReadingANonNumberIsAConversionError)
{
    ScratchGrid grid;
    EXPECT_THROW(grid.value(3, 3), ConversionError);
    grid.setText(0, 0, "abc");
    EXPECT_THROW(grid.value(0, 0), ConversionError);
    // HUGE_VALL is infinite; the refused write must leave the earlier "abc" in place.
    EXPECT_THROW(grid.setValue(0, 0, HUGE_VALL), ArithmeticError);
    EXPECT_EQ(grid.text(0, 0), "abc");
}

} // namespace
