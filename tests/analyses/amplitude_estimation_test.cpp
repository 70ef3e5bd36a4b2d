/*
 * Runs the amplitude estimation on worksheet columns given as texts and compares the report lines,
 * chart, message boxes and output sheets with values that follow from the series themselves. Each
 * run starts with the bench and columns set up by EstimationRun, goes through its estimate(), and
 * leaves its traces in the fixture for the checks. The tests cover the three models, then what
 * stops a run before any output and what merely skips one variable. Series are built from sines or
 * saw-teeth of known level, phase and amplitude, so the expected numbers can be worked out by
 * hand.
 */
#include "analyses/amplitude_estimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "analysis_fixture.h"
#include "analyses/amplitude_common.h"
#include "analyses/stats/column_statistics.h"
#include "common/command_error.h"
#include "common/numbers.h"

namespace {

using Lines = std::vector<std::string>;
using Columns = std::vector<std::pair<std::string, Lines>>;

// Period i (from 1) of `length` points holds i * sin(2 pi (j - 1) / length).
Lines growingSine(std::size_t periods, std::size_t length)
{
    return texts(periods * length, [&](std::size_t k) {
        // With length 12, k = 12 gives i = 1, j = 12 and k = 13 gives i = 2, j = 1, so the phase
        // starts again at zero as the amplitude grows.
        const std::size_t i = (k - 1) / length + 1, j = (k - 1) % length + 1;
        return static_cast<long double>(i) * std::sin(kTwoPi * static_cast<long double>(j - 1) / length);
    });
}

// The saw-tooth 10, 11, ..., 19, 10, 11, ...
Lines sawTooth(std::size_t count)
{
    // k counts from 1: k = 10 gives 19 and k = 11 gives 10 again, a range of 9 in each ten points.
    return texts(count, [](std::size_t k) { return static_cast<long double>(10 + (k - 1) % 10); });
}

// The inherited constructor takes several named columns; the one below puts a single series "y" in
// column B, which is why estimate() selects "y.W1.B" by default. A test with other columns has to
// pass its own selection.
struct EstimationRun : ColumnsFixture {
    using ColumnsFixture::ColumnsFixture;
    explicit EstimationRun(const Lines& y) : ColumnsFixture(Columns{{"y", y}}) {}

    void estimate(AmplitudeModel model, std::string period, std::string dt = "1", bool removePeriod = false,
                  Lines selected = {"y.W1.B"})
    {
        runAmplitudeEstimation(run(), {std::move(dt), std::move(period), model, removePeriod, std::move(selected)});
    }
    // The line that starts with the name and a TAB, after it.
    std::string valueOf(const std::string& name, std::size_t from = 0) const
    {
        // The TAB in the prefix keeps "a" from matching a longer name. Taking the text after the
        // last TAB works for lines with one TAB and with two, such as "a", TAB, TAB, "3.0000000".
        for (std::size_t i = from; i < bench.lines.size(); ++i)
            if (bench.lines[i].rfind(name + "\t", 0) == 0)
                return bench.lines[i].substr(bench.lines[i].find_last_of('\t') + 1);
        // A missing line gives a text no number equals, so the comparison fails with a readable
        // value.
        return "(none)";
    }
};

TEST(AmplitudeEstimation, TrigonometricReportChartAndNoWorksheet)
{
    // The points lie at t = 0, 1, 2, 3. With level 3, the first two give b sin c = 4 - 3 = 1 and b
    // cos c = 5 - 3 = 2, so b = sqrt(5) = 2.2360680 and c = atan(1 / 2) = 0.4636476. The amplitude
    // estimate is the full swing 2b.
    EstimationRun run(Lines{"4", "5", "2", "1"});
    run.estimate(AmplitudeModel::Trigonometric, "4");
    ASSERT_TRUE(run.closed);
    EXPECT_TRUE(run.boxes.shown.empty());
    const Lines expected = {"",
                            "Amplitude Estimation",
                            "Model\ty(t) = a + b * sin ( 2 * pi * t / period + c )",
                            "",
                            "Data Label\ty",
                            "Location:\t\tWorkSheet 1 Column:B",
                            "a\t\t3.0000000",
                            "b\t\t2.2360680",
                            "c\t\t0.4636476",
                            " ",
                            "Amplitude Estimate\t\t4.4721360",
                            " "};
    EXPECT_EQ(run.bench.lines, expected);
    EXPECT_TRUE(run.bench.outputSheets.empty());

    ASSERT_EQ(run.bench.charts.size(), 1u);
    EXPECT_EQ(run.bench.charts[0].kind, GraphKind::Amplitude);
    const ChartModel& chart = run.chart();
    EXPECT_EQ(chart.titleText(0), "y");
    EXPECT_EQ(chart.titleText(2), "Amplitude Estimation");
    EXPECT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.seriesValues(0), (std::vector<float>{4, 5, 2, 1}));
    // The fit passes through the four points (four unknowns less one).
    EXPECT_NEAR(chart.value(1, 1), 3 + 2.2360680 * std::sin(kPi / 2 + 0.4636476), 1e-6);
    // Labels are times counted from 0, so the fourth point reads 3.00 with dt = 1.
    EXPECT_EQ(chart.pointLabel(3), "3.00");
    // The top of the data and the top of the fit are both 5 here up to float rounding, and the
    // bound is the larger of the two, so the expected value is chosen by the same comparison.
    EXPECT_EQ(chart.axisBound(1), chart.value(0, 1) > chart.value(1, 1) ? 5.0f : chart.value(1, 1));
}

