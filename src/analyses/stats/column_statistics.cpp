/*
 * Turns columns into extended-precision numbers and computes from them the means, moments,
 * autocovariances, least-squares fits and partial autocorrelations the analyses share. The grid
 * forms convert a column and pass it to the span form, so both give the same digits. Running sums
 * are rounded after every addition and chosen intermediates are narrowed by storeReal48 or
 * viaText; moving one of these roundings changes the results. The sinusoid fit inverts its normal
 * equations with invertMatrix and gets its angle from sinusoidPhase. DurbinLevinson alone keeps
 * state between calls, each order being built from the one before.
 */
#include "analyses/stats/column_statistics.h"

#include "common/numbers.h"
#include "common/parallel_chunks.h"
#include "common/scratch_grid.h"
#include "results/report_sink.h"
#include "worksheet/grid_store.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr std::size_t kFirstDataRow = 2;
// The coefficients of one recursion order a thread forms at least.
constexpr std::size_t kCoefficientChunk = 8192;

// Exactly `count` data points, bounded by the count and not by an empty cell.
std::vector<long double> leadingValues(const GridStore& grid, std::size_t column, int count)
{
    // A negative count gives an empty vector; cast directly to size_t it would ask for a huge one.
    std::vector<long double> values(static_cast<std::size_t>(std::max(count, 0)));
    // Long columns convert in chunks side by side; the first bad cell's error wins.
    forEachChunk(values.size(), 1 << 16, [&](std::size_t begin, std::size_t end) {
        // The vector already has its full size and each chunk writes only its own indexes, so the
        // chunks need no lock.
        for (std::size_t i = begin; i < end; ++i)
            values[i] = toReal(grid.cell(column, kFirstDataRow + i));
    });
    return values;
}

// The scratch-grid column from row 1 down to the first empty cell.
std::vector<long double> scratchColumn(const ScratchGrid& grid, std::size_t column)
{
    std::vector<long double> values;
    // Scratch-grid data starts in row 1, with no row to skip as in a worksheet column.
    for (std::size_t row = 1; !grid.text(column, row).empty(); ++row)
        values.push_back(grid.value(column, row));
    return values;
}

// The addition is extended, its result a double. From 2^53, adding 1 twice stays at 2^53, because
// each sum rounds back; rounding once at the end would give 2^53 + 2.
long double sumStored(long double sum, long double term)
{
    return storeDouble(sum + term);
}

// Not a plain swap: the value moving up into pivotRow passes through a 6-byte real, while the one
// moving down is copied unchanged. Replacing it with std::swap would alter later digits.
void exchangeRows(Matrix5& matrix, int pivotRow, int otherRow, int order)
{
    for (int j = 0; j < order; ++j) {
        const double moved = matrix[otherRow][j];
        matrix[otherRow][j] = matrix[pivotRow][j];
        matrix[pivotRow][j] = storeDouble(storeReal48(moved));
    }
}

// Exchanges row i with every later row holding a non-zero entry in column i.
bool exchangeForPivot(Matrix5& a, Matrix5& b, int i, int order)
{
    // The loop doesn't stop at the first hit, so the last non-zero row ends up as the pivot row.
    // Entries 0, 2, 3 in column i become 2, 0, 3 and then 3, 0, 2. Both matrices take the same
    // exchanges, or b would no longer match a.
    bool exchanged = false;
    for (int k = i + 1; k < order; ++k) {
        if (a[k][i] != 0.0) {
            exchangeRows(a, i, k, order);
            exchangeRows(b, i, k, order);
            exchanged = true;
        }
    }
    return exchanged;
}

