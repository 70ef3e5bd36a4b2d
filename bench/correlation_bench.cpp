// Times the autocorrelation (lags 0..30) and the cross-correlation (lags
// -30..30) on 1,000,000 points and the autocorrelation test (lags 0..30) on two
// series of 100,000 points (limit 4 s), through the real analyses: worksheet
// texts in, report lines and a filled chart model out; best of 5. When R is
// installed, times R's acf and ccf on the same data in the same run (best of
// 5) and prints the ratios.
#include <string>
#include <vector>

#include "analyses/autocorrelation.h"
#include "analyses/autocorrelation_test.h"
#include "analyses/cross_correlation.h"
#include "bench_series.h"
#include "common/message_boxes.h"
#include "peers.h"

namespace {

constexpr int kLongSeries = 1000000;
constexpr int kTestSeries = 100000;

}  // namespace

int main()
{
    RecordingMessageBoxes boxes;
    setMessageBoxes(&boxes);

    const auto longSeries = makeSeries(kLongSeries);
    FakeWorkbench longBench;
    fillWorksheet(longBench, longSeries);

    const double ac =
        bestRunSeconds(longBench, [&] { runAutocorrelation({longBench}, {"0", "30", {"model.W1.A"}}); });
    const bool acFilled = filled(longBench, 31, 40);
    const double cc = bestRunSeconds(
        longBench, [&] { runCrossCorrelation({longBench}, {"-30", "30", {"model.W1.A", "real.W1.B"}}); });
    const bool ccFilled = filled(longBench, 61, 74);

    FakeWorkbench testBench;
    fillWorksheet(testBench, makeSeries(kTestSeries));
    const double act = bestRunSeconds(
        testBench, [&] { runAutocorrelationTest({testBench}, {"0", "30", {"model.W1.A", "real.W1.B"}}); });
    const bool actFilled = filled(testBench, 31, 39);

    if (!acFilled || !ccFilled || !actFilled || !boxes.shown.empty()) {
        std::printf("a run did not complete as expected\n");
        return 1;
    }

    const std::vector<double> r =
        rBestOnSeries("correlation_bench", longSeries, "d <- read.delim(f); x <- d$model; y <- d$real",
                      {"acf(x, lag.max = 30, plot = FALSE)", "ccf(x, y, lag.max = 30, plot = FALSE)"});

    std::printf("autocorrelation, lags 0..30, %d points:         %7.3f s", kLongSeries, ac);
    peers::printBeside("R acf", r[0], ac);
    std::printf("\ncross-correlation, lags -30..30, %d points:     %7.3f s", kLongSeries, cc);
    peers::printBeside("R ccf", r[1], cc);
    std::printf("\nautocorrelation test, lags 0..30, 2 x %d points: %7.3f s (limit 4 s)\n", kTestSeries, act);
    if (r[0] < 0)
        std::printf("R (r-base-core) not installed: no comparison\n");
    return 0;
}
