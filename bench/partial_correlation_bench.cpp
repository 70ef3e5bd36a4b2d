// Times the partial autocorrelation (lags 1..30) on 1,000,000 points and
// (lags 1..5000, a recursion of quadratic work) on 20,000 points, the
// spectral density on 20,000 points and the partial autocorrelation test
// (lags 1..30) on two series of 20,000 points, through the real analyses:
// worksheet texts in, report lines and a filled chart model out. When
// Rscript is installed, times R's pacf on the same data in the same run and
// prints the ratio.
#include "analyses/partial_autocorrelation.h"
#include "analyses/partial_autocorrelation_test.h"
#include "analyses/spectral_density.h"
#include "bench_series.h"
#include "common/message_boxes.h"
#include "peers.h"

namespace {

constexpr int kLongSeries = 1000000;
constexpr int kShortSeries = 20000;
constexpr int kManyLags = 5000;

}  // namespace

int main()
{
    RecordingMessageBoxes boxes;
    setMessageBoxes(&boxes);

    const auto longSeries = makeSeries(kLongSeries);
    FakeWorkbench longBench;
    fillWorksheet(longBench, longSeries);
    const double pac =
        bestRunSeconds(longBench, [&] { runPartialAutocorrelation({longBench}, {"1", "30", {"model.W1.A"}}); });
    const bool pacFilled = filled(longBench, 30, 39);

    FakeWorkbench shortBench;
    fillWorksheet(shortBench, makeSeries(kShortSeries));
    const double spectral = bestRunSeconds(shortBench, [&] { runSpectralDensity({shortBench}, {{"model.W1.A"}}); });
    const bool spectralFilled = filled(shortBench, kShortSeries / 2, 8 + (kShortSeries / 2 - 1) + 5);
    const double test = bestRunSeconds(shortBench, [&] {
        runPartialAutocorrelationTest({shortBench}, {"1", "30", {"model.W1.A", "real.W1.B"}});
    });
    const bool testFilled = filled(shortBench, 30, 40);
    const double manyLags = bestSeconds(peers::kRuns, [&] {
        shortBench.lines.clear();
        runPartialAutocorrelation({shortBench}, {"1", std::to_string(kManyLags), {"model.W1.A"}});
    });
    const bool manyLagsFilled = filled(shortBench, kManyLags, 9 + kManyLags);

    if (!pacFilled || !spectralFilled || !testFilled || !manyLagsFilled || !boxes.shown.empty()) {
        std::printf("a run did not complete as expected\n");
        return 1;
    }

    const std::vector<double> r = rBestOnSeries("partial_correlation_bench", longSeries,
                                                "d <- read.delim(f); x <- d$model",
                                                {"pacf(x, lag.max = 30, plot = FALSE)"});

    std::printf("partial autocorrelation, lags 1..30, %d points:        %7.1f ms", kLongSeries, pac * 1e3);
    peers::printBeside("R pacf", r[0], pac);
    std::printf("\nspectral density, %d points:                            %7.1f ms", kShortSeries, spectral * 1e3);
    std::printf("\npartial autocorrelation test, lags 1..30, 2 x %d points: %7.1f ms", kShortSeries, test * 1e3);
    std::printf("\npartial autocorrelation, lags 1..%d, %d points:       %7.1f ms\n", kManyLags, kShortSeries,
                manyLags * 1e3);
    if (r[0] < 0)
        std::printf("R (r-base-core) not installed: no comparison\n");
    return 0;
}