void eliminateColumn(Matrix5& a, Matrix5& b, int i, int order)
{
    // Copied before the loop, which overwrites a[i][i] when j reaches i. The copy is narrowed, so
    // the scaled diagonal can differ slightly from 1; that is why the factor below divides by
    // a[i][i] again.
    const long double pivot = storeReal48(a[i][i]);
    for (int j = 0; j < order; ++j) {
        a[i][j] = storeDouble(checkedDivide(a[i][j], pivot));
        b[i][j] = storeDouble(checkedDivide(b[i][j], pivot));
    }
    for (int k = 0; k < order; ++k) {
        if (k == i)
            continue;
        // Taken before the inner loop, which changes a[k][i] itself at j == i.
        const long double factor = storeReal48(checkedDivide(a[k][i], a[i][i]));
        for (int j = 0; j < order; ++j) {
            a[k][j] = storeDouble(a[k][j] - factor * static_cast<long double>(a[i][j]));
            b[k][j] = storeDouble(b[k][j] - factor * static_cast<long double>(b[i][j]));
        }
    }
}

} // namespace

// With finite weights and a non-zero amplitude one or two steps match.
double sinusoidPhase(long double a, long double b, double amplitude, long double tolerance)
{
    // These two guards come first because the amplitude and a are divisors below.
    if (amplitude == 0.0 || (a == 0.0L && b == 0.0L))
        return 0.0;
    if (a == 0.0L)
        return storeDouble(b > 0.0L ? kPi / 2 : -kPi / 2);
    // Since A sin(x + phase) = A cos(phase) sin x + A sin(phase) cos x, b / A is the sine and a /
    // A the cosine of the phase.
    const long double sineTarget = checkedDivide(b, amplitude);
    const long double cosineTarget = checkedDivide(a, amplitude);
    // The loop adds pi before it tests, so the angles tried are arctan, arctan + pi and arctan + 2
    // pi. For a = -1, b = 1 the arctan -pi/4 has both signs wrong and the second try, 3 pi/4,
    // matches. Both tests are needed, as the arctan can't tell opposite quadrants apart.
    double phase = storeDouble(std::atan(checkedDivide(b, a)) - kPi);
    for (int step = 0; step < 3; ++step) {
        phase = storeDouble(phase + kPi);
        if (std::fabs(std::sin(static_cast<long double>(phase)) - sineTarget) < tolerance
            && std::fabs(std::cos(static_cast<long double>(phase)) - cosineTarget) < tolerance)
            return phase;
    }
    throw ArithmeticError(kInvalidOperation);
}

std::vector<long double> columnValues(const GridStore& grid, std::size_t column)
{
    return leadingValues(grid, column, countDataPoints(grid, column));
}

int countDataPoints(const GridStore& grid, std::size_t column)
{
    int count = 0;
    while (!grid.cell(column, kFirstDataRow + static_cast<std::size_t>(count)).empty())
        ++count;
    return count;
}

ColumnMean columnMean(std::span<const long double> values)
{
    long double sum = 0.0L;
    for (long double value : values)
        sum = sumStored(sum, value);
    const int count = static_cast<int>(values.size());
    return {storeDouble(checkedDivide(sum, count)), count};
}

ColumnMean columnMean(const GridStore& grid, std::size_t column)
{
    return columnMean(columnValues(grid, column));
}

double centralMoment(std::span<const long double> values, int order, double mean)
{
    long double result = 0.0L;
    for (long double value : values) {
        // Starting from 1, order 0 leaves every product at 1. The deviation is multiplied in
        // `order` times with a rounding each time, so a call to pow would not give the same
        // digits. Values 1, 2, 3 with mean 2 and order 2 sum to 2 and give 2/3.
        long double product = 1.0L;
        for (int m = 0; m < order; ++m)
            product = storeDouble((value - mean) * product);
        result = sumStored(result, product);
    }
    return storeDouble(checkedDivide(result, static_cast<long double>(values.size())));
}

double centralMoment(const GridStore& grid, std::size_t column, int order, int count, double mean)
{
    return centralMoment(leadingValues(grid, column, count), order, mean);
}

