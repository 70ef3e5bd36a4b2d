#pragma once

#include <span>
#include <vector>

// Sums of lagged products for many lags in one pass over the data, each lag
// summed exactly as a lone sum would be: in index order, the product of the
// two deviations in extended precision, the sum stored as a double after
// every term.

// A series and the mean its deviations x_i - mean (in extended precision) are taken from.
struct CenteredSeries {
    std::span<const long double> values;
    double mean = 0.0;
};

// sums[k - first] = the sum over i = 0 .. n - 1 - k of (u_i - mu)(v_(i+k) - mv),
// for k from first to last (0 <= first <= last); 0 when k >= n. u and v
// have the same length. A sum that overflows is an ArithmeticError.
std::vector<double> laggedProductSums(const CenteredSeries& u, const CenteredSeries& v, int first, int last);

// c(k) for k from first to last (0 <= first <= last): the autocovariance of
// the column statistics (divisor n - k; 0 without a division when k >= n),
// for many lags at once.
std::vector<double> autoCovariances(std::span<const long double> values, double mean, int first, int last);
