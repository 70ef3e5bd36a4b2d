/*
 * Tests ChartModel, the data and settings behind a chart, and the step functions that change them.
 * Data goes in through a transfer: open with the sizes, select a series, set points and labels,
 * close; reading goes on after the close, writing points does not. The tests cover storage in
 * single precision, the refusals raised as ChartError, access by property number, and the limits
 * at which each step stops or wraps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphs/chart_model.h"
#include "graphs/chart_steps.h"

namespace {

ChartModel filledChart()
{
    ChartModel chart;
    chart.setTitleText(ChartTitle::Top, "Heading");
    // The packed size holds the series count in the low 16 bits and the point count above them: 2
    // + 65536 * 3 means 2 series of 3 points.
    chart.dataOpenPacked(1, 2 + 65536 * 3);
    for (int s = 0; s < 2; ++s) {
        // Values are 0, 1, 2 and 10, 11, 12, so a mix-up of series and point shows.
        chart.setThisSerie(s);
        for (int p = 0; p < 3; ++p)
            chart.setPointValue(p, s * 10 + p);
    }
    // Set while series 1 is selected and later read with series 0 selected: labels belong to the
    // point, not to a series.
    for (int p = 0; p < 3; ++p)
        chart.setPointLabel(p, std::to_string(p + 1));
    chart.dataClose();
    return chart;
}

}  // namespace

TEST(ChartModel, FillProtocolKeepsSeriesPointsAndLabels)
{
    ChartModel chart = filledChart();
    EXPECT_FALSE(chart.transferOpen());
    EXPECT_TRUE(chart.hasData());
    EXPECT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.pointCount(), 3);
    EXPECT_EQ(chart.value(1, 2), 12.0f);
    // pointValue reads the selected series, whereas value names its series itself.
    chart.setThisSerie(0);
    EXPECT_EQ(chart.pointValue(1), 1.0f);
    EXPECT_EQ(chart.pointLabel(2), "3");
    EXPECT_EQ(chart.titleText(2), "Heading");
}

TEST(ChartModel, PointCountsAreNotPackedInto16Bits)
{
    ChartModel chart;
    // 100000 is above 65535, the most that 16 bits hold.
    chart.dataOpen(1, 100000);
    chart.setPointValue(99999, 5);
    chart.dataClose();
    EXPECT_EQ(chart.pointCount(), 100000);
    EXPECT_EQ(chart.value(0, 99999), 5.0f);
}

TEST(ChartModel, ValuesReadBackAsSingles)
{
    ChartModel chart;
    chart.dataOpen(1, 1);
    chart.setPointValue(0, 0.1L);
    EXPECT_EQ(chart.pointValue(0), 0.1f);  // read back during the transfer
    chart.dataClose();
    // Widened to long double, the stored value still shows the rounding of 0.1 to a single.
    EXPECT_EQ(static_cast<long double>(chart.pointValue(0)), static_cast<long double>(0.1f));
    EXPECT_NE(static_cast<long double>(chart.pointValue(0)), 0.1L);
}

TEST(ChartModel, RefusedAccessesRaiseChartError)
{
    // The lambdas capture nothing and so convert to plain function pointers. A case passes
    // whichever of its calls throws, not only the last.
    struct Case {
        const char* what;
        void (*access)(ChartModel&);
    };
    const Case cases[] = {
        {"write before any transfer", [](ChartModel& c) { c.setPointValue(0, 1); }},
        {"series out of range", [](ChartModel& c) { c.dataOpen(2, 3); c.setThisSerie(2); c.setPointValue(0, 1); }},
        {"point out of range", [](ChartModel& c) { c.dataOpen(2, 3); c.setPointValue(3, 1); }},
        {"negative point", [](ChartModel& c) { c.dataOpen(2, 3); c.pointValue(-1); }},
        {"write after close", [](ChartModel& c) { c.dataOpen(1, 1); c.dataClose(); c.setPointValue(0, 1); }},
        {"X value after close", [](ChartModel& c) { c.dataOpen(1, 1); c.dataClose(); c.setPointXValue(0, 1); }},
        {"too big for a single", [](ChartModel& c) { c.dataOpen(1, 1); c.setPointValue(0, 1e39L); }},
        {"not a number", [](ChartModel& c) { c.dataOpen(1, 1); c.setPointValue(0, std::nanl("")); }},
        {"label out of range", [](ChartModel& c) { c.dataOpen(1, 2); c.setPointLabel(2, "x"); }},
        {"close without open", [](ChartModel& c) { c.dataClose(); }},
        {"title element", [](ChartModel& c) { c.setTitleText(4, "x"); }},
        {"axis element", [](ChartModel& c) { c.setAxisBound(2, 1); }},
        {"decimals beyond 16 bits", [](ChartModel& c) { c.setDecimals(40000); }},
        {"grid not a byte", [](ChartModel& c) { c.setGrid(256); }},
        {"no such chart type", [](ChartModel& c) { c.setChartType(4); }},
        {"no such dialog", [](ChartModel& c) { c.runDialog(13); }},
        {"dialog without a window", [](ChartModel& c) { c.runDialog(ChartDialog::Options); }},
        {"print without a window", [](ChartModel& c) { c.printChart(); }},
        {"popup element", [](ChartModel& c) { c.setPopupMenuHandle(2, 1); }},
        {"packed element", [](ChartModel& c) { c.dataOpenPacked(0, 65537); }},
    };
    for (const Case& test : cases) {
        // A new model for each case, so that no open transfer carries over.
        ChartModel chart;
        EXPECT_THROW(test.access(chart), ChartError) << test.what;
    }
    // Code that catches CommandError therefore handles chart errors as well.
    EXPECT_TRUE((std::is_base_of_v<CommandError, ChartError>));
}

TEST(ChartModel, AxisBoundThatIsNoSingleStaysAutomatic)
{
    ChartModel chart;
    chart.setAxisBound(0, -1);
    chart.setAxisBound(1, 1);
    EXPECT_EQ(chart.axisBound(0), -1.0f);
    // Both bounds were set before, so this also shows that an unusable value clears a bound. It
    // does not throw, unlike setPointValue with a value too big for a single; 1e40 exceeds the
    // largest single, about 3.4e38.
    chart.setAxisBound(1, std::numeric_limits<long double>::infinity());
    chart.setAxisBound(0, 1e40L);
    EXPECT_FALSE(chart.axisBound(1).has_value());
    EXPECT_FALSE(chart.axisBound(0).has_value());
}

TEST(ChartModel, NumberedAccessReachesTheSameProperties)
{
    ChartModel chart;
    // Element 1 takes the packed size, here 1 series of 2 points.
    chart.setNumber(ChartProperty::DataOpen, 1, 1 + 65536 * 2);
    chart.setNumber(ChartProperty::ThisSerie, 0, 0);
    chart.setNumber(ChartProperty::PointValue, 1, 2.5L);
    chart.setText(ChartProperty::PointLabels, 1, "b");
    chart.setNumber(ChartProperty::DataClose, 1, 0);
    chart.setNumber(ChartProperty::AxisBounds, 1, 3);
    chart.setNumber(ChartProperty::ChartType, 0, 6);
    EXPECT_EQ(chart.number(ChartProperty::PointValue, 1), 2.5L);
    EXPECT_EQ(chart.text(ChartProperty::PointLabels, 1), "b");
    EXPECT_EQ(chart.number(ChartProperty::AxisBounds, 1), 3.0L);
    EXPECT_EQ(chart.chartType(), ChartKindCode::Area);
    EXPECT_EQ(chart.pointCount(), 2);
}

TEST(ChartSteps, DecimalsStayWithinOneToEight)
{
    ChartModel chart;  // 2 decimals, as every graph form
    // Six steps lead from 2 to 8 and a seventh changes nothing. Going down, seven of the ten steps
    // reach 1 and the rest have no effect.
    for (int i = 0; i < 6; ++i)
        increaseDecimals(chart);
    EXPECT_EQ(chart.decimals(), 8);
    increaseDecimals(chart);
    EXPECT_EQ(chart.decimals(), 8);
    for (int i = 0; i < 10; ++i)
        decreaseDecimals(chart);
    EXPECT_EQ(chart.decimals(), 1);
}

TEST(ChartSteps, ZoomAndWidthStopAtZeroAndAt32767)
{
    ChartModel chart;
    chart.setLineWidth(0);
    zoomOut(chart);
    decreaseLineWidth(chart);
    EXPECT_EQ(chart.zoomLevel(), 0);
    EXPECT_EQ(chart.lineWidth(), 0);
    // 32767 is the largest signed 16-bit number; one more step must neither wrap nor throw.
    chart.setZoomLevel(32767);
    chart.setLineWidth(32767);
    zoomIn(chart);
    increaseLineWidth(chart);
    EXPECT_EQ(chart.zoomLevel(), 32767);
    EXPECT_EQ(chart.lineWidth(), 32767);
}

TEST(ChartSteps, GridWrapsFrom255ToZero)
{
    ChartModel chart;
    stepGridLines(chart);
    EXPECT_EQ(chart.grid(), 1);
    // The grid setting is a byte: setGrid refuses 256, so the step has to wrap to 0 itself.
    chart.setGrid(255);
    stepGridLines(chart);
    EXPECT_EQ(chart.grid(), 0);
}

TEST(ChartSteps, CondenseTwiceReturnsToTheStart)
{
    ChartModel chart;
    EXPECT_EQ(condense(chart), "Enlarge");
    EXPECT_EQ(chart.fixedGap(), 1);
    EXPECT_EQ(condense(chart), "Condense");
    EXPECT_EQ(chart.fixedGap(), 0);
    // 5 is neither of the two values condense switches between, so it stays and no text is
    // returned.
    chart.setFixedGap(5);
    EXPECT_EQ(condense(chart), std::nullopt);
    EXPECT_EQ(chart.fixedGap(), 5);
}

TEST(ChartSteps, RotateOnlyInThe3DView)
{
    ChartModel chart;
    EXPECT_NO_THROW(rotate(chart));  // no 3-D: no dialog asked for
    toggle3D(chart);
    EXPECT_TRUE(chart.chart3D());
    // The error is the proof that the dialog was asked for, since a model without a window refuses
    // to run one.
    EXPECT_THROW(rotate(chart), ChartError);  // asks the (absent) window for the dialog
}
