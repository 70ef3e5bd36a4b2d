// Drawing and filling a line chart of 2 series by 1,000,000 points.
// Limits: each at most 50 ms.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "graphs/chart_model.h"
#include "graphs/gui/chart_painter.h"

namespace {

// Times refilling a chart model and painting it into an image in memory, keeping the fastest of
// five runs of each so one disturbed run does not decide. The values are computed up front, and
// the fills come first because the drawing uses the model they leave behind. Both bests must be
// within 50 ms for a zero exit code.
constexpr int points = 1'000'000;

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The values an analysis would have computed, made before the clock runs.
std::vector<long double> sampleValues(int series)
{
    std::vector<long double> values(points);
    for (int p = 0; p < points; ++p)
        values[static_cast<std::size_t>(p)] = std::sin(p * 0.0001L + series) * 100 + (p % 97);
    return values;
}

void fill(ChartModel& chart, const std::vector<long double> (&values)[2])
{
    chart.dataOpen(2, points);
    for (int s = 0; s < 2; ++s) {
        // setPointValue takes no series number, so the series has to be selected before its points
        // are written.
        chart.setThisSerie(s);
        for (int p = 0; p < points; ++p)
            chart.setPointValue(p, values[s][static_cast<std::size_t>(p)]);
    }
    chart.dataClose();
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so the default has to be set before
    // that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    double fillBest = 1e9, drawBest = 1e9;
    ChartModel chart;
    const std::vector<long double> values[2] = {sampleValues(0), sampleValues(1)};
    for (int run = 0; run < 5; ++run) {
        auto start = std::chrono::steady_clock::now();
        fill(chart, values);
        fillBest = std::min(fillBest, millisecondsSince(start));
    }
    chart.setTitleText(ChartTitle::Top, "Bench");
    chart.setChartType(ChartKindCode::Line);
    QImage image(800, 600, QImage::Format_RGB32);
    for (int run = 0; run < 5; ++run) {
        auto start = std::chrono::steady_clock::now();
        QPainter painter(&image);
        paintChart(painter, chart, QSizeF(800, 600), 0);
        // Ending the painter before the clock is read counts any work it still has to finish.
        painter.end();
        drawBest = std::min(drawBest, millisecondsSince(start));
    }
    std::printf("fill 2 x %d points: %.1f ms (limit 50)\n", points, fillBest);
    std::printf("draw 2 x %d points into 800x600: %.1f ms (limit 50)\n", points, drawBest);
    return fillBest <= 50 && drawBest <= 50 ? 0 : 1;
}
