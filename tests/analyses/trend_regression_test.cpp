/*
 * Runs the linear, exponential and quadratic trend regressions from their text fields to the
 * report lines, the output sheet, the chart and the keys stored for multistep use. The fixture
 * supplies worksheet columns, and the bench records what a run produces. Bad fields or data are
 * reported before anything is made, whereas an arithmetic failure during a fit leaves behind what
 * was already written. Short series give coefficients that can be checked by hand, and a real data
 * set closes the fits.
 */
#include "analyses/trend_regression.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "analyses/analysis_base.h"
#include "analyses/multistep_state.h"
#include "common/command_error.h"
#include "common/message_boxes.h"
#include "worksheet/worksheet_grid.h"

namespace {

struct TrendRun : ColumnsFixture {
    using ColumnsFixture::ColumnsFixture;

    // The defaults place the first value at time 0 with unit spacing, so a fitted "a" is the
    // curve's value at the first point.
    void start(TrendModel model, std::vector<std::string> selected, std::string dt = "1", std::string t0 = "0")
    {
        runTrendRegression(run(), {dt, t0, model, std::move(selected)});
    }
};

TEST(TrendRegression, LinearFitReportsOutputAndChart)
{
    TrendRun run({{"y", {"1", "2", "4"}}});
    run.start(TrendModel::Linear, {"y.W1.B"});

    ASSERT_TRUE(run.closed);
    EXPECT_TRUE(run.boxes.shown.empty());
    EXPECT_TRUE(run.bench.resultsFrontAtLine.empty());
    // At t = 0, 1, 2 the slope is (4 - 1) / 2 = 1.5 and the intercept 7 / 3 - 1.5 = 0.8333333.
    const std::vector<std::string> expected = {"",
                                               "Linear Trend Regression Results",
                                               "Model\ty(t) = a + b * t",
                                               "",
                                               "Data Label\ty",
                                               "Location:\t\tWorkSheet 1 Column:B",
                                               "a\t\t0.8333333",
                                               "b\t\t1.5000000",
                                               " "};
    EXPECT_EQ(run.bench.lines, expected);

    GridStore& out = run.output();
    EXPECT_EQ(out.cell(1, 1), "y.LR");
    // The output is the data less b * t, with the level kept: 1 - 0, 2 - 1.5 and 4 - 3. Full
    // residuals would centre on zero instead.
    EXPECT_EQ(out.cell(1, 2), "1");
    EXPECT_EQ(out.cell(1, 3), "0.5");
    EXPECT_EQ(out.cell(1, 4), "1");
    // Two rows come on top of the three values: row 0 with the column letters and row 1 with the
    // name.
    EXPECT_EQ(out.rowCount(), 5u);

    ASSERT_EQ(run.bench.charts.size(), 1u);
    EXPECT_EQ(run.bench.charts[0].kind, GraphKind::Regression);
    const ChartModel& chart = run.chart();
    EXPECT_EQ(chart.titleText(0), "y");
    EXPECT_EQ(chart.titleText(2), "Linear Trend Fit");
    EXPECT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.pointCount(), 3);
    EXPECT_EQ(chart.seriesValues(0), (std::vector<float>{1, 2, 4}));
    EXPECT_FLOAT_EQ(chart.value(1, 0), 0.8333333f);
    EXPECT_FLOAT_EQ(chart.value(1, 2), 3.8333333f);
    EXPECT_EQ(chart.pointLabel(0), "0.00");
    EXPECT_EQ(chart.pointLabel(1), "1.00");
    EXPECT_EQ(chart.pointLabel(2), "2.00");
    // The bounds span both series: the lowest point belongs to the fit, 0.8333333 against 1 in the
    // data, and the highest to the data, 4 against 3.8333333.
    EXPECT_EQ(chart.axisBound(0), 0.8333333f);
    EXPECT_EQ(chart.axisBound(1), 4.0f);
}