TEST(AmplitudeEstimation, TrigonometricPhaseOnEitherSideOfTheSine)
{
    // Here b sin c = 1 but b cos c = 1 - 3 = -2, so the phase lies in the second quadrant: pi -
    // 0.4636476 = 2.6779450. A plain arcsine would give 0.4636476 instead.
    EstimationRun run(Lines{"4", "1", "2", "5"});
    run.estimate(AmplitudeModel::Trigonometric, "4");
    EXPECT_EQ(run.valueOf("c"), "2.6779450");
}

// Exact sinusoids sampled twelve times a period.
TEST(AmplitudeEstimation, TrigonometricFindsPhaseLevelAndAmplitude)
{
    // The phase comes back as a positive angle: -2.5 is reported as -2.5 + 2 pi = 3.7831853. The
    // last case halves both dt and period, which keeps twelve points a period and so must give the
    // same fit with other time labels.
    struct Case {
        long double phase;
        std::string dt, period, c;
    } cases[] = {{0.5L, "1", "12", "0.5000000"},
                 {2.5L, "1", "12", "2.5000000"},
                 {-2.5L, "1", "12", "3.7831853"},
                 {0.5L, "0.5", "6", "0.5000000"}};
    for (const Case& c : cases) {
        // k starts at 1, so k - 1 puts the first point at time 0, where the model's phase is
        // measured. The 24 points make two full periods.
        EstimationRun run(texts(24, [&](std::size_t k) { return 5 + 3 * std::sin(kTwoPi * (k - 1) / 12 + c.phase); }));
        run.estimate(AmplitudeModel::Trigonometric, c.period, c.dt);
        EXPECT_EQ(run.valueOf("a"), "5.0000000") << c.c;
        EXPECT_EQ(run.valueOf("b"), "3.0000000") << c.c;
        EXPECT_EQ(run.valueOf("c"), c.c);
        EXPECT_EQ(run.valueOf("Amplitude Estimate"), "6.0000000") << c.c;
        EXPECT_EQ(run.chart().pointLabel(1), c.dt == "1" ? "1.00" : "0.50");
    }
}

