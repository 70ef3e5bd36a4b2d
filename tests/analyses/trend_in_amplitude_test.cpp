/*
 * Runs the amplitude trend analysis from its text fields to its report lines and charts, for the
 * asymmetric, symmetric and regression methods. The fixture sets up worksheet columns, and start
 * hands over the fields, the method and the selected variable keys; the tests then read the
 * bench's lines and charts, the messages shown and whether the dialog closed. Most cases share one
 * short series whose envelopes can be read off by eye. The others cover field checks, short data,
 * several variables in one run and the dt spin button.
 */
#include "analyses/trend_in_amplitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "analysis_fixture.h"
#include "analyses/stats/column_statistics.h"
#include "common/numbers.h"

namespace {

using Lines = std::vector<std::string>;
using Columns = std::vector<std::pair<std::string, Lines>>;

// Three periods of four whose maxima grow and minima fall by 1 a period.
const Lines kWidening = {"11", "11", "9", "9", "12", "12", "8", "8", "13", "13", "7", "7"};

struct TrendRun : ColumnsFixture {
    using ColumnsFixture::ColumnsFixture;
    // A lone variable y lands in column B of worksheet 1, which is why start selects "y.W1.B" by
    // default.
    explicit TrendRun(const Lines& y) : ColumnsFixture(Columns{{"y", y}}) {}

