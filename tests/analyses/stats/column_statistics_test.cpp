/*
 * Checks the column statistics with inputs small enough to work by hand: means and moments,
 * autocovariance, matrix inversion, line and sinusoid fits, and the Durbin-Levinson recursion. Two
 * helpers build the input, one as worksheet cells of text below a name row, the other as a scratch
 * grid of numbers. Many comparisons are exact, because a result depends on where a value is
 * narrowed to a double, to a six-byte real or to its decimal text; the expected values are
 * narrowed at the same places. Arithmetic failures are told apart by their message.
 */
#include "analyses/stats/column_statistics.h"

#include "common/numbers.h"
#include "common/scratch_grid.h"
#include "results/report_sink.h"
#include "worksheet/grid_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kColumn = 2;

// Row 1 holds the variable name "x", so value i lands in row i + 2. An empty string in the list
// makes a gap in the column.
GridStore worksheetColumn(const std::vector<std::string>& cells)
{
    GridStore grid(5, 10);
    grid.setCell(kColumn, 1, "x");
    for (std::size_t i = 0; i < cells.size(); ++i)
        grid.setCell(kColumn, i + 2, cells[i]);
    return grid;
}

// Unlike the worksheet helper this has no name row: the values fill column 0 from row 1 on.
ScratchGrid scratchColumn(const std::vector<long double>& values)
{
    ScratchGrid grid;
    for (std::size_t i = 0; i < values.size(); ++i)
        grid.setValue(0, i + 1, values[i]);
    return grid;
}

// Returns the message so that a test can tell zero over zero from an overflow, which share one
// exception type. Exceptions of other types pass through and fail the calling test.
template <typename Operation>
std::string arithmeticErrorOf(Operation operation)
{
    try {
        operation();
    } catch (const ArithmeticError& error) {
        return error.what();
    }
    return "no error";
}

struct RecordingSink : ReportSink {
    std::vector<std::string> lines;
    void appendLine(const std::string& line) override { lines.push_back(line); }
};

TEST(ColumnStatistics, MeanAndCentralMomentsOfOneToFour)
{
    const GridStore grid = worksheetColumn({"1", "2", "3", "4"});
    const ColumnMean mean = columnMean(grid, kColumn);
    EXPECT_EQ(mean.mean, 2.5);
    EXPECT_EQ(mean.count, 4);
    struct Case {
        int order;
        double moment;
    };
    // The moments divide by the count 4, not by 3: the squared deviations 2.25, 0.25, 0.25 and
    // 2.25 sum to 5 and give 1.25. The fourth powers sum to 10.25 and give 2.5625, while the cubes
    // cancel.
    for (const Case c : {Case{2, 1.25}, Case{3, 0.0}, Case{4, 2.5625}})
        EXPECT_EQ(centralMoment(grid, kColumn, c.order, mean.count, mean.mean), c.moment) << c.order;
}

TEST(ColumnStatistics, ColumnsEndAtTheirFirstEmptyCellNotAtTheRowCount)
{
    // The empty third value ends the column, so 7 and 9 are left out and the mean is (1 + 2) / 2.
    GridStore gap = worksheetColumn({"1", "2", "", "7", "9"});
    EXPECT_EQ(countDataPoints(gap, kColumn), 2);
    EXPECT_EQ(columnMean(gap, kColumn).count, 2);
    EXPECT_EQ(columnMean(gap, kColumn).mean, 1.5);

    GridStore beyond = worksheetColumn({"1", "2", "3"});
    // The values occupy rows 2 to 4, so the last lies past a row count of 3 and must still be
    // counted. A column outside the grid, such as 1000, counts as empty instead of failing.
    beyond.setRowCount(3);
    EXPECT_EQ(countDataPoints(beyond, kColumn), 3);
    EXPECT_EQ(countDataPoints(beyond, 4), 0);
    EXPECT_EQ(countDataPoints(beyond, 1000), 0);
}

