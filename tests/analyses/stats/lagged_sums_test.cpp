#include "analyses/stats/lagged_sums.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "analyses/stats/column_statistics.h"
#include "common/command_error.h"

TEST(LaggedSums, ManyLagsAtOnceEqualTheAutocovarianceLagByLag)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> draw(-1000.0, 1000.0);
    for (int n : {1, 2, 9, 37}) {
        std::vector<long double> values(n);
        for (long double& v : values)
            v = draw(random) / 3.0L;
        const double mean = columnMean(values).mean;
        // Ranges of a whole block and more, a partial block, one lag, lags past the data.
        for (auto [first, last] : {std::pair{0, n + 2}, {3, 5}, {1, 1}, {n, n + 9}}) {
            const std::vector<double> c = autoCovariances(values, mean, first, last);
            ASSERT_EQ(c.size(), static_cast<std::size_t>(last - first + 1));
            for (int k = first; k <= last; ++k)
                EXPECT_EQ(c[k - first], autoCovariance(values, k)) << "n " << n << " lag " << k;
        }
    }
}

TEST(LaggedSums, AnOverflowingSumIsAnArithmeticError)
{
    const std::vector<long double> huge = {1e200L, -1e200L, 1e200L};
    EXPECT_THROW(laggedProductSums({huge, 0.0}, {huge, 0.0}, 0, 1), ArithmeticError);
}

// Long series are summed tile by tile and lag blocks on several threads; every
// sum must still be the one a lone pass forms, in index order.
TEST(LaggedSums, LongSeriesEqualTheLagByLagSums)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> draw(-1000.0, 1000.0);
    // Every lag of a series (wide blocks, tasks shared out on all cores) as the autocorrelation test sums them.
    for (auto [n, first, last] :
         {std::tuple{300000, 0, 40}, {50000, 49990, 50002}, {40000, 7, 7}, {6000, 0, 6005}, {20000, 5, 3001}}) {
        std::vector<long double> u(n), v(n);
        for (int i = 0; i < n; ++i) {
            u[i] = draw(random) / 7.0L;
            v[i] = draw(random) / 3.0L;
        }
        const double mu = columnMean(u).mean;
        const double mv = columnMean(v).mean;
        const std::vector<double> sums = laggedProductSums({u, mu}, {v, mv}, first, last);
        for (int k = first; k <= last; ++k) {
            double lone = 0.0;
            for (int i = 0; i + k < n; ++i)
                lone = static_cast<double>(lone + (u[i] - mu) * (v[i + k] - mv));
            ASSERT_EQ(sums[k - first], lone) << "n " << n << " lag " << k;
        }
    }
}