TEST(TrendRegression, ModelsGiveTheirCoefficients)
{
    struct Case {
        TrendModel model;
        std::vector<std::string> values;
        std::string title, heading, column;
        std::vector<std::string> coefficients;
    };
    // The exponential is a straight line through the logarithms: for 1, 3, 4 the slope is ln 4 / 2
    // = 0.6931472 and a = exp(ln 12 / 3 - ln 2) = 1.1447142. The quadratic values are 1 + t * t
    // and the linear ones 1 + 2 t, so their coefficients are whole.
    const Case cases[] = {
        {TrendModel::Exponential, {"1", "3", "4"}, "Exponential Trend Regression Results", "Exponential Trend Fit",
         "y.ER", {"a\t\t1.1447142", "b\t\t0.6931472", " "}},
        {TrendModel::Quadratic, {"1", "2", "5"}, "Quadratic Trend Regression Results", "Quadratic Trend Fit", "y.QR",
         {"a\t\t1.0000000", "b\t\t0.0000000", "c\t\t1.0000000", " "}},
        {TrendModel::Linear, {"1", "3", "5"}, "Linear Trend Regression Results", "Linear Trend Fit", "y.LR",
         {"a\t\t1.0000000", "b\t\t2.0000000", " "}},
    };
    for (const Case& c : cases) {
        TrendRun run({{"y", c.values}});
        run.start(c.model, {"y.W1.B"});
        const auto& lines = run.bench.lines;
        // Six lines, up to the location, precede the coefficients whatever the model; the last
        // entry of the list is the blank closing line.
        ASSERT_EQ(lines.size(), 6 + c.coefficients.size()) << c.title;
        EXPECT_EQ(lines[1], c.title);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()), c.coefficients);
        EXPECT_EQ(run.output().cell(1, 1), c.column);
        EXPECT_EQ(run.chart().titleText(2), c.heading);
    }
}

TEST(TrendRegression, QuadraticKeepsLevelAndExponentialLeavesResidual)
{
    // The inverse's 6-byte factors leave b at 9.06e-13 (c is exactly 1), which
    // the 15-digit cell texts show: the level 1 less b t.
    TrendRun quadratic({{"y", {"1", "2", "5"}}});
    quadratic.start(TrendModel::Quadratic, {"y.W1.B"});
    EXPECT_EQ(quadratic.output().cell(1, 2), "1");
    // At t = 1 the cell is 2 - b - 1, that is 1 less 9.06E-13; at t = 2 the error of b counts
    // twice.
    EXPECT_EQ(quadratic.output().cell(1, 3), "0.999999999999094");
    EXPECT_EQ(quadratic.output().cell(1, 4), "0.999999999998188");
    quadratic.chart().setThisSerie(0);
    EXPECT_FALSE(quadratic.chart().pointXValue(0).has_value());

    TrendRun exponential({{"y", {"2", "4", "8"}}});  // exactly 2 exp(ln2 t)
    exponential.start(TrendModel::Exponential, {"y.W1.B"});
    EXPECT_EQ(exponential.bench.lines[6], "a\t\t2.0000000");
    EXPECT_EQ(exponential.bench.lines[7], "b\t\t0.6931472");
    // b holds ln 2 to 40 bits only, so the residual grows with t.
    EXPECT_EQ(exponential.output().cell(1, 2), "0");
    // A small error d in b shifts the fit by about y * t * d: 4 * 1 * d here and 8 * 2 * d in the
    // next cell, which is why that one is four times as large.
    EXPECT_EQ(exponential.output().cell(1, 3), "-6.89577735191182E-13");
    EXPECT_EQ(exponential.output().cell(1, 4), "-2.75831094076473E-12");
}