TEST(AmplitudeEstimation, PeriodRemovalMakesOneMinimisedWorksheetPerVariable)
{
    const Lines y = texts(24, [](std::size_t k) { return 5 + 3 * std::sin(kTwoPi * (k - 1) / 12 + 0.5L); });
    const Lines z = texts(12, [](std::size_t k) { return 1 - 2 * std::sin(kTwoPi * (k - 1) / 12); });
    EstimationRun run(Columns{{"y", y}, {"z", z}});
    run.bench.addWorksheet();  // worksheet 2
    // The period is 6 / 0.5 = 12 points. z is selected before y, yet y's results come first
    // because variables are taken in worksheet order.
    run.estimate(AmplitudeModel::Trigonometric, "6", "0.5", true, {"z.W1.C", "y.W1.B"});
    ASSERT_TRUE(run.closed);
    // Worksheets 1 and 2 exist already, so the new ones are numbered 3 and 4, one for each
    // variable.
    EXPECT_EQ(run.bench.outputSheets, (std::vector<int>{3, 4}));
    const GridStore& first = run.bench.sheet(3);
    EXPECT_EQ(first.cell(1, 1), "y.subtract");
    // The 24 remainders fill rows 2 to 25 below the name, and the count ends one row past them at
    // 26. The series is an exact sinusoid, so what remains is rounding noise.
    EXPECT_EQ(first.rowCount(), 26u);
    for (std::size_t row = 2; row <= 25; ++row)
        EXPECT_LT(std::fabs(toReal(first.cell(1, row))), 1e-9) << row;
    EXPECT_EQ(first.cell(2, 1), "");
    const GridStore& second = run.bench.sheet(4);
    EXPECT_EQ(second.cell(1, 1), "z.subtract");
    EXPECT_EQ(second.rowCount(), 14u);
    for (std::size_t row = 2; row <= 13; ++row)
        EXPECT_LT(std::fabs(toReal(second.cell(1, row))), 1e-9) << row;
    // Both charts carry their own variable's name.
    ASSERT_EQ(run.bench.charts.size(), 2u);
    EXPECT_EQ(run.chart(0).titleText(0), "y");
    EXPECT_EQ(run.chart(1).titleText(0), "z");
}

TEST(AmplitudeEstimation, OnlyTheTrigonometricModelRemovesThePeriod)
{
    for (AmplitudeModel model : {AmplitudeModel::Winters, AmplitudeModel::ConstantMethod}) {
        EstimationRun run(sawTooth(40));
        // The removal flag is set but has no effect with these two models: the run closes and
        // draws its chart, and no worksheet is added.
        run.estimate(model, "10", "1", true);
        EXPECT_TRUE(run.closed);
        EXPECT_TRUE(run.bench.outputSheets.empty());
        EXPECT_EQ(run.bench.charts.size(), 1u);
    }
}

TEST(AmplitudeEstimation, FieldMessagesInTheirOrder)
{
    // dt is checked before the period, and a bad dt hides the period's message. A period of 0.5
    // with dt 1 fails both period rules and shows both messages. 1.0000000001 rounds to one step,
    // so it passes as a multiple but not as larger than dt.
    struct Case {
        std::string dt, period;
        Lines messages;
    } cases[] = {
        {"1", "0", {"Period Is Not A Valid Real Value"}},
        {"0", "0", {"dt Is Not A Valid Real Value"}},
        {"x", "4", {"dt Is Not A Valid Real Value"}},
        {"1", "1.5", {"Period Should Be A Multiple Of dt"}},
        {"1", "0.5", {"Period Should Be A Multiple Of dt", "Period Should Be Larger Than dt"}},
        {"1", "1", {"Period Should Be Larger Than dt"}},
        {"1", "1.0000000001", {"Period Should Be Larger Than dt"}},
        {"1", "1.4", {"Period Should Be A Multiple Of dt"}},
        {"0.5", "2.5", {}},
        {"0.1", "1.3", {}},
    };
    for (const Case& c : cases) {
        EstimationRun run(sawTooth(40));
        run.estimate(AmplitudeModel::Trigonometric, c.period, c.dt);
        EXPECT_EQ(run.messages(), c.messages) << c.dt << " " << c.period;
        EXPECT_EQ(run.closed, c.messages.empty()) << c.dt << " " << c.period;
        // A run stopped by a field message must not have written part of a report.
        if (!c.messages.empty()) {
            EXPECT_TRUE(run.bench.lines.empty());
        }
    }
}

