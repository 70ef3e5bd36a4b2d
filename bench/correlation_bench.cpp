// Times the autocorrelation (lags 0..30) and the cross-correlation (lags
// -30..30) on 1,000,000 points and the autocorrelation test (lags 0..30) on two
// series of 20,000 points, through the real analyses: worksheet texts in,
// report lines and a filled chart model out. When Rscript is installed, times
// R's acf and ccf on the same data in the same run and prints the ratios.
#include <unistd.h>

#include "analyses/autocorrelation.h"
#include "analyses/autocorrelation_test.h"
#include "analyses/cross_correlation.h"
#include "bench_series.h"
#include "common/message_boxes.h"

namespace {

constexpr int kLongSeries = 1000000;
constexpr int kTestSeries = 20000;

}  // namespace

int main()
{
    RecordingMessageBoxes boxes;
    setMessageBoxes(&boxes);

    const auto longSeries = makeSeries(kLongSeries);
    FakeWorkbench longBench;
    fillWorksheet(longBench, longSeries);

    const double ac = bestSeconds(3, [&] {
        longBench.lines.clear();
        runAutocorrelation({longBench}, {"0", "30", {"model.W1.A"}});
    });
    const bool acFilled = filled(longBench, 31, 40);
    const double cc = bestSeconds(3, [&] {
        longBench.lines.clear();
        runCrossCorrelation({longBench}, {"-30", "30", {"model.W1.A", "real.W1.B"}});
    });
    const bool ccFilled = filled(longBench, 61, 74);

    FakeWorkbench testBench;
    fillWorksheet(testBench, makeSeries(kTestSeries));
    const double act = bestSeconds(3, [&] {
        testBench.lines.clear();
        runAutocorrelationTest({testBench}, {"0", "30", {"model.W1.A", "real.W1.B"}});
    });
    const bool actFilled = filled(testBench, 31, 39);

    if (!acFilled || !ccFilled || !actFilled || !boxes.shown.empty()) {
        std::printf("a run did not complete as expected\n");
        return 1;
    }

    const std::string dataPath =
        (std::filesystem::temp_directory_path() / ("quorvel_correlation_bench_" + std::to_string(getpid()))).string();
    writeColumns(dataPath, longSeries);
    const std::vector<double> r =
        timeR(dataPath, {"acf(x, lag.max = 30, plot = FALSE)", "ccf(x, y, lag.max = 30, plot = FALSE)"});
    const double rAcf = r.empty() ? -1 : r[0];
    const double rCcf = r.empty() ? -1 : r[1];
    std::filesystem::remove(dataPath);

    std::printf("autocorrelation, lags 0..30, %d points:        %7.1f ms", kLongSeries, ac * 1e3);
    if (rAcf > 0)
        std::printf("   R acf %6.1f ms   ours/R %.2f", rAcf * 1e3, ac / rAcf);
    std::printf("\ncross-correlation, lags -30..30, %d points:    %7.1f ms", kLongSeries, cc * 1e3);
    if (rCcf > 0)
        std::printf("   R ccf %6.1f ms   ours/R %.2f", rCcf * 1e3, cc / rCcf);
    std::printf("\nautocorrelation test, lags 0..30, 2 x %d points: %7.1f ms\n", kTestSeries, act * 1e3);
    if (rAcf < 0)
        std::printf("Rscript not found: no R comparison\n");
    return 0;
}
