#include "analyses/stats/lagged_sums.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <thread>
#include <vector>

#include "common/command_error.h"
#include "common/numbers.h"
#include "common/parallel_chunks.h"

namespace {

// Lags are summed in blocks: the sums of a block are independent, so the
// additions of neighbouring lags overlap instead of waiting on each other.
// Wide blocks reuse each deviation more; narrow ones leave enough blocks to
// keep every core busy when there are few lags.
constexpr int kNarrowBlock = 2;
constexpr int kWideBlock = 8;
// Lags per core from which wide blocks still leave every core several tasks.
constexpr std::size_t kLagsPerCoreForWide = 4 * kWideBlock;
// A task of a thread: lag blocks of about this many terms together, at most
// kMaxBlocksPerTask of them.
constexpr std::size_t kTermsPerTask = 1 << 22;
constexpr std::size_t kMaxBlocksPerTask = 16;
// Data points per tile: a few hundred kilobytes, well inside a core's cache.
constexpr std::size_t kTile = 1 << 14;

// The deviations x_i - mean of a stretch of both series, formed once for all
// the lags of a task: the same extended values each term would form.
class Tile {
public:
    void fill(const CenteredSeries& u, std::size_t uFrom, std::size_t uTo, const CenteredSeries& v, std::size_t vFrom,
              std::size_t vTo)
    {
        fillOne(u, uFrom, uTo, uFrom_, du_);
        fillOne(v, vFrom, vTo, vFrom_, dv_);
    }
    const long double* u(std::size_t i) const { return du_.data() + (i - uFrom_); }
    const long double* v(std::size_t i) const { return dv_.data() + (i - vFrom_); }

private:
    static void fillOne(const CenteredSeries& s, std::size_t from, std::size_t to, std::size_t& first,
                        std::vector<long double>& d)
    {
        const long double mean = s.mean;
        first = from;
        d.resize(to - from);
        for (std::size_t i = from; i < to; ++i)
            d[i - from] = s.values[i] - mean;
    }

    std::size_t uFrom_ = 0, vFrom_ = 0;
    std::vector<long double> du_, dv_;
};

template <int Count>
void sumBlockStretch(const long double* du, const long double* dv, std::size_t length, double* sums)
{
    double s[Count];
    for (int j = 0; j < Count; ++j)
        s[j] = sums[j];
    for (std::size_t i = 0; i < length; ++i) {
        const long double ui = du[i];
        for (int j = 0; j < Count; ++j)
            s[j] = static_cast<double>(s[j] + ui * dv[i + j]);
    }
    for (int j = 0; j < Count; ++j)
        sums[j] = s[j];
}

void sumOneLag(const long double* du, const long double* dv, std::size_t length, double& sum)
{
    double s = sum;
    for (std::size_t i = 0; i < length; ++i)
        s = static_cast<double>(s + du[i] * dv[i]);
    sum = s;
}

// One block of lags: k0 .. k0 + count - 1, summed into sums[0 ..].
struct LagBlock {
    const CenteredSeries& u;
    const CenteredSeries& v;
    std::size_t n;
    int width;
    int k0;
    int count;
    double* sums;

    // The terms every lag of the block has: i below n - (its last lag).
    std::size_t shared() const
    {
        const std::size_t lastLag = static_cast<std::size_t>(k0 + count - 1);
        return n > lastLag ? n - lastLag : 0;
    }
    // The shared terms with i in from .. to - 1, from the tile's deviations.
    void sumShared(const Tile& tile, std::size_t from, std::size_t to) const
    {
        to = std::min(to, shared());
        if (from >= to)
            return;
        const long double* du = tile.u(from);
        const long double* dv = tile.v(from + static_cast<std::size_t>(k0));
        if (count == kWideBlock && width == kWideBlock)
            sumBlockStretch<kWideBlock>(du, dv, to - from, sums);
        else if (count == kNarrowBlock && width == kNarrowBlock)
            sumBlockStretch<kNarrowBlock>(du, dv, to - from, sums);
        else
            for (int j = 0; j < count; ++j)
                sumOneLag(du, dv + j, to - from, sums[j]);
    }
    // Each lag's own terms after the shared ones (fewer than the block's lags).
    void sumRemainders() const
    {
        for (int j = 0; j < count; ++j) {
            const std::size_t lag = static_cast<std::size_t>(k0 + j);
            Tile tile;
            const std::size_t to = n > lag ? n - lag : 0, from = std::min(shared(), to);
            tile.fill(u, from, to, v, from + lag, to + lag);
            sumOneLag(tile.u(from), tile.v(from + lag), to - from, sums[j]);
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
    const std::size_t lags = static_cast<std::size_t>(summed - first) + 1;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const int width = lags >= kLagsPerCoreForWide * cores ? kWideBlock : kNarrowBlock;
    const std::size_t blocks = (lags + width - 1) / width;
    const std::size_t blocksPerTask =
        std::clamp<std::size_t>(kTermsPerTask / std::max<std::size_t>(1, n * width), 1, kMaxBlocksPerTask);
    // Each lag block is summed by one thread from start to end, so the order
    // of every sum stays that of a single pass. The tasks of the lowest lags,
    // the longest sums, come first; all cores take part.
    forEachTask((blocks + blocksPerTask - 1) / blocksPerTask, 0, [&](std::size_t task) {
        std::vector<LagBlock> mine;
        for (std::size_t b = task * blocksPerTask; b < std::min(blocks, (task + 1) * blocksPerTask); ++b) {
            const int k0 = first + static_cast<int>(b) * width;
            mine.push_back({u, v, n, width, k0, std::min(width, summed - k0 + 1), sums.data() + b * width});
        }
        // Tile by tile, so the blocks of a task share each stretch of the
        // data and its deviations while they are in the cache.
        const std::size_t lowLag = static_cast<std::size_t>(mine.front().k0);
        const std::size_t highLag = static_cast<std::size_t>(mine.back().k0 + mine.back().count - 1);
        Tile tile;
        for (std::size_t from = 0; from + lowLag < n; from += kTile) {
            const std::size_t to = std::min(from + kTile, n - lowLag);
            tile.fill(u, from, to, v, from + lowLag, std::min(n, to + highLag));
            for (const LagBlock& block : mine)
                block.sumShared(tile, from, to);
        }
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