TEST(AmplitudeEstimation, PeriodStepsCountWithinRounding)
{
    // Neither 1.3 nor 0.1 has an exact binary form, so the quotient is rounded to the nearest
    // whole number when it is close enough. 1.4 is too far from 1, and 0.5 would be no whole step.
    EXPECT_EQ(periodSteps("1.3", "0.1"), 13);
    EXPECT_EQ(periodSteps("12", "0.5"), 24);
    EXPECT_EQ(periodSteps("1.0000000001", "1"), 1);
    EXPECT_EQ(periodSteps("1.4", "1"), std::nullopt);
    EXPECT_EQ(periodSteps("0.5", "1"), std::nullopt);
}

// A last, shorter period enters the per-period fits only with more than 2 points.
TEST(AmplitudeEstimation, FittedPeriodCount)
{
    // With 12 points a period, 100 = 8 x 12 + 4 counts the last 4 points as a ninth period, while
    // 98 = 8 x 12 + 2 leaves its 2 points out. 26 and 30 show the same limit after two full
    // periods.
    const std::vector<std::pair<std::size_t, std::size_t>> cases = {{100, 9}, {98, 8}, {96, 8},
                                                                      {30, 3},  {26, 2}, {24, 2}};
    for (const auto& [points, periods] : cases)
        EXPECT_EQ(fittedPeriodCount(points, 12), periods) << points;
    // Periods are counted from 0 here: number 2 starts after 24 points and holds the remaining 6.
    EXPECT_EQ(periodOf(std::vector<long double>(30), 12, 2).size(), 6u);
}

TEST(AmplitudeEstimation, ColumnCheckAndEmptySelectionStopBeforeAnyModel)
{
    // The columns are checked before any model runs, so the bad text in the second column also
    // keeps the good first one from being reported.
    EstimationRun run(Columns{{"y", Lines{"1", "2", "3", "4"}}, {"bad", Lines{"1", "x"}}});
    run.estimate(AmplitudeModel::Trigonometric, "4", "1", false, {"y.W1.B", "bad.W1.C"});
    EXPECT_FALSE(run.closed);
    EXPECT_TRUE(run.bench.lines.empty());
    EXPECT_EQ(run.messages().size(), 1u);

    EstimationRun none(Lines{"1", "2", "3"});
    none.estimate(AmplitudeModel::Trigonometric, "4", "1", false, {});
    EXPECT_FALSE(none.closed);
}

// Each model's too-few-data rule: the message for that variable, and the run
// goes on with the next one.
TEST(AmplitudeEstimation, TooFewDataSkipsOnlyThatVariable)
{
    // Each short series is just below its model's limit. Five points of period 3 are one full
    // period and 2 points over, which is less than the two periods Winters needs and leaves the
    // constant method a single period to fit.
    struct Case {
        AmplitudeModel model;
        Lines shortOne;
        std::string period;
    } cases[] = {
        {AmplitudeModel::Trigonometric, {"1", "2"}, "4"},
        {AmplitudeModel::Winters, {"1", "2", "3", "1", "2"}, "3"},
        {AmplitudeModel::ConstantMethod, {"1", "2", "3", "1", "2"}, "3"},
    };
    for (const Case& c : cases) {
        // The short variable comes first, so the chart of y shows that the run went on after the
        // message.
        EstimationRun run(Columns{{"s", c.shortOne}, {"y", sawTooth(40)}});
        run.estimate(c.model, c.period, "1", false, {"s.W1.B", "y.W1.C"});
        EXPECT_EQ(run.messages(), Lines{"Insufficient Number Of Data Points"}) << static_cast<int>(c.model);
        ASSERT_EQ(run.bench.charts.size(), 1u);
        EXPECT_EQ(run.chart().titleText(0), "y");
        EXPECT_TRUE(run.closed);
    }
    // Six points are exactly two periods of 3, the smallest amount Winters accepts.
    EstimationRun six(Lines{"1", "2", "3", "1", "2", "3"});
    six.estimate(AmplitudeModel::Winters, "3");
    EXPECT_TRUE(six.boxes.shown.empty());
}

