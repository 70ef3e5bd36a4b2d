#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

class GridStore;
class ReportSink;
class ScratchGrid;

// The shared numeric routines of the analyses. Worksheet columns are read
// through their GridStore: data point k (from 1) is the cell of grid row
// k + 1, and a column ends at its first empty cell. Each routine comes in a
// form on already converted values (converting a column once per run and
// reusing the values gives the same results) and a form on the grid.

// The data points of a column, each cell converted once as a real;
// ConversionError when a cell is no number.
std::vector<long double> columnValues(const GridStore& grid, std::size_t column);

// Counts the cells from grid row 2 down to the first empty one (no bound at
// the row count).
int countDataPoints(const GridStore& grid, std::size_t column);

struct ColumnMean {
    double mean = 0.0;
    int count = 0;
};
// Sum stored as a double after every addition, mean stored as a double; an
// empty column is an arithmetic error (0/0).
ColumnMean columnMean(std::span<const long double> values);
ColumnMean columnMean(const GridStore& grid, std::size_t column);

// The order-th central moment with divisor n (order 2 is the variance).
// The grid form reads exactly `count` data points, as given by columnMean.
double centralMoment(std::span<const long double> values, int order, double mean);
double centralMoment(const GridStore& grid, std::size_t column, int order, int count, double mean);

// c(lag) = sum over i of (x_i - mean)(x_(i+|lag|) - mean) / (n - |lag|), so
// c(-k) = c(k); 0 without a division when |lag| >= n.
double autoCovariance(std::span<const long double> values, int lag);
double autoCovariance(const GridStore& grid, std::size_t column, int lag);

// A 5 by 5 matrix of doubles, [row][column] from 0; routines use the
// leading order-by-order block and leave the rest untouched.
using Matrix5 = std::array<std::array<double, 5>, 5>;

// Gauss-Jordan inversion of the leading block in place. A pivot column that
// is zero from the diagonal down raises ArithmeticError("Invalid floating
// point operation"); an order outside 0..5 is a CommandError("Range check error").
void invertMatrix(Matrix5& matrix, int order);

// The grid forms of the fits read one scratch-grid column from row 1 down to
// the first empty cell; value k (from 1) stands at the time dt * (k - 1).
// dt and the period are the dialog's field values; they are rounded to
// 6-byte reals here.
struct LineFit {
    long double intercept = 0.0L; // 6-byte real
    long double slope = 0.0L;     // 6-byte real
};
LineFit fitLine(std::span<const long double> values, long double dt);
LineFit fitLine(const ScratchGrid& grid, std::size_t column, long double dt);

// y = constant + amplitude * sin(2 pi t / period + phase).
struct SinusoidFit {
    double constant = 0.0;
    double amplitude = 0.0;
    double phase = 0.0;
};
// The two dialogs' phase-search tolerances.
inline constexpr long double kAmplitudeEstimationTolerance = 0.001L;
inline constexpr long double kAmplitudeTrendTolerance = 0.01L;
// The phase search of the fit: from arctan(cosineWeight / sineWeight) - pi
// in steps of pi until sine and cosine match the weights within the
// tolerance. A sine weight of exactly 0 gives +-pi/2 (the search's limit)
// and a zero amplitude the phase 0.
double sinusoidPhase(long double sineWeight, long double cosineWeight, double amplitude, long double tolerance);
// With a phaseLine sink the line "c" TAB TAB Fixed(phase) is appended to it.
SinusoidFit fitSinusoid(std::span<const long double> values, long double dt, long double period,
                        long double tolerance, ReportSink* phaseLine = nullptr);
SinusoidFit fitSinusoid(const ScratchGrid& grid, std::size_t column, long double dt, long double period,
                        long double tolerance, ReportSink* phaseLine = nullptr);

// The Durbin-Levinson recursion for the partial autocorrelations, one order
// at a time, from the autocovariances c(0) .. c(top): r(k) = c(k) / c(0) as
// it reads back from its General text. Every coefficient phi(k, j) passes
// through its General text as the dialog's table held it; only the last
// order's are kept, so memory stays linear in the lags.
class DurbinLevinson {
public:
    explicit DurbinLevinson(std::span<const double> autocovariances);
    // The orders that exist: 1 .. top.
    int top() const { return static_cast<int>(r_.size()) - 1; }
    // Extends to the next order k and returns phi(k, k); a zero divisor
    // 1 - sum phi(k - 1, j) r(j) is an ArithmeticError, an order beyond
    // top std::out_of_range.
    long double nextOrder();
    // phi(k, j) of the last order k, j = 1 .. k.
    long double coefficient(int j) const { return phi_[static_cast<std::size_t>(j)]; }

private:
    std::vector<long double> r_;
    std::vector<long double> phi_{0.0L};  // [j] = phi(k, j), [0] unused
    std::vector<long double> next_;
};

// The 80-bit pi (mantissa C90FDAA22168C235).
inline constexpr long double kPi = 0xC.90FDAA22168C235p-2L;
inline constexpr long double kTwoPi = 0xC.90FDAA22168C235p-1L;