TEST(ColumnStatistics, EmptyColumnsAndBadCellsAbandon)
{
    const GridStore empty = worksheetColumn({});
    // Without values the mean is zero over zero, which must surface as an error and not as a NaN.
    EXPECT_EQ(arithmeticErrorOf([&] { columnMean(empty, kColumn); }), "Invalid floating point operation");
    EXPECT_EQ(arithmeticErrorOf([&] { centralMoment(empty, kColumn, 2, 0, 0.0); }),
              "Invalid floating point operation");
    EXPECT_THROW(columnMean(worksheetColumn({"1", "x"}), kColumn), ConversionError);
    // The moment reads as many rows as it is told, an empty one fails to convert.
    EXPECT_THROW(centralMoment(worksheetColumn({"1"}), kColumn, 2, 2, 1.0), ConversionError);
    // The mean 1e308 would fit a double, but the sum 2e308 exceeds its limit of about 1.8e308.
    EXPECT_EQ(arithmeticErrorOf([&] { columnMean(worksheetColumn({"1e308", "1e308"}), kColumn); }),
              "Floating point overflow");
}

TEST(ColumnStatistics, AutoCovarianceIsEvenAndDividesByTheOverlap)
{
    const GridStore grid = worksheetColumn({"1", "2", "3", "4"});
    struct Case {
        int lag;
        double covariance;
    };
    // The deviations are -1.5, -0.5, 0.5 and 1.5. Lag 1 has three pairs, 0.75 - 0.25 + 0.75 = 1.25
    // over 3; lag 3 has one pair, -2.25. From lag 4 on no pair is left, and the result is 0
    // instead of a division by zero.
    const Case cases[] = {
        {1, storeDouble(1.25L / 3)}, {-1, storeDouble(1.25L / 3)}, {0, 1.25},
        {3, storeDouble(-2.25L / 1)}, {-3, -2.25}, {4, 0.0}, {-4, 0.0}, {40, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(autoCovariance(grid, kColumn, c.lag), c.covariance) << c.lag;
    // At lag 0 the overlap is the whole column, so the covariance must equal the second central
    // moment to the last bit.
    const ColumnMean mean = columnMean(grid, kColumn);
    EXPECT_EQ(autoCovariance(grid, kColumn, 0), centralMoment(grid, kColumn, 2, mean.count, mean.mean));
}

TEST(ColumnStatistics, InvertMatrixLeadingBlock)
{
    struct Case {
        std::vector<std::vector<double>> matrix;
        std::vector<std::vector<double>> inverse;
    };
    // The first and third matrices have a zero in the first pivot position and can be inverted
    // only after a row exchange.
    const Case cases[] = {
        {{{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}},
        {{{2, 0}, {0, 4}}, {{0.5, 0}, {0, 0.25}}},
        {{{0, 0, 2}, {0, 4, 0}, {8, 0, 0}}, {{0, 0, 0.125}, {0, 0.25, 0}, {0.5, 0, 0}}},
        {{{4}}, {{0.25}}},
    };
    for (const auto& c : cases) {
        Matrix5 m;
        // The 7.0 marks cells outside the leading block; the check below reads all 25 cells to
        // prove that those beyond the order stay untouched.
        for (auto& row : m)
            row.fill(7.0);
        const int order = static_cast<int>(c.matrix.size());
        for (int r = 0; r < order; ++r)
            for (int k = 0; k < order; ++k)
                m[r][k] = c.matrix[r][k];
        invertMatrix(m, order);
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(m[r][k], r < order && k < order ? c.inverse[r][k] : 7.0) << order << " " << r << k;
    }
}

TEST(ColumnStatistics, InvertMatrixRowsMovedUpPassThroughASixByteReal)
{
    // The zero pivot forces the row holding 0.1 to move up. On the way it is rounded to a six-byte
    // real, so its reciprocal differs slightly from 10, and the expected value has to take the
    // same detour.
    Matrix5 m{{{0, 1}, {0.1, 0}}};
    invertMatrix(m, 2);
    EXPECT_EQ(m[0][1], storeDouble(1.0L / storeReal48(0.1L)));
    EXPECT_NE(m[0][1], 10.0);
    EXPECT_EQ(m[1][0], 1.0);
}

TEST(ColumnStatistics, InvertMatrixGeneralCaseMultipliesBackToIdentity)
{
    const Matrix5 original{{{4, 2, 1}, {2, 5, 3}, {1, 3, 6}}};
    Matrix5 inverse = original;
    invertMatrix(inverse, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            long double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += static_cast<long double>(original[r][k]) * inverse[k][c];
            // The six-byte factors carry about 40 bits, so the product misses the identity by far
            // more than double rounding would; 1e-11 leaves room for that.
            EXPECT_NEAR(static_cast<double>(sum), r == c ? 1.0 : 0.0, 1e-11);
        }
}

TEST(ColumnStatistics, InvertMatrixRefusesZeroPivotColumnsAndBadOrders)
{
    // The second row is twice the first, so elimination leaves 4 - 2 * 2 = 0 as the second pivot.
    // In the next matrix the first column already offers no nonzero pivot.
    Matrix5 singular{{{1, 2}, {2, 4}}};
    EXPECT_EQ(arithmeticErrorOf([&] { invertMatrix(singular, 2); }), "Invalid floating point operation");
    Matrix5 zeroColumn{{{0, 1}, {0, 1}}};
    EXPECT_EQ(arithmeticErrorOf([&] { invertMatrix(zeroColumn, 2); }), "Invalid floating point operation");
    Matrix5 any{};
    // Matrix5 has five rows and columns, so an order of 6 is refused by its own error type, as is
    // a negative one.
    EXPECT_THROW(invertMatrix(any, 6), CommandError);
    EXPECT_THROW(invertMatrix(any, -1), CommandError);
}

TEST(ColumnStatistics, FitLine)
{
    struct Case {
        long double dt;
        long double intercept;
        long double slope;
    };
    const ScratchGrid grid = scratchColumn({1, 3, 5});
    // The first value sits at time 0, so the intercept stays 1 for either dt. Halving dt doubles
    // the slope, since the rise of 2 then takes half a time unit.
    for (const Case c : {Case{1.0L, 1.0L, 2.0L}, Case{0.5L, 1.0L, 4.0L}}) {
        const LineFit fit = fitLine(grid, 0, c.dt);
        EXPECT_EQ(fit.intercept, c.intercept);
        EXPECT_EQ(fit.slope, c.slope);
    }
    // One point, or a dt of 0, leaves the times without spread, and the slope has no defined
    // value.
    EXPECT_EQ(arithmeticErrorOf([&] { fitLine(scratchColumn({1}), 0, 1.0L); }), "Invalid floating point operation");
    EXPECT_EQ(arithmeticErrorOf([&] { fitLine(grid, 0, 0.0L); }), "Invalid floating point operation");
}

std::vector<long double> sampledSinusoid(long double constant, long double amplitude, long double phase)
{
    std::vector<long double> values;
    // Eight samples at t = 0 to 7 cover exactly one cycle, matching the dt of 1 and period of 8
    // that the fits are given.
    for (int t = 0; t < 8; ++t)
        values.push_back(constant + amplitude * std::sin(kTwoPi * t / 8 + phase));
    return values;
}

TEST(ColumnStatistics, FitSinusoidRecoversConstantAmplitudeAndPhase)
{
    struct Case {
        long double amplitude;
        long double phase;
        double fittedPhase;
    };
    // Amplitudes come back positive: -3 sin(x) equals 3 sin(x + pi), so the second case expects
    // amplitude 3 and phase pi.
    const Case cases[] = {{3, 0.5L, 0.5}, {-3, 0, static_cast<double>(kPi)}, {3, 2.0L, 2.0}, {3, -1.0L, -1.0}};
    for (const auto& c : cases) {
        const ScratchGrid grid = scratchColumn(sampledSinusoid(2, c.amplitude, c.phase));
        for (long double tolerance : {kAmplitudeEstimationTolerance, kAmplitudeTrendTolerance}) {
            const SinusoidFit fit = fitSinusoid(grid, 0, 1.0L, 8.0L, tolerance);
            EXPECT_NEAR(fit.constant, 2.0, 1e-10);
            EXPECT_NEAR(fit.amplitude, 3.0, 1e-10);
            EXPECT_NEAR(fit.phase, c.fittedPhase, 1e-10);
        }
    }
}

TEST(ColumnStatistics, FitSinusoidTrendCopyReportsThePhase)
{
    RecordingSink sink;
    fitSinusoid(scratchColumn(sampledSinusoid(2, 3, 0.5L)), 0, 1.0L, 8.0L, kAmplitudeTrendTolerance, &sink);
    EXPECT_EQ(sink.lines, std::vector<std::string>{"c\t\t0.5000000"});
}

TEST(ColumnStatistics, SinusoidPhaseSearch)
{
    struct Case {
        long double sine;
        long double cosine;
        double phase;
    };
    // The fitted form is sine * sin(x) + cosine * cos(x) = amplitude * sin(x + phase). Both parts
    // negative give 5 pi / 4, not the equivalent -3 pi / 4, so the results do not follow the range
    // of atan2.
    const Case cases[] = {
        {0, 3, static_cast<double>(kPi / 2)},  {0, -3, static_cast<double>(-kPi / 2)},
        {3, 0, 0.0},                           {-3, 0, static_cast<double>(kPi)},
        {1, 1, static_cast<double>(kPi / 4)},  {-1, -1, static_cast<double>(kPi * 5 / 4)},
        {1, -1, static_cast<double>(-kPi / 4)},
    };
    for (const auto& c : cases) {
        const double amplitude = storeDouble(std::sqrt(c.sine * c.sine + c.cosine * c.cosine));
        EXPECT_NEAR(sinusoidPhase(c.sine, c.cosine, amplitude, kAmplitudeEstimationTolerance), c.phase, 1e-15)
            << static_cast<double>(c.sine) << " " << static_cast<double>(c.cosine);
    }
    // A zero amplitude has the phase 0; so does the fit of a column of zeros.
    EXPECT_EQ(sinusoidPhase(0, 0, 0.0, kAmplitudeEstimationTolerance), 0.0);
    const SinusoidFit flat = fitSinusoid(std::vector<long double>{0, 0, 0, 0}, 1.0L, 4.0L, kAmplitudeTrendTolerance);
    EXPECT_EQ(flat.constant, 0.0);
    EXPECT_EQ(flat.amplitude, 0.0);
    EXPECT_EQ(flat.phase, 0.0);
}

TEST(ColumnStatistics, DurbinLevinsonOfAnAutoregressiveProcess)
{
    // The correlations are 0.5 and 0.25, as in a first-order process: the second order gives (0.25
    // - 0.5 * 0.5) / (1 - 0.25) = 0. Three covariances allow two orders, and a third call throws.
    const std::vector<double> c = {2, 1, 0.5};
    DurbinLevinson recursion(c);
    EXPECT_EQ(recursion.top(), 2);
    EXPECT_EQ(recursion.nextOrder(), 0.5L);
    EXPECT_EQ(recursion.nextOrder(), 0.0L);
    EXPECT_EQ(recursion.coefficient(1), 0.5L);
    EXPECT_EQ(recursion.coefficient(2), 0.0L);
    EXPECT_THROW(recursion.nextOrder(), std::out_of_range);
}

TEST(ColumnStatistics, DurbinLevinsonPassesValuesThroughTheirTexts)
{
    // r(1) = 1/3 reads back from "0.333333333333333".
    const std::vector<double> third = {3, 1};
    EXPECT_EQ(DurbinLevinson(third).nextOrder(), toReal("0.333333333333333"));

    const std::vector<double> c = {1, 0.3, 0.1};
    DurbinLevinson recursion(c);
    EXPECT_EQ(recursion.nextOrder(), 0.3L);  // the text "0.3", not the double nearest 0.3
    // phi(2,2) = (0.1 - 0.09) / (1 - 0.09), back from its 15 digits.
    const long double phi22 = recursion.nextOrder();
    EXPECT_EQ(formatGeneral(phi22), "0.010989010989011");
    EXPECT_EQ(phi22, toReal(formatGeneral((0.1L - storeDouble(0.3L * 0.3L)) / (1 - storeDouble(0.3L * 0.3L)))));
    EXPECT_EQ(recursion.coefficient(1), toReal(formatGeneral(0.3L - phi22 * 0.3L)));
}

// The recursion as the dialog's table ran it: every order's coefficients kept
// as General texts, column k row j, and read back from them.
std::vector<std::string> tableDiagonal(const std::vector<double>& c)
{
    // Order k needs the coefficients of order k - 1 at both j and k - j. This reference keeps the
    // whole table, so nothing is overwritten before it is read.
    ScratchGrid r, phi;
    for (std::size_t k = 0; k < c.size(); ++k)
        r.setValue(0, k, static_cast<long double>(c[k]) / c[0]);
    std::vector<std::string> diagonal;
    for (std::size_t k = 1; k < c.size(); ++k) {
        long double s1 = 0.0L, s2 = 0.0L;
        for (std::size_t j = 1; j < k; ++j) {
            s1 = storeDouble(s1 + phi.value(k - 1, j) * r.value(0, k - j));
            s2 = storeDouble(s2 + phi.value(k - 1, j) * r.value(0, j));
        }
        // The diagonal comes first because the loop below reads it back, already rounded to its
        // text, to update the other coefficients.
        phi.setValue(k, k, checkedDivide(r.value(0, k) - s1, 1.0L - s2));
        for (std::size_t j = 1; j < k; ++j)
            phi.setValue(k, j, phi.value(k - 1, j) - phi.value(k, k) * phi.value(k - 1, k - j));
        diagonal.emplace_back(phi.text(k, k));
    }
    return diagonal;
}

TEST(ColumnStatistics, DurbinLevinsonKeepsOnlyTheLastOrderAndMatchesTheTextTable)
{
    std::vector<double> c = {1.7};
    double x = 0.9;
    for (int k = 1; k <= 60; ++k)
        c.push_back(x = x * 0.83 + (k % 7 == 0 ? -0.31 : 0.017 * (k % 5)));
    DurbinLevinson recursion(c);
    std::vector<std::string> diagonal;
    for (int k = 1; k <= recursion.top(); ++k)
        diagonal.push_back(formatGeneral(recursion.nextOrder()));
    EXPECT_EQ(diagonal, tableDiagonal(c));
}

TEST(ColumnStatistics, DurbinLevinsonUnitCorrelationIsAZeroDivisor)
{
    auto secondOrder = [](std::vector<double> c) {
        DurbinLevinson recursion(c);
        recursion.nextOrder();
        recursion.nextOrder();
    };
    // A first correlation of 1 makes the divisor 1 - 1 * 1 = 0. The numerator is 0.5 - 1 in this
    // case, a plain division by zero, and 1 - 1 in the next, hence zero over zero.
    EXPECT_EQ(arithmeticErrorOf([&] { secondOrder({1, 1, 0.5}); }), "Division by zero");
    EXPECT_EQ(arithmeticErrorOf([&] { secondOrder({1, 1, 1}); }), "Invalid floating point operation");
}

} // namespace