// Two points per period leave the fits singular, whatever the variable.
TEST(AmplitudeEstimation, TooFewPointsPerPeriodSkipsEveryVariable)
{
    for (AmplitudeModel model : {AmplitudeModel::Trigonometric, AmplitudeModel::ConstantMethod}) {
        EstimationRun run(Columns{{"y", sawTooth(40)}, {"z", sawTooth(20)}});
        // A period of 1 with dt 0.5 has its points at angles 0 and pi, where the sine is zero both
        // times, so its coefficient cannot be found. The message appears once for each of the two
        // variables, and the dialog still closes.
        run.estimate(model, "1", "0.5", false, {"y.W1.B", "z.W1.C"});
        EXPECT_EQ(run.messages(), Lines(2, "Insufficient Number Of Data Points"));
        EXPECT_TRUE(run.bench.charts.empty());
        EXPECT_TRUE(run.closed);
    }
}

TEST(AmplitudeEstimation, WintersPatternRange)
{
    // The estimate is the highest less the lowest value of the repeated pattern: 6 - 2 = 4, or 19
    // - 10 = 9 for the saw-tooth. The period counts in steps of dt, so 1 / 0.1 and 7 / 0.7 both
    // mean ten points. The -1, 1 case has a mean of zero, and the last case ends in an incomplete
    // period.
    struct Case {
        Lines y;
        std::string period, dt, amplitude;
    } cases[] = {
        {{"2", "4", "6", "2", "4", "6"}, "3", "1", "4.0000000"},
        {sawTooth(40), "1", "0.1", "9.0000000"},
        {sawTooth(20), "7", "0.7", "9.0000000"},
        {{"1", "3", "1", "3", "1", "3", "1", "3"}, "4", "1", "2.0000000"},
        {{"-1", "1", "-1", "1", "-1", "1", "-1", "1"}, "4", "1", "2.0000000"},
        {{"1", "2", "3", "1", "2", "3", "1", "2", "3"}, "3", "1", "2.0000000"},
        {{"1", "2", "3", "1", "2", "3", "1", "2", "3", "1"}, "3", "1", "2.0000000"},
    };
    for (const Case& c : cases) {
        EstimationRun run(c.y);
        run.estimate(AmplitudeModel::Winters, c.period, c.dt);
        ASSERT_TRUE(run.closed) << c.period;
        // Unlike the trigonometric report, this one has no model line and no coefficients.
        const Lines expected = {"", "Amplitude Estimation", "", "Data Label\ty", "Location:\t\tWorkSheet 1 Column:B",
                                " ", "Amplitude Estimate\t\t" + c.amplitude, " "};
        EXPECT_EQ(run.bench.lines, expected) << c.period << " " << c.dt;
        EXPECT_EQ(run.chart().pointCount(), static_cast<int>(c.y.size()));
    }
}

TEST(AmplitudeEstimation, WintersChartRepeatsThePatternOnTheDataScale)
{
    EstimationRun run(Lines{"-1", "1", "-1", "1", "-1", "1", "-1", "1"});
    run.estimate(AmplitudeModel::Winters, "4");
    // The series repeats without change, so the pattern laid over it equals the data point by
    // point and both axis bounds come from the same values.
    const std::vector<float> expected = {-1, 1, -1, 1, -1, 1, -1, 1};
    EXPECT_EQ(run.chart().seriesValues(0), expected);
    for (int p = 0; p < 8; ++p)
        EXPECT_FLOAT_EQ(run.chart().value(1, p), expected[p]) << p;
    EXPECT_EQ(run.chart().axisBound(0), -1.0f);
    EXPECT_EQ(run.chart().axisBound(1), 1.0f);

    EstimationRun odd(Lines{"1", "2", "3", "1", "2", "3", "1", "2", "3", "1"});
    odd.estimate(AmplitudeModel::Winters, "3");
    EXPECT_FLOAT_EQ(odd.chart().value(1, 9), 1.0f);  // row 0 of the pattern again
}