double autoCovariance(std::span<const long double> values, int lag)
{
    // The mean is taken before the lag is tested, so an empty series raises columnMean's error
    // whatever the lag.
    const ColumnMean mean = columnMean(values);
    const long distance = std::labs(lag);
    if (distance >= mean.count)
        return 0.0;
    long double sum = 0.0L;
    // For 1, 2, 3, 6 the mean is 3 and the deviations are -2, -1, 0, 3; lag 1 sums 2 + 0 + 0 and
    // divides by the 3 pairs, giving 2/3.
    for (long i = 0; i + distance < mean.count; ++i)
        sum = sumStored(sum, (values[i] - mean.mean) * (values[i + distance] - mean.mean));
    return storeDouble(checkedDivide(sum, static_cast<long double>(mean.count - distance)));
}

double autoCovariance(const GridStore& grid, std::size_t column, int lag)
{
    return autoCovariance(columnValues(grid, column), lag);
}

void invertMatrix(Matrix5& matrix, int order)
{
    if (order < 0 || order > 5)
        throw CommandError(kRangeCheckError);
    // Starts as the identity and takes every row operation applied to matrix, so it is the inverse
    // once matrix is reduced. The reduction works in the caller's matrix, which is left half
    // reduced if an exception ends it.
    Matrix5 inverse{};
    for (int i = 0; i < order; ++i)
        inverse[i][i] = 1.0;
    int i = 0;
    while (i < order) {
        // Rows are exchanged only for a pivot of exactly 0; choosing the largest pivot instead
        // would change the digits.
        if (matrix[i][i] == 0.0) {
            // An exchanged value can vanish in the 6-byte store; then the
            // column has one non-zero entry less and the step repeats.
            if (!exchangeForPivot(matrix, inverse, i, order))
                throw ArithmeticError(kInvalidOperation);
            continue;
        }
        eliminateColumn(matrix, inverse, i, order);
        ++i;
    }
    for (int r = 0; r < order; ++r)
        for (int c = 0; c < order; ++c)
            matrix[r][c] = inverse[r][c];
}

LineFit fitLine(const ScratchGrid& grid, std::size_t column, long double dt)
{
    return fitLine(scratchColumn(grid, column), dt);
}

LineFit fitLine(std::span<const long double> values, long double dt)
{
    const long double step = storeReal48(dt);
    long double st = 0.0L, stt = 0.0L, sy = 0.0L, sty = 0.0L;
    long double n = 0.0L;
    for (long double y : values) {
        n += 1.0L;
        // Each time is a product, not a running sum, so rounding errors don't build up; the first
        // value stands at 0.
        const long double t = storeReal48(step * (n - 1.0L));
        st = sumStored(st, t);
        stt = sumStored(stt, t * t);
        sy = sumStored(sy, y);
        sty = sumStored(sty, y * t);
    }
    // The determinant of the normal equations. With dt = 1, the values 1, 3, 5 give 3 * 5 - 3 * 3
    // = 6, intercept (5 * 9 - 3 * 13) / 6 = 1 and slope (3 * 13 - 3 * 9) / 6 = 2. A single value
    // or a step of 0 makes it 0, and the division below raises the error.
    const long double d = storeDouble(n * stt - st * st);
    return {storeReal48(checkedDivide(stt * sy - st * sty, d)), storeReal48(checkedDivide(n * sty - st * sy, d))};
}

SinusoidFit fitSinusoid(const ScratchGrid& grid, std::size_t column, long double dt, long double period,
                        long double tolerance, ReportSink* phaseLine)
{
    return fitSinusoid(scratchColumn(grid, column), dt, period, tolerance, phaseLine);
}