TEST(TrendRegression, TimeAxisFollowsDtAndInitialTime)
{
    TrendRun run({{"y", {"1", "3", "5"}}});
    run.start(TrendModel::Linear, {"y.W1.B"}, "0.5", "10");
    ChartModel& chart = run.chart();
    EXPECT_EQ(chart.pointLabel(0), "10.00");
    EXPECT_EQ(chart.pointLabel(1), "10.50");
    EXPECT_EQ(chart.pointLabel(2), "11.00");
    // pointXValue takes just a point index, so the series has to be chosen first.
    chart.setThisSerie(0);
    EXPECT_EQ(chart.pointXValue(1), 10.5f);
    // The values rise by 2 a step and a step lasts 0.5, so the slope per unit of time is 4. The
    // initial time moves the axis, not the slope.
    EXPECT_EQ(run.bench.lines[7], "b\t\t4.0000000");
}

TEST(TrendRegression, YearlyTimeLabelsNameEachYear)
{
    TrendRun run({{"y", {"1", "3", "5"}}});
    run.start(TrendModel::Linear, {"y.W1.B"}, "1", "1821");
    ChartModel& chart = run.chart();
    EXPECT_EQ(chart.pointLabel(0), "1821.00");
    EXPECT_EQ(chart.pointLabel(2), "1823.00");
}