TEST(AmplitudeEstimation, WintersReadsThePeriodAsAWholeNumber)
{
    EstimationRun run(sawTooth(40));
    // "12.0" is a valid real period, but Winters converts the text itself to an integer, which
    // fails on the decimal point. The exception leaves the dialog open.
    EXPECT_THROW(run.estimate(AmplitudeModel::Winters, "12.0"), ConversionError);
    EXPECT_FALSE(run.closed);
}

TEST(AmplitudeEstimation, ConstantMethodLineThroughThePeriodAmplitudes)
{
    // The periods have amplitudes 1, 2, 3, a line with start 1 and slope 1 per period. It is read
    // at half the series length, 1 + 1 x 0.5 x 3 = 2.5, whatever the number of points in a period.
    struct Case {
        Lines y;
        std::string period, dt, amplitude;
    } cases[] = {
        {{"0", "1", "0", "-1", "0", "2", "0", "-2", "0", "3", "0", "-3"}, "4", "1", "2.5000000"},
        {growingSine(3, 12), "12", "1", "2.5000000"},
        {growingSine(3, 24), "12", "0.5", "2.5000000"},
    };
    for (const Case& c : cases) {
        EstimationRun run(c.y);
        run.estimate(AmplitudeModel::ConstantMethod, c.period, c.dt);
        ASSERT_TRUE(run.closed);
        ASSERT_EQ(run.bench.lines.size(), 5u);
        EXPECT_EQ(run.bench.lines[0], "Data Label\ty");
        EXPECT_EQ(run.bench.lines[1], "Location:\t\tWorkSheet 1 Column:B");
        // The report is five lines with no title above it. The constant and phase lines are
        // checked by name alone.
        EXPECT_EQ(run.bench.lines[2].rfind("constant\t", 0), 0u);
        EXPECT_EQ(run.bench.lines[3].rfind("phase angle\t", 0), 0u);
        EXPECT_EQ(run.bench.lines[4], "amplitude\t" + c.amplitude) << c.dt;
        EXPECT_EQ(run.chart().titleText(2), "Estimation of Trend in Amplitude-Method 3");
    }
}

TEST(AmplitudeEstimation, ConstantMethodLeftoverPointsAndMeans)
{
    // 30 = 2 x 12 + 6: a third, shorter period enters the fits.
    EstimationRun run(texts(30, [](std::size_t k) { return 5 + 2 * std::sin(kTwoPi * (k - 1) / 12 + 0.3L); }));
    run.estimate(AmplitudeModel::ConstantMethod, "12");
    EXPECT_EQ(run.valueOf("constant"), "5.0000000");
    EXPECT_EQ(run.valueOf("phase angle"), "0.3000000");
    EXPECT_EQ(run.valueOf("amplitude"), "2.0000000");
    // The model series is the fitted sinusoid at the fits' times.
    for (int p = 0; p < 30; ++p)
        EXPECT_NEAR(run.chart().value(1, p), run.chart().value(0, p), 1e-5) << p;
}

// Every variable works on its own periods: a longer variable before leaves
// nothing behind.
TEST(AmplitudeEstimation, ConstantMethodVariablesDoNotShareTheirPeriods)
{
    EstimationRun both(Columns{{"y", growingSine(3, 12)}, {"z", growingSine(2, 12)}});
    both.estimate(AmplitudeModel::ConstantMethod, "12", "1", false, {"y.W1.B", "z.W1.C"});
    EstimationRun alone(Columns{{"z", growingSine(2, 12)}});
    // z stands in column B here and in column C above, so the location lines differ and just the
    // amplitude lines are compared.
    alone.estimate(AmplitudeModel::ConstantMethod, "12", "1", false, {"z.W1.B"});
    ASSERT_EQ(both.bench.lines.size(), 10u);
    EXPECT_EQ(both.bench.lines[9], alone.bench.lines[4]);
    EXPECT_EQ(alone.bench.lines[4], "amplitude\t2.0000000");  // 1 + 1 x 0.5 x 24 / 12
}

}  // namespace
