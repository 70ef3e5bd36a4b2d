#include "analyses/stats/lagged_sums.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/command_error.h"
#include "common/numbers.h"
#include "common/parallel_chunks.h"

namespace {

// Lags are summed in blocks: the sums of a block are independent, so the
// additions of neighbouring lags overlap instead of waiting on each other.
constexpr int kBlock = 2;
// Enough terms to be worth a thread of their own.
constexpr std::size_t kTermsPerThread = 1 << 20;

// Deviations are formed where they are used: the same extended value each
// time, without a second array as large as the data.
template <int Count>
void sumBlockStretch(const long double* u, long double mu, const long double* v, long double mv,
                     std::size_t length, double* sums)
{
    double s[Count];
    for (int j = 0; j < Count; ++j)
        s[j] = sums[j];
    for (std::size_t i = 0; i < length; ++i) {
        const long double ui = u[i] - mu;
        for (int j = 0; j < Count; ++j)
            s[j] = static_cast<double>(s[j] + ui * (v[i + j] - mv));
    }
    for (int j = 0; j < Count; ++j)
        sums[j] = s[j];
}

void sumOneLagFrom(const long double* u, long double mu, const long double* v, long double mv, std::size_t from,
                   std::size_t to, double& sum)
{
    double s = sum;
    for (std::size_t i = from; i < to; ++i)
        s = static_cast<double>(s + (u[i] - mu) * (v[i] - mv));
    sum = s;
}

// The lags k0 .. min(k0 + kBlock - 1, last) into block[0 ..]: the terms every
// lag of the block has, then each lag's own remainder.
void sumLagBlock(const CenteredSeries& u, const CenteredSeries& v, int k0, int last, double* block)
{
    const std::size_t n = std::min(u.values.size(), v.values.size());
    const long double mu = u.mean;
    const long double mv = v.mean;
    const long double* ud = u.values.data();
    const long double* vd = v.values.data();
    const int count = std::min(kBlock, last - k0 + 1);
    const std::size_t lastLag = static_cast<std::size_t>(k0 + count - 1);
    const std::size_t shared = n > lastLag ? n - lastLag : 0;
    if (count == kBlock)
        sumBlockStretch<kBlock>(ud, mu, vd + k0, mv, shared, block);
    else
        for (int j = 0; j < count; ++j)
            sumOneLagFrom(ud, mu, vd + k0 + j, mv, 0, shared, block[j]);
    for (int j = 0; j < count; ++j) {
        const std::size_t lag = static_cast<std::size_t>(k0 + j);
        sumOneLagFrom(ud, mu, vd + lag, mv, shared, n > lag ? n - lag : 0, block[j]);
    }
}

}  // namespace

std::vector<double> laggedProductSums(const CenteredSeries& u, const CenteredSeries& v, int first, int last)
{
    const std::size_t n = std::min(u.values.size(), v.values.size());
    std::vector<double> sums(static_cast<std::size_t>(last - first + 1), 0.0);
    // Lags of n and more have no terms and keep their 0.
    const int summed = static_cast<int>(std::min<long long>(last, static_cast<long long>(n) - 1));
    if (summed < first)
        return sums;
    const std::size_t blocks = (static_cast<std::size_t>(summed - first) + kBlock) / kBlock;
    // Each lag block is summed by one thread from start to end, so the order
    // of every sum stays that of a single pass.
    const std::size_t termsPerBlock = std::max<std::size_t>(1, n * kBlock);
    forEachChunk(blocks, std::max<std::size_t>(1, kTermsPerThread / termsPerBlock),
                 [&](std::size_t begin, std::size_t end) {
                     for (std::size_t b = begin; b < end; ++b)
                         sumLagBlock(u, v, first + static_cast<int>(b) * kBlock, summed, sums.data() + b * kBlock);
                 });
    // An overflowed sum stays infinite (or turns NaN) to the end.
    for (double s : sums)
        if (!std::isfinite(s))
            throw ArithmeticError("Floating point overflow");
    return sums;
}

std::vector<double> autoCovariances(std::span<const long double> values, double mean, int first, int last)
{
    const CenteredSeries series{values, mean};
    std::vector<double> c = laggedProductSums(series, series, first, last);
    const long long n = static_cast<long long>(values.size());
    for (int k = first; k <= last; ++k)
        if (k < n)
            c[k - first] = storeDouble(c[k - first] / static_cast<long double>(n - k));
    return c;
}
