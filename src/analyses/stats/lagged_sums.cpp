#include "analyses/stats/lagged_sums.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/command_error.h"
#include "common/numbers.h"
#include "common/parallel_chunks.h"

namespace {

// Lags are summed in blocks: the sums of a block are independent, so the
// additions of neighbouring lags overlap instead of waiting on each other.
constexpr int kBlock = 2;
// Enough terms to be worth a thread of their own.
constexpr std::size_t kTermsPerThread = 1 << 20;
// Data points per tile: a few hundred kilobytes, well inside a core's cache.
constexpr std::size_t kTile = 1 << 14;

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

// One block of lags: k0 .. min(k0 + kBlock - 1, last), summed into block[0 ..].
struct LagBlock {
    const CenteredSeries& u;
    const CenteredSeries& v;
    int k0;
    int count;
    double* sums;

    std::size_t length() const { return std::min(u.values.size(), v.values.size()); }
    // The terms every lag of the block has: i below n - (its last lag).
    std::size_t shared() const
    {
        const std::size_t lastLag = static_cast<std::size_t>(k0 + count - 1);
        return length() > lastLag ? length() - lastLag : 0;
    }
    // The shared terms with i in from .. to - 1.
    void sumShared(std::size_t from, std::size_t to) const
    {
        to = std::min(to, shared());
        if (from >= to)
            return;
        const long double* ud = u.values.data();
        const long double* vd = v.values.data() + k0;
        if (count == kBlock)
            sumBlockStretch<kBlock>(ud + from, u.mean, vd + from, v.mean, to - from, sums);
        else
            for (int j = 0; j < count; ++j)
                sumOneLagFrom(ud, u.mean, vd + j, v.mean, from, to, sums[j]);
    }
    // Each lag's own terms after the shared ones.
    void sumRemainders() const
    {
        const std::size_t n = length();
        for (int j = 0; j < count; ++j) {
            const std::size_t lag = static_cast<std::size_t>(k0 + j);
            sumOneLagFrom(u.values.data(), u.mean, v.values.data() + lag, v.mean, shared(), n > lag ? n - lag : 0,
                          sums[j]);
        }
    }
};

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
                     std::vector<LagBlock> mine;
                     for (std::size_t b = begin; b < end; ++b) {
                         const int k0 = first + static_cast<int>(b) * kBlock;
                         mine.push_back({u, v, k0, std::min(kBlock, summed - k0 + 1), sums.data() + b * kBlock});
                     }
                     // Tile by tile, so the blocks of a thread share each stretch of
                     // the data while it is in the cache.
                     for (std::size_t from = 0; from < n; from += kTile)
                         for (const LagBlock& block : mine)
                             block.sumShared(from, from + kTile);
                     for (const LagBlock& block : mine)
                         block.sumRemainders();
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