SinusoidFit fitSinusoid(std::span<const long double> values, long double dt, long double period,
                        long double tolerance, ReportSink* phaseLine)
{
    const long double step = storeReal48(dt);
    const long double p = storeReal48(period);
    long double ss = 0.0L, sss = 0.0L, sc = 0.0L, scc = 0.0L, ssc = 0.0L, sy = 0.0L, sys = 0.0L, syc = 0.0L;
    long double n = 0.0L;
    for (long double y : values) {
        n += 1.0L;
        const long double t = storeReal48(step * (n - 1.0L));
        const long double x = checkedDivide(kTwoPi * t, p);
        const long double s = storeDouble(std::sin(x));
        const long double c = storeDouble(std::cos(x));
        ss = sumStored(ss, s);
        sss = sumStored(sss, s * s);
        sc = sumStored(sc, c);
        scc = sumStored(scc, c * c);
        ssc = sumStored(ssc, s * c);
        sy = sumStored(sy, y);
        sys = sumStored(sys, y * s);
        syc = sumStored(syc, y * c);
    }
    // The normal equations for the terms 1, sine and cosine, in that order; row() below multiplies
    // a row of the inverse by the matching right-hand sides.
    Matrix5 m{};
    m[0] = {storeDouble(n), storeDouble(ss), storeDouble(sc)};
    m[1] = {storeDouble(ss), storeDouble(sss), storeDouble(ssc)};
    m[2] = {storeDouble(sc), storeDouble(ssc), storeDouble(scc)};
    invertMatrix(m, 3);
    auto row = [&](int r) {
        return static_cast<long double>(m[r][0]) * sy + static_cast<long double>(m[r][1]) * sys
            + static_cast<long double>(m[r][2]) * syc;
    };
    SinusoidFit fit;
    fit.constant = storeDouble(row(0));
    const long double a = storeReal48(row(1));
    const long double b = storeReal48(row(2));
    fit.amplitude = storeDouble(checkedSqrt(a * a + b * b));
    fit.phase = sinusoidPhase(a, b, fit.amplitude, tolerance);
    if (phaseLine != nullptr)
        phaseLine->appendLine("c\t\t" + formatFixed(fit.phase));
    return fit;
}

DurbinLevinson::DurbinLevinson(std::span<const double> autocovariances)
{
    r_.reserve(autocovariances.size());
    // r(0) comes out as 1. This division is a plain one, so the caller has to supply a non-zero
    // c(0).
    for (double c : autocovariances)
        r_.push_back(viaText(static_cast<long double>(c) / autocovariances[0]));
}

long double DurbinLevinson::nextOrder()
{
    // phi_ holds the last order's coefficients plus the unused slot 0, so its size is the new
    // order. With r(1) = 0.5 and r(2) = 0.4, the first call returns 0.5; the second has s1 = s2 =
    // 0.25, returns 0.15 / 0.75 = 0.2 and makes phi(2, 1) = 0.5 - 0.2 * 0.5 = 0.4.
    const int k = static_cast<int>(phi_.size());
    const std::vector<long double>& r = r_;
    long double s1 = 0.0L, s2 = 0.0L;
    for (int j = 1; j < k; ++j) {
        s1 = sumStored(s1, phi_[j] * r[k - j]);
        s2 = sumStored(s2, phi_[j] * r[j]);
    }
    const long double phiKK = viaText(checkedDivide(r.at(static_cast<std::size_t>(k)) - s1, 1.0L - s2));
    // A separate buffer, because coefficient j needs the old values at both j and k - j. Nothing
    // has changed before this point, so a call that throws above leaves the last order intact.
    next_.assign(static_cast<std::size_t>(k) + 1, 0.0L);
    // Each coefficient is its own text: on long orders they are formed side
    // by side (a text costs as much as dozens of multiplications).
    forEachChunk(static_cast<std::size_t>(k - 1), kCoefficientChunk, [&](std::size_t begin, std::size_t end) {
        // Chunk indexes run from 0 and coefficients from 1, hence the shift by one; the first
        // order has nothing to do here.
        for (std::size_t j = begin + 1; j <= end; ++j)
            next_[j] = viaText(phi_[j] - phiKK * phi_[k - j]);
    });
    next_[k] = phiKK;
    phi_.swap(next_);
    return phiKK;
}
