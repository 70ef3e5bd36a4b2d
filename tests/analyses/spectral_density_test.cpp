#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "analyses/spectral_density.h"
#include "correlation_test_data.h"

namespace {

bool run(StepBench& wb, const std::vector<std::string>& values, const char* key = "y.W1.A")
{
    addColumns(wb, {{"y", values}});
    return runSpectralDensity(wb.run(), {{key}});
}

// The f(w) text of density line i (from 1).
std::string density(const StepBench& wb, int i)
{
    const std::string& line = wb.lines.at(7 + i);
    return line.substr(line.rfind('\t') + 1);
}

using Kind = DensitySlot::Kind;

// Whole numbers: a triangle wave of the period, amplitude 1000 a step, with
// noise from -1000 to 1000 out of a linear congruential generator.
std::vector<std::string> noisyTriangle(int n, int period, std::uint64_t seed)
{
    std::vector<std::string> values;
    for (int i = 1; i <= n; ++i) {
        seed = (seed * 1103515245 + 12345) % 2147483648;
        const long step = std::labs(i % period - period / 2) * 1000;
        values.push_back(std::to_string(step + static_cast<long>((seed >> 16) % 2001) - 1000));
    }
    return values;
}

}  // namespace

// The density rises to the last period: one slot, and the unfilled second
// place reads 0 and 0.
TEST(SpectralDensity, ReportsThePeriodsFromMDownToTwoAndTheirDominantOnes)
{
    StepBench wb;
    ASSERT_TRUE(run(wb, texts({"1", "3", "2", "4", "1", "3", "2", "4"})));
    const std::vector<std::string> expected = {" ",
                                               "Spectral Density Function Calculations",
                                               " ",
                                               "Data Label:\ty",
                                               "Location:\t\tWorkSheet 1 Column:A",
                                               " ",
                                               "# Of Data Points\t8",
                                               " ",
                                               "w(1):\t1.5707963\tT:\t4\tf(w1):\t0.1591549",
                                               "w(2):\t2.0943951\tT:\t3\tf(w2):\t0.3851603",
                                               "w(3):\t3.1415927\tT:\t2\tf(w3):\t1.1995135",
                                               "",
                                               "dominant period1:\t2\tvalue\t1.19951350273146",
                                               "",
                                               "dominant period2:\t0\tvalue\t0",
                                               ""};
    EXPECT_EQ(wb.lines, expected);
    EXPECT_TRUE(wb.boxes.shown.empty());
    EXPECT_EQ(wb.steps, texts({"chart opened", "dialog closed", "results to front", "chart to front"}));

    ASSERT_EQ(wb.charts.size(), 1u);
    EXPECT_EQ(wb.charts[0].kind, GraphKind::SpectralDensity);
    const ChartModel& chart = wb.charts[0].model;
    EXPECT_EQ(chart.titleText(2), "Spectral Density Function Graph ");
    ASSERT_EQ(chart.seriesCount(), 1);
    ASSERT_EQ(chart.pointCount(), 4);
    // Point p holds the density at the period p + 1; point 0 keeps its 0.
    EXPECT_EQ(chart.value(0, 0), 0.0f);
    EXPECT_EQ(chart.value(0, 1), static_cast<float>(1.19951350273146));
    EXPECT_NEAR(chart.value(0, 3), 0.1591549f, 1e-7f);
    EXPECT_EQ(chart.pointLabel(1), "");
    EXPECT_EQ(chart.axisBound(1), chart.value(0, 1));
    EXPECT_EQ(chart.axisBound(0), chart.value(0, 3));
}

TEST(SpectralDensity, FewerThanFourPointsDrawNoDensityAndKeepTheOpenersAxis)
{
    StepBench wb;
    ASSERT_TRUE(run(wb, texts({"1", "3", "2"})));
    ASSERT_EQ(wb.lines.size(), 8u + 5u);
    EXPECT_EQ(wb.lines[9], "dominant period1:\t0\tvalue\t0");
    EXPECT_EQ(wb.lines[11], "dominant period2:\t0\tvalue\t0");
    const ChartModel& chart = wb.charts[0].model;
    EXPECT_EQ(chart.pointCount(), 1);
    EXPECT_TRUE(chart.hasData());
    EXPECT_EQ(chart.axisBound(0), -1.0f);
    EXPECT_EQ(chart.axisBound(1), 1.0f);
}

TEST(SpectralDensity, StopsWithOneMessageAndNothingShown)
{
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {texts({"4", "4", "4", "4"}), "y.W1.A Has No Variance"},
        {texts({"5"}), "y.W1.A Has No Variance"},
        {texts({"1", "z", "3"}), "z in WorkSheet 1 Column A is not a valid float value"},
    };
    for (const auto& [values, message] : cases) {
        StepBench wb;
        EXPECT_FALSE(run(wb, values));
        expectStoppedWith(wb, message);
    }
}

TEST(SpectralDensity, AnEntryOfAClosedWorksheetAppendsNothing)
{
    StepBench wb;
    ASSERT_TRUE(run(wb, texts({"1", "3", "2", "4"}), "gone.W7.A"));
    EXPECT_TRUE(wb.lines.empty());
    ASSERT_EQ(wb.charts.size(), 1u);
    EXPECT_EQ(wb.charts[0].model.pointCount(), 0);
    EXPECT_TRUE(wb.boxes.shown.empty());
}

