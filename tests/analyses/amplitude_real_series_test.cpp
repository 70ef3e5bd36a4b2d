// The amplitude analyses on real oscillating series, end to end from the
// worksheet texts, against independent least-squares fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis_fixture.h"
#include "analyses/amplitude_estimation.h"
#include "analyses/trend_in_amplitude.h"
#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "worksheet/grid_store.h"

namespace {

using Lines = std::vector<std::string>;

// Row 1 holds the name. Reading stops at the first empty cell, so a gap inside the column would
// cut the series short.
std::vector<double> dataOf(const GridStore& grid, std::size_t column)
{
    std::vector<double> y;
    for (std::size_t row = 2; !grid.cell(column, row).empty(); ++row)
        y.push_back(static_cast<double>(toReal(grid.cell(column, row))));
    return y;
}

// a + b1 sin(2 pi t / P) + b2 cos(2 pi t / P) by Cramer's rule; the amplitude sqrt(b1^2 + b2^2).
std::array<double, 3> leastSquaresSinusoid(const std::vector<double>& y, double dt, double period)
{
    // The normal equations of the three unknowns: columns 0 to 2 hold the sums of products of the
    // basis functions, column 3 the right-hand side.
    double m[3][4] = {};
    for (std::size_t k = 0; k < y.size(); ++k) {
        const double x = 2 * M_PI * dt * static_cast<double>(k) / period;
        const double f[3] = {1, std::sin(x), std::cos(x)};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                m[r][c] += f[r] * f[c];
            m[r][3] += f[r] * y[k];
        }
    }
    // The determinant with column `replaced` exchanged for the right-hand side; -1 matches no
    // column and gives the plain one.
    auto det = [&](int replaced) {
        auto e = [&](int r, int c) { return m[r][c == replaced ? 3 : c]; };
        return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) - e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
               e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
    };
    // The determinant is zero when the points cannot tell the three terms apart, as with two
    // points a period, so callers need a longer period.
    const double d = det(-1);
    return {det(0) / d, det(1) / d, det(2) / d};
}

double slope(const std::vector<double>& y)
{
    // Least-squares slope per index step. It needs at least two values, since one makes the
    // divisor zero.
    const double n = static_cast<double>(y.size());
    double st = 0, stt = 0, sy = 0, sty = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        st += i;
        stt += double(i) * i;
        sy += y[i];
        sty += i * y[i];
    }
    return (n * sty - st * sy) / (n * stt - st * st);
}

// Opens the data file as worksheet 1 and keeps its grid, so the expected values are computed from
// the same cells the analysis reads.
struct RealRun : AnalysisFixture {
    GridStore* grid = nullptr;
    explicit RealRun(const std::string& file) { grid = &open(file); }

    // The first number after the name on its line.
    double valueOf(const std::string& name) const
    {
        for (const std::string& line : bench.lines)
            if (line.rfind(name + "\t", 0) == 0) {
                // Skips one or more TABs after the name. Where no TAB follows the number, find
                // gives npos and substr takes the rest of the line.
                const std::size_t from = line.find_first_not_of('\t', name.size());
                return static_cast<double>(toReal(line.substr(from, line.find('\t', from) - from)));
            }
        // Records the failure without ending the test, so the caller goes on with 0.
        ADD_FAILURE() << "no line " << name;
        return 0;
    }
    const ChartModel& chart() const { return bench.charts.back().model; }
};

TEST(AmplitudeRealSeries, TrigonometricFitOfTheLynxCycle)
{
    RealRun run("real_lynx_trappings_1821_1934.txt");
    runAmplitudeEstimation(run.run(), {"1", "10", AmplitudeModel::Trigonometric, true, {"Lynx trapped.W1.B"}});
    ASSERT_TRUE(run.closed);
    const std::array<double, 3> fit = leastSquaresSinusoid(dataOf(*run.grid, 2), 1, 10);
    // b1 sin x + b2 cos x equals b sin(x + c) with b = sqrt(b1^2 + b2^2) and sin c = b2 / b, which
    // links the independent fit to the reported b and c.
    const double b = std::hypot(fit[1], fit[2]);
    EXPECT_NEAR(run.valueOf("a"), fit[0], 1e-6);
    EXPECT_NEAR(run.valueOf("b"), b, 1e-6);
    EXPECT_NEAR(run.valueOf("Amplitude Estimate"), 2 * b, 1e-6);
    // Comparing sines avoids a false difference of 2 pi between two forms of the same phase.
    EXPECT_NEAR(std::sin(run.valueOf("c")), fit[2] / b, 1e-6);
    EXPECT_EQ(run.chart().pointCount(), 114);
    // The bound is the peak of the data, which rises above the fitted curve.
    EXPECT_EQ(run.chart().axisBound(1), 6991.0f);
    // The remainder: data less the fit, row by row.
    const GridStore& rest = run.output();
    EXPECT_EQ(rest.cell(1, 1), "Lynx trapped.subtract");
    // The first row is time 0, where the sine is 0 and the cosine 1, so the fit there is fit[0] +
    // fit[2]; 269 is the first lynx value.
    EXPECT_NEAR(static_cast<double>(toReal(rest.cell(1, 2))),
                269 - (fit[0] + fit[2]), 1e-6);
}