    // Period comes before dt here, the reverse of their order in the request. Both stay text,
    // since checking the fields is part of what is tested.
    void start(TrendMethod method, std::string period, std::string dt = "1", Lines selected = {"y.W1.B"})
    {
        runTrendInAmplitude(run(), {std::move(dt), std::move(period), method, std::move(selected)});
    }
};

TEST(TrendInAmplitude, AsymmetricEnvelopesFromThePhaseLines)
{
    TrendRun run(kWidening);
    run.start(TrendMethod::Asymmetric, "4");
    ASSERT_TRUE(run.closed);
    EXPECT_TRUE(run.boxes.shown.empty());
    // Phases 1 and 2 both have the values 11, 12, 13, and phases 3 and 4 have 9, 8, 7. This gives
    // slopes of 1 and -1 per period, with constants taken at the first period.
    const Lines expected = {"Data Label\ty", "Location:\t\tWorkSheet 1 Column:B",
                            "maxslope\t1.0000000\tconst of max\t11", "minslope\t-1.0000000\tconst of min\t9"};
    EXPECT_EQ(run.bench.lines, expected);
    ASSERT_EQ(run.bench.charts.size(), 1u);
    EXPECT_EQ(run.bench.charts[0].kind, GraphKind::TrendInAmplitude);
    const ChartModel& chart = run.chart();
    EXPECT_EQ(chart.titleText(0), "y");
    EXPECT_EQ(chart.titleText(2), "Estimation of Trend in Amplitude");
    EXPECT_EQ(chart.seriesCount(), 3);
    EXPECT_EQ(chart.pointCount(), 12);
    // The upper line runs through the first phase's maxima, the lower through the third phase's minima.
    EXPECT_FLOAT_EQ(chart.value(1, 0), 11.0f);
    EXPECT_FLOAT_EQ(chart.value(1, 4), 12.0f);
    EXPECT_FLOAT_EQ(chart.value(2, 2), 9.0f);
    EXPECT_FLOAT_EQ(chart.value(2, 10), 7.0f);
    // The bounds come from the lines, which run past the data's 13 and 7: at the last point the
    // upper one reaches 11 + 11 / 4 = 13.75 and the lower one 9 - 9 / 4 = 6.75.
    EXPECT_EQ(chart.axisBound(1), 13.75f);
    EXPECT_EQ(chart.axisBound(0), 6.75f);
    EXPECT_EQ(chart.pointLabel(11), "11.00");
}

// The slopes are per period and the lines run on the fits' times, so a dt
// other than 1 changes only the time axis.
TEST(TrendInAmplitude, PhaseLinesWithADtOtherThanOne)
{
    for (TrendMethod method : {TrendMethod::Asymmetric, TrendMethod::Symmetric}) {
        TrendRun one(kWidening), half(kWidening);
        one.start(method, "4");
        // A Period of 2 at dt 0.5 still holds four points, so report and series must match the
        // first run exactly. Only the labels differ: point 3 stands at 3 * 0.5 = 1.50.
        half.start(method, "2", "0.5");
        ASSERT_TRUE(half.closed);
        const std::size_t lines = half.bench.lines.size();
        ASSERT_EQ(lines, one.bench.lines.size());
        // The first period's sinusoid sees the same cycle: same "c" line.
        EXPECT_EQ(half.bench.lines, one.bench.lines);
        for (int s = 0; s < half.chart().seriesCount(); ++s)
            EXPECT_EQ(half.chart().seriesValues(s), one.chart().seriesValues(s)) << s;
        EXPECT_EQ(half.chart().pointLabel(3), "1.50");
    }
    TrendRun half(kWidening);
    half.start(TrendMethod::Asymmetric, "2", "0.5");
    // Pins the unit itself, since the comparison above would also hold if both runs were wrong
    // alike: per unit of time the slope would read 2.
    EXPECT_EQ(half.bench.lines[2], "maxslope\t1.0000000\tconst of max\t11");
}

TEST(TrendInAmplitude, SymmetricEnvelopesAboutTheMean)
{
    TrendRun run(kWidening);
    run.start(TrendMethod::Symmetric, "4");
    ASSERT_TRUE(run.closed);
    ASSERT_EQ(run.bench.lines.size(), 5u);
    EXPECT_EQ(run.bench.lines[0], "c\t\t0.7853982");  // the first period's sinusoid: 10 + sqrt 2 sin(pi t / 2 + pi / 4)
    EXPECT_EQ(run.bench.lines[1], "Data Label\ty");
    EXPECT_EQ(run.bench.lines[3], "average slope\t1.0000000");
    // The constants lie one either side of the mean 10. At point 4, one period on, the envelopes
    // have opened by the slope 1 to 12 and 8.
    EXPECT_EQ(run.bench.lines[4], "min const\t9.0000000\tmax const\t11.0000000");
    const ChartModel& chart = run.chart();
    EXPECT_EQ(chart.seriesCount(), 4);
    // Growing: the envelopes open by the average slope a period.
    EXPECT_FLOAT_EQ(chart.value(1, 4), 12.0f);
    EXPECT_FLOAT_EQ(chart.value(2, 4), 8.0f);
    EXPECT_FLOAT_EQ(chart.value(0, 4), 12.0f);
}

TEST(TrendInAmplitude, SymmetricDecayingAmplitudeSettlesAtTheMean)
{
    // The maxima fall 13, 12, 11, 10 and the minima rise 7, 8, 9, 10 about a mean of 10, so
    // envelopes drawn on unchecked would cross.
    const Lines narrowing = {"13", "13", "7", "7", "12", "12", "8", "8", "11", "11", "9", "9", "10", "10", "10", "10"};
    TrendRun run(narrowing);
    run.start(TrendMethod::Symmetric, "4");
    ASSERT_TRUE(run.closed);
    const ChartModel& chart = run.chart();
    bool settled = false;
    for (int p = 0; p < chart.pointCount(); ++p) {
        EXPECT_GE(chart.value(1, p), 10.0f) << p;
        // The flag latches: from the first point where series 2 equals the mean, series 2 and 3
        // must stay there up to the last point.
        if (chart.value(2, p) == 10.0f)
            settled = true;
        if (settled) {
            EXPECT_EQ(chart.value(2, p), 10.0f) << p;
            EXPECT_EQ(chart.value(3, p), 10.0f) << p;
        }
    }
    // Without this the checks inside the loop could pass by never having run.
    EXPECT_TRUE(settled);
}

TEST(TrendInAmplitude, RegressionOfThePeriodAmplitudes)
{
    TrendRun run(kWidening);
    run.start(TrendMethod::Regression, "4");
    ASSERT_TRUE(run.closed);
    // One "c" line appears for each of the three periods, ahead of the variable's block. The
    // fitted amplitudes are 1, 2 and 3 times sqrt 2, so both the constant, taken at the first
    // period, and the slope come to 1.4142136.
    const Lines expected = {"c\t\t0.7853982",
                            "c\t\t0.7853982",
                            "c\t\t0.7853982",
                            "Data Label\ty",
                            "Location:\t\tWorkSheet 1 Column:B",
                            "constant\t10.0000000",
                            "phase angle\t0.7853982",
                            "trend of amplitude:\t",
                            "const of amplitude\t1.4142136",
                            "slope of amplitude\t1.4142136"};
    EXPECT_EQ(run.bench.lines, expected);
    const ChartModel& chart = run.chart();
    EXPECT_EQ(chart.titleText(2), "Estimation of Trend in Amplitude-Method 3");
    EXPECT_EQ(chart.seriesCount(), 4);
    // The model at the fits' times: 10 + sqrt 2 (1 + t / 4) sin(pi t / 2 + pi / 4).
    EXPECT_NEAR(chart.value(3, 0), 11.0f, 1e-5);
    EXPECT_NEAR(chart.value(3, 3), 8.25f, 1e-5);
    EXPECT_NEAR(chart.value(3, 4), 12.0f, 1e-5);
    // Series 1 is the envelope, the constant plus the amplitude: one period on that is sqrt 2 * (1
    // + 4 / 4) above 10.
    EXPECT_NEAR(chart.value(1, 4), 10 + 2 * std::sqrt(2.0f), 1e-5);
}

TEST(TrendInAmplitude, RegressionSlopeIsPerPeriodWithAnyDt)
{
    // Period i holds i sin(2 pi (j - 1) / 24): Period 12 with dt 0.5.
    const Lines y = texts(72, [](std::size_t k) {
        // The integer division numbers the periods: k = 1 to 24 gives 1, k = 25 to 48 gives 2. The
        // amplitudes 1, 2, 3 thus rise by 1 a period; per unit of time the slope would be 1 / 12.
        return static_cast<long double>((k - 1) / 24 + 1) * std::sin(kTwoPi * static_cast<long double>((k - 1) % 24) / 24);
    });
    TrendRun run(y);
    run.start(TrendMethod::Regression, "12", "0.5");
    ASSERT_TRUE(run.closed);
    EXPECT_EQ(run.bench.lines.back(), "slope of amplitude\t1.0000000");
    EXPECT_EQ(run.bench.lines[run.bench.lines.size() - 2], "const of amplitude\t1.0000000");
}

TEST(TrendInAmplitude, FirstPhaseWinsAmongEqualSlopes)
{
    // Phases 1 and 2 rise by 0.3 a period: equal slopes as held, though the
    // slope's text reads above its 6-byte value.
    const Lines y = {"1", "2", "0", "0", "1.3", "2.3", "0", "0", "1.6", "2.6", "0", "0"};
    TrendRun run(y);
    run.start(TrendMethod::Asymmetric, "4");
    // The constant shows which phase was taken: 1 is the first value of phase 1, while phase 2
    // would have reported 2.
    EXPECT_EQ(run.bench.lines[2], "maxslope\t0.3000000\tconst of max\t1");
    EXPECT_EQ(run.bench.lines[3], "minslope\t0.0000000\tconst of min\t0");
}

TEST(TrendInAmplitude, FieldMessagesInTheirOrder)
{
    // With both fields zero only dt is reported, so dt is tested first and ends the checks. The
    // pair 0.1 and 1.3 must count as a multiple although neither has an exact binary form.
    struct Case {
        std::string dt, period;
        Lines messages;
    } cases[] = {
        {"2", "5", {"Period Should Be A Multiple Of dt"}},
        {"1", "0", {"Period Is Not A Valid Real Value"}},
        {"0", "0", {"dt Is Not A Valid Real Value"}},
        {"0.1", "1.3", {}},
        {"1", "1", {}},  // no test that the Period exceeds dt; too few points per period then
    };
    for (const Case& c : cases) {
        TrendRun run(texts(40, [](std::size_t k) { return static_cast<long double>(k % 13); }));
        run.start(TrendMethod::Asymmetric, c.period, c.dt);
        EXPECT_EQ(run.messages(), c.messages) << c.dt << " " << c.period;
        EXPECT_EQ(run.closed, c.messages.empty()) << c.dt << " " << c.period;
    }
}

// Unlike the estimation, the trend tests its fields' plain values: a dt and
// Period too small for a 6-byte real pass, and the run then fails on the
// zero they are held as.
TEST(TrendInAmplitude, FieldsTestTheirPlainValues)
{
    TrendRun run(texts(40, [](std::size_t k) { return static_cast<long double>(k % 13); }));
    // The Period is ten times dt, so the test for a multiple raises no message either. The
    // exception leaves the run before the dialog closes.
    EXPECT_THROW(run.start(TrendMethod::Asymmetric, "1e-39", "1e-40"), ArithmeticError);
    EXPECT_TRUE(run.messages().empty());
    EXPECT_FALSE(run.closed);
}

TEST(TrendInAmplitude, TooFewDataSkipsOnlyThatVariable)
{
    struct Case {
        TrendMethod method;
        Lines shortOne;
        std::string period;
        std::size_t messages;
    } cases[] = {
        {TrendMethod::Asymmetric, {"1", "2"}, "1", 1},
        {TrendMethod::Asymmetric, {"1", "2", "3", "4", "5"}, "4", 1},
        {TrendMethod::Regression, {"1", "2", "3", "4", "5", "6", "7"}, "4", 1},
        {TrendMethod::Symmetric, {"1", "2", "3", "4", "5", "6", "7", "8"}, "2", 2},  // m < 3 for both
    };
    for (const Case& c : cases) {
        // The short variable stands ahead of the good one, so a run that stopped at the first
        // shortage would lose the chart of y.
        TrendRun run(Columns{{"s", c.shortOne}, {"y", kWidening}});
        run.start(c.method, c.period, "1", {"s.W1.B", "y.W1.C"});
        EXPECT_EQ(run.messages(), Lines(c.messages, "Insufficient Number Of Data Points")) << c.period;
        // Each variable yields either a message or a chart. In the last case both fall short,
        // leaving no chart, and the dialog still closes.
        EXPECT_EQ(run.bench.charts.size(), 2 - c.messages);
        EXPECT_TRUE(run.closed);
    }
}

TEST(TrendInAmplitude, BlocksOfSeveralVariablesFollowOneAnother)
{
    TrendRun run(Columns{{"y", kWidening}, {"z", kWidening}});
    // The selection names z first, yet the block and chart of y, from the column further left,
    // come first. An asymmetric block takes four lines, so that of z starts at index 4.
    run.start(TrendMethod::Asymmetric, "4", "1", {"z.W1.C", "y.W1.B"});
    ASSERT_EQ(run.bench.lines.size(), 8u);
    EXPECT_EQ(run.bench.lines[0], "Data Label\ty");
    EXPECT_EQ(run.bench.lines[4], "Data Label\tz");
    ASSERT_EQ(run.bench.charts.size(), 2u);
    EXPECT_EQ(run.chart(1).titleText(0), "z");
}

// Every variable works on its own periods and phases: a longer variable
// before leaves nothing behind.
TEST(TrendInAmplitude, VariablesDoNotShareTheirPeriods)
{
    // Four periods against the three of kWidening, with a much larger last swing, so that
    // leftovers would alter the second variable's results.
    const Lines longer = {"11", "11", "9", "9", "12", "12", "8", "8", "13", "13", "7", "7", "20", "20", "0", "0"};
    for (TrendMethod method : {TrendMethod::Asymmetric, TrendMethod::Symmetric, TrendMethod::Regression}) {
        TrendRun both(Columns{{"y", longer}, {"z", kWidening}});
        both.start(method, "4", "1", {"y.W1.B", "z.W1.C"});
        // The same two columns are opened here although only z is selected, so that z keeps its
        // place in column C and its "Location:" line matches.
        TrendRun alone(Columns{{"y", longer}, {"z", kWidening}});
        alone.start(method, "4", "1", {"z.W1.C"});
        ASSERT_EQ(both.bench.charts.size(), 2u);
        const Lines& all = both.bench.lines;
        const Lines& own = alone.bench.lines;
        ASSERT_GT(all.size(), own.size());
        // Compares the tail of the joint report, as long as the report of z alone, with that
        // report.
        EXPECT_EQ(Lines(all.end() - static_cast<long>(own.size()), all.end()), own) << static_cast<int>(method);
        for (int s = 0; s < alone.chart().seriesCount(); ++s)
            EXPECT_EQ(both.chart(1).seriesValues(s), alone.chart().seriesValues(s));
    }
}

TEST(TrendInAmplitude, DtSpinStaysAbovezero)
{
    ScopedRecordingBoxes boxes;
    // A step of 1 down would reach 0, so the field keeps its text without a message. A field
    // already at 0 is invalid even when stepping up, and that accounts for the single box.
    EXPECT_EQ(stepField("1", trendDtSpin(), false), "1");
    EXPECT_EQ(stepField("1.5", trendDtSpin(), false), "0.5");
    EXPECT_EQ(stepField("0.5", trendDtSpin(), true), "1.5");
    EXPECT_EQ(stepField("0", trendDtSpin(), true), "0");
    EXPECT_EQ(boxes.shown.size(), 1u);
}

}  // namespace