TEST(SpectralDensity, PeakSlotsAndTheirRanking)
{
    struct Case {
        std::vector<std::string> f;
        std::vector<Kind> slots;
        const char* first[2];  // period, value
        const char* second[2];
    };
    const Case cases[] = {
        // One interior peak, then a fall: its slot and the "0" slot the fall opens.
        {texts({"1", "3", "2", "1"}), {Kind::Peak, Kind::Zero}, {"4", "3"}, {"0", "0"}},
        // Never rising: no place is filled.
        {texts({"3", "2", "1"}), {Kind::Unfilled}, {"0", "0"}, {"0", "0"}},
        // A peak below 0 still ranks above the "0" slot.
        {texts({"-5", "-3", "-4"}), {Kind::Peak, Kind::Zero}, {"3", "-3"}, {"0", "0"}},
        // Equal peaks: the earlier one, of the longer period, first.
        {texts({"1", "2", "1", "2"}), {Kind::Peak, Kind::Peak}, {"4", "2"}, {"2", "2"}},
        // The higher peak first, whatever its place.
        {texts({"1", "2", "1", "5", "0"}), {Kind::Peak, Kind::Peak, Kind::Zero}, {"3", "5"}, {"5", "2"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> periods;
        for (std::size_t i = 0; i < c.f.size(); ++i)
            periods.push_back(std::to_string(c.f.size() + 1 - i));
        const std::vector<DensitySlot> slots = peakSlots(periods, c.f);
        ASSERT_EQ(slots.size(), c.slots.size()) << c.f[0] << c.f[1];
        for (std::size_t j = 0; j < slots.size(); ++j)
            EXPECT_EQ(slots[j].kind, c.slots[j]);
        const auto [first, second] = dominantPeriods(slots);
        EXPECT_EQ(first.period, c.first[0]);
        EXPECT_EQ(first.value, c.first[1]);
        EXPECT_EQ(second.period, c.second[0]);
        EXPECT_EQ(second.value, c.second[1]);
    }
}

// R: (c(0) + sum of c(k) (1 + cos(pi k / M)) cos(w k)) / pi with
// c(k) = acf(x, type = "covariance") * n / (n - k).
TEST(SpectralDensity, LynxTrappingsPeakAtTheirTenYearCycle)
{
    StepBench wb;
    addFileWorksheet(wb, "real_lynx_trappings_1821_1934.txt");
    ASSERT_TRUE(runSpectralDensity(wb.run(), {{"Lynx trapped.W1.B"}}));
    EXPECT_EQ(wb.lines[6], "# Of Data Points\t114");
    EXPECT_EQ(density(wb, 1), "1062831.8090000");
    EXPECT_EQ(density(wb, 2), "1097076.9490000");
    EXPECT_EQ(density(wb, 56), "37097.4912700");
    EXPECT_EQ(density(wb, 48), "11989799.2700000");
    EXPECT_EQ(wb.lines[8 + 56 + 1].substr(0, 21), "dominant period1:\t10\t");
    EXPECT_EQ(wb.charts[0].model.pointCount(), 57);
}

// 501 points: lags beyond the cosine block take the angle sum. The density
// falls from the longest period on, so the dominant ones are the two highest
// local peaks.
TEST(SpectralDensity, TheOscillatorRunOverTwoHundredFiftyLags)
{
    StepBench wb;
    addFileWorksheet(wb, "sd_vensim_harmonic_oscillator.txt");
    ASSERT_TRUE(runSpectralDensity(wb.run(), {{"position.W1.B"}}));
    EXPECT_EQ(density(wb, 1), "47386.4787800");
    EXPECT_EQ(density(wb, 100), "8231.0643010");
    EXPECT_EQ(density(wb, 150), "358.7732914");
    EXPECT_EQ(density(wb, 249), "0.1125578");
    EXPECT_EQ(wb.lines.at(8 + 249 + 1).substr(0, 37), "dominant period1:\t96\tvalue\t527.089196");
    EXPECT_EQ(wb.lines.at(8 + 249 + 3).substr(0, 37), "dominant period2:\t69\tvalue\t156.732057");
}

// Thousands of lags, the expected texts computed term by term with the
// direct extended cosine of w k and each sum added in extended precision
// before its store (a double addition rounds once, not twice, and ends the
// second series' sum a few units off).
TEST(SpectralDensity, LongSeriesTakeEveryCosineAsTheDirectOneGivesIt)
{
    StepBench first;
    ASSERT_TRUE(run(first, noisyTriangle(4555, 35, 16)));
    EXPECT_EQ(first.lines.at(8 + 4), "w(5):\t0.0027643\tT:\t2273\tf(w5):\t-7972.6152950");
    StepBench second;
    ASSERT_TRUE(run(second, noisyTriangle(4333, 29, 10)));
    EXPECT_EQ(second.lines.at(8 + 2165 + 3), "dominant period2:\t25\tvalue\t631918.315339625");
}