TEST(AmplitudeRealSeries, TrigonometricFitOfTheOscillator)
{
    RealRun run("sd_vensim_harmonic_oscillator.txt");
    // The period is 28.1 / 0.1 = 281 steps, a multiple of dt that depends on rounding.
    runAmplitudeEstimation(run.run(), {"0.1", "28.1", AmplitudeModel::Trigonometric, false, {"position.W1.B"}});
    ASSERT_TRUE(run.closed);
    const std::array<double, 3> fit = leastSquaresSinusoid(dataOf(*run.grid, 2), 0.1, 28.1);
    EXPECT_NEAR(run.valueOf("b"), std::hypot(fit[1], fit[2]), 1e-6);
    // A cosine of amplitude about 50: the phase is about pi / 2.
    EXPECT_NEAR(run.valueOf("b"), 50, 0.6);
    EXPECT_NEAR(run.valueOf("c"), M_PI / 2, 0.05);
    // Point 500 lies at 500 x 0.1 = 50.
    EXPECT_EQ(run.chart().pointLabel(500), "50.00");
}

// Every model and method runs through the real series and reports plausible numbers.
TEST(AmplitudeRealSeries, EveryModelAndMethodOnLynxAndHare)
{
    // The column number has to agree with the letter that ends the key: B is 2 and C is 3.
    struct Series {
        const char* file;
        const char* key;
        std::size_t column;
    } series[] = {{"real_lynx_trappings_1821_1934.txt", "Lynx trapped.W1.B", 2},
                  {"real_hudson_bay_lynx_hare_1900_1920.txt", "Hare pelts (thousands).W1.C", 3}};
    for (const Series& s : series) {
        for (AmplitudeModel model : {AmplitudeModel::Winters, AmplitudeModel::ConstantMethod}) {
            RealRun run(s.file);
            runAmplitudeEstimation(run.run(), {"1", "10", model, false, {s.key}});
            ASSERT_TRUE(run.closed) << s.file;
            const std::vector<double> y = dataOf(*run.grid, s.column);
            const double range = *std::max_element(y.begin(), y.end()) - *std::min_element(y.begin(), y.end());
            // The two models write their estimate under different names.
            const double amplitude = run.valueOf(model == AmplitudeModel::Winters ? "Amplitude Estimate" : "amplitude");
            // No exact value is expected here, just one between a twentieth of the data's range
            // and the whole of it.
            EXPECT_GT(amplitude, 0.05 * range) << s.file;
            EXPECT_LT(amplitude, range) << s.file;
            EXPECT_EQ(run.chart().pointCount(), static_cast<int>(y.size()));
            EXPECT_EQ(run.chart().seriesValues(0).front(), static_cast<float>(y.front()));
        }
        RealRun asymmetric(s.file);
        runTrendInAmplitude(asymmetric.run(), {"1", "10", TrendMethod::Asymmetric, {s.key}});
        ASSERT_TRUE(asymmetric.closed);
        const std::vector<double> y = dataOf(*asymmetric.grid, s.column);
        // Starts below any slope the data can give, so a set of falling phases still yields its
        // largest.
        double largest = -1e300;
        for (std::size_t j = 0; j < 10; ++j) {
            std::vector<double> phase;
            // Phase j takes the points j, j + 10, j + 20 and so on, one from each period, so its
            // slope is the change per period at that place in the cycle.
            for (std::size_t k = j; k < y.size(); k += 10)
                phase.push_back(y[k]);
            largest = std::max(largest, slope(phase));
        }
        // The tolerance grows with the slope but does not fall below 1e-6, which suits both lynx
        // counts and pelts in thousands.
        EXPECT_NEAR(asymmetric.valueOf("maxslope"), largest, 1e-6 * std::max(1.0, std::fabs(largest)));
        for (TrendMethod method : {TrendMethod::Symmetric, TrendMethod::Regression}) {
            RealRun run(s.file);
            runTrendInAmplitude(run.run(), {"1", "10", method, {s.key}});
            ASSERT_TRUE(run.closed);
            EXPECT_EQ(run.chart().seriesCount(), 4);
            EXPECT_EQ(run.chart().pointCount(), static_cast<int>(y.size()));
        }
    }
}

}  // namespace
