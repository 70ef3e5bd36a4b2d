/*
 * Reads one chart setting, works out the next value and writes it back through the model's setter,
 * which tells the host. At a limit nothing is written, so the host hears nothing.
 */
#include "graphs/chart_steps.h"

#include "graphs/chart_model.h"

namespace {
// The setters' 16-bit check would refuse one more than this.
constexpr int max16 = 32767;
}

void stepGridLines(ChartModel& chart)
{
    // The modulus stays within the byte setGrid accepts: 255 goes to 0, where 256 would be
    // refused.
    chart.setGrid((chart.grid() + 1) % 256);
}

void increaseDecimals(ChartModel& chart)
{
    if (chart.decimals() < 8)
        chart.setDecimals(chart.decimals() + 1);
}

void decreaseDecimals(ChartModel& chart)
{
    if (chart.decimals() > 1)
        chart.setDecimals(chart.decimals() - 1);
}

void zoomIn(ChartModel& chart)
{
    if (chart.zoomLevel() < max16)
        chart.setZoomLevel(chart.zoomLevel() + 1);
}

void zoomOut(ChartModel& chart)
{
    if (chart.zoomLevel() > 0)
        chart.setZoomLevel(chart.zoomLevel() - 1);
}

void increaseLineWidth(ChartModel& chart)
{
    if (chart.lineWidth() < max16)
        chart.setLineWidth(chart.lineWidth() + 1);
}

void decreaseLineWidth(ChartModel& chart)
{
    if (chart.lineWidth() > 0)
        chart.setLineWidth(chart.lineWidth() - 1);
}

void toggle3D(ChartModel& chart)
{
    chart.setChart3D(!chart.chart3D());
}

void rotate(ChartModel& chart)
{
    if (chart.chart3D())
        chart.runDialog(ChartDialog::Rotate);
}

std::optional<std::string> condense(ChartModel& chart)
{
    // The hint returned belongs to the new gap, not the one just read.
    if (chart.fixedGap() == 0) {
        chart.setFixedGap(1);
        return "Enlarge";
    }
    if (chart.fixedGap() == 1) {
        chart.setFixedGap(0);
        return "Condense";
    }
    return std::nullopt;
}