TEST(TrendRegression, FirstFailedCheckIsTheOnlyMessageAndNothingIsMade)
{
    struct Case {
        std::string dt, t0;
        TrendModel model;
        std::vector<std::string> values;
        std::string message;
    };
    // The first case has both fields wrong and expects only the message for dt. The later ones
    // show the minimum sizes, more than one value for a line and more than two for a quadratic,
    // and that an exponential needs values above zero for its logarithm.
    const Case cases[] = {
        {"0", "x", TrendModel::Linear, {"1", "2"}, "dt Is Not A Valid Real Value"},
        {"-1", "0", TrendModel::Linear, {"1", "2"}, "dt Is Not A Valid Real Value"},
        {"1,5", "0", TrendModel::Linear, {"1", "2"}, "dt Is Not A Valid Real Value"},
        {"1", "1,5", TrendModel::Linear, {"1", "2"}, "Initial Time Is Not A Valid Real Value"},
        {"1", "0", TrendModel::Linear, {"1", "abc"}, "abc in WorkSheet 1 Column B is not a valid float value"},
        {"1", "0", TrendModel::Linear, {"7"}, "Insufficient Number Of Data Points"},
        {"1", "0", TrendModel::Quadratic, {"1", "2"}, "Insufficient Number Of Data Points"},
        {"1", "0", TrendModel::Exponential, {"1", "0", "2"}, "y.W1.B Has Values Not Above Zero"},
        {"1", "0", TrendModel::Exponential, {"1", "-2", "2"}, "y.W1.B Has Values Not Above Zero"},
    };
    for (const Case& c : cases) {
        // The selection also holds z, which is valid. That no sheet, line or chart appears for it
        // shows that the checks on the whole selection come before any output.
        TrendRun run({{"y", c.values}, {"z", {"1", "2", "3"}}});
        run.start(c.model, {"z.W1.C", "y.W1.B"}, c.dt, c.t0);
        EXPECT_FALSE(run.closed) << c.message;
        EXPECT_EQ(run.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(run.bench.outputSheets.size(), 0u) << c.message;
        EXPECT_TRUE(run.bench.lines.empty()) << c.message;
        EXPECT_TRUE(run.bench.charts.empty()) << c.message;
    }
}

TEST(TrendRegression, EmptyColumnOrEmptySelectionStopsSilently)
{
    // A column with a name but no values and a selection without entries both end the run with no
    // message, and the dialog stays open.
    TrendRun run({{"y", std::vector<std::string>{}}});
    run.start(TrendModel::Linear, {"y.W1.B"});
    run.start(TrendModel::Linear, {});
    EXPECT_FALSE(run.closed);
    EXPECT_TRUE(run.boxes.shown.empty());
    EXPECT_EQ(run.bench.outputSheets.size(), 0u);
}

TEST(TrendRegression, EntryOfNoOpenColumnLeavesAnEmptyOutputSheet)
{
    TrendRun run({{"y", {"1", "2"}}});
    // The unknown key is skipped, not reported, and the output sheet is made before any column is
    // fitted.
    run.start(TrendModel::Linear, {"gone.W7.B"}, "1e50");  // a dt no fit reads
    EXPECT_TRUE(run.closed);
    EXPECT_TRUE(run.boxes.shown.empty());
    EXPECT_EQ(run.bench.outputSheets.size(), 1u);
    EXPECT_TRUE(run.output().cell(1, 1).empty());

    // The same dt passes the field check but fails once a fit has to use it. By then the sheet
    // exists, while no report line has been written.
    TrendRun fitted({{"y", {"1", "2"}}});
    EXPECT_THROW(fitted.start(TrendModel::Linear, {"y.W1.B"}, "1e50"), ArithmeticError);
    EXPECT_EQ(fitted.bench.outputSheets.size(), 1u);
    EXPECT_TRUE(fitted.bench.lines.empty());
}

TEST(TrendRegression, MultistepKeysNameTheOutputColumnsOfEntriesZeroAndOne)
{
    struct Case {
        std::vector<std::string> selected;
        std::string first, second;
    };
    // Output columns follow the worksheet, so x precedes Wind in either selection, but the two
    // keys follow the selection. With fewer than two columns found, the stored keys stay as they
    // were.
    const Case cases[] = {
        {{"x.W1.B", "y.W1.C"}, "x.LR.W2.A", "y.LR.W2.B"},
        {{"y.W1.C", "x.W1.B"}, "y.LR.W2.B", "x.LR.W2.A"},
        {{"Wind.W1.D", "x.W1.B"}, "Wind.LR.W2.B", "x.LR.W2.A"},
        {{"x.W1.B"}, "old1", "old2"},
        {{"x.W1.B", "gone.W9.A"}, "old1", "old2"},
    };
    for (const Case& c : cases) {
        // The state is shared by the whole program, so each case seeds it with recognisable old
        // keys.
        multiStepState() = {0, "old1", "old2"};
        TrendRun run({{"x", {"1", "2"}}, {"y", {"3", "5", "4"}}, {"Wind", {"2", "1"}}});
        run.start(TrendModel::Linear, c.selected);
        EXPECT_EQ(multiStepState().MultiStepVariable1, c.first);
        EXPECT_EQ(multiStepState().MultiStepVariable2, c.second);
    }
    // Clears the shared state so that tests run later do not see these keys.
    multiStepState() = {};
}

TEST(TrendRegression, OutputSheetHoldsTheLongestColumnAndWidens)
{
    TrendRun run({{"long", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}, {"short", {"1", "2", "3"}}});
    run.start(TrendModel::Linear, {"short.W1.C", "long.W1.B"});
    // The ten values of the longer column set the height, plus the letter row and the name row.
    EXPECT_EQ(run.output().rowCount(), 12u);
    // Row 11 holds the tenth value, at t = 9: 10 - 9 * 1 = 1. The longer column comes first in the
    // output because it stands further left in the worksheet.
    EXPECT_EQ(run.output().cell(1, 11), "1");

    AnalysisFixture wide;
    GridStore& sheet = wide.bench.addWorksheet();
    // One selected variable takes one output column, so 21 of them check that the sheet grows to
    // fit.
    growColumnsTo(sheet, 21);
    std::vector<std::string> selected;
    for (std::size_t c = 1; c <= 21; ++c) {
        std::string name = std::to_string(c);
        name.insert(0, 1, 'v');
        AnalysisFixture::fill(sheet, c, name, {"1", "2"});
        selected.push_back(VariableKey(sheet, 1, c));
    }
    runTrendRegression(wide.run(), {"1", "0", TrendModel::Linear, selected});
    ASSERT_TRUE(wide.closed);
    GridStore& out = wide.output();
    // Column 0 counts as well, hence 22 for 21 variables; the added column must also carry its
    // letter in row 0.
    EXPECT_EQ(out.columnCount(), 22u);
    EXPECT_EQ(out.cell(21, 0), "U");
    EXPECT_EQ(out.cell(21, 1), "v21.LR");
}

TEST(TrendRegression, ArithmeticErrorKeepsWhatWasWritten)
{
    // The text 1e4000 is a valid number for the check made beforehand, so the failure comes only
    // in the fit of b. By then a is finished, and its output column and chart remain.
    TrendRun run({{"a", {"1", "2"}}, {"b", {"1e4000", "1"}}});
    EXPECT_THROW(run.start(TrendModel::Linear, {"a.W1.B", "b.W1.C"}), CommandError);
    EXPECT_EQ(run.bench.outputSheets.size(), 1u);
    EXPECT_EQ(run.output().cell(1, 1), "a.LR");
    EXPECT_EQ(run.bench.charts.size(), 1u);
}

TEST(TrendRegression, SpinButtonsStepTheirFields)
{
    ScopedRecordingBoxes boxes;
    struct Case {
        SpinStep spin;
        std::string text;
        bool up;
        std::string after;
    };
    // The dt field moves by 0.05 and must stay above zero, so 0.05 does not step down to 0. The
    // initial time moves by 0.5 and may go negative.
    const Case cases[] = {
        {dtSpin(), "1", true, "1.05"},
        {dtSpin(), "0.06", false, "0.01"},
        {dtSpin(), "0.05", false, "0.05"},
        {initialTimeSpin(), "0", false, "-0.5"},
        {initialTimeSpin(), "-0.5", false, "-1"},
        {initialTimeSpin(), "2", true, "2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepField(c.text, c.spin, c.up), c.after) << c.text;
    EXPECT_TRUE(boxes.shown.empty());
    // Text that is not a valid value for its field is returned unchanged with one message,
    // whichever way the button points; for dt that includes 0.
    EXPECT_EQ(stepField("0", dtSpin(), true), "0");
    EXPECT_EQ(stepField("1,5", dtSpin(), false), "1,5");
    EXPECT_EQ(stepField("x", initialTimeSpin(), true), "x");
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "dt Is Not A Valid Real Value");
    EXPECT_EQ(boxes.shown[1].text, "dt Is Not A Valid Real Value");
    EXPECT_EQ(boxes.shown[2].text, "Initial Time Is Not A Valid Real Value");
}

TEST(TrendRegression, HudsonBayLynxPelts)
{
    struct Case {
        TrendModel model;
        std::vector<std::string> coefficients;
    };
    const Case cases[] = {
        {TrendModel::Linear, {"a\t\t20.8497835", "b\t\t-0.0683117"}},
        {TrendModel::Exponential, {"a\t\t13.4035089", "b\t\t0.0113585"}},
        {TrendModel::Quadratic, {"a\t\t14.4852061", "b\t\t1.9415549", "c\t\t-0.1004933"}},
    };
    for (const Case& c : cases) {
        AnalysisFixture run;
        run.open("real_hudson_bay_lynx_hare_1900_1920.txt");
        // With dt 1 and initial time 0 the time runs from 0 to 20, not over calendar years, and
        // the expected constants belong to that origin.
        runTrendRegression(run.run(), {"1", "0", c.model, {"Lynx pelts (thousands).W1.B"}});
        ASSERT_TRUE(run.closed);
        const auto& lines = run.bench.lines;
        EXPECT_EQ(lines[4], "Data Label\tLynx pelts (thousands)");
        // Takes just the coefficient lines after the six leading ones, so the blank closing line
        // is left out of the comparison.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 6 + c.coefficients.size()),
                  c.coefficients);
        EXPECT_EQ(run.bench.charts[0].model.pointCount(), 21);
        EXPECT_EQ(run.output().rowCount(), 23u);
    }
}

}  // namespace
