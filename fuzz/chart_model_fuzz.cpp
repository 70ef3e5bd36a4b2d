#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graphs/chart_layout.h"
#include "graphs/chart_model.h"

// Any sequence of numbered accesses either is refused with a chart error or
// leaves a chart whose layout has a real, non-empty value range and whose
// hit test only names points that exist.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ChartProperty properties[] = {
        ChartProperty::DataOpen,  ChartProperty::DataClose, ChartProperty::PointValue, ChartProperty::PointXValue,
        ChartProperty::AxisBounds, ChartProperty::Decimals, ChartProperty::Grid,       ChartProperty::ZoomLevel,
        ChartProperty::LineWidth, ChartProperty::FixedGap,  ChartProperty::ThisSerie,  ChartProperty::ChartType,
        ChartProperty::Chart3D,   ChartProperty::PaletteBar,
    };
    ChartModel chart;
    std::size_t at = 0;
    while (at + 1 + 2 + 8 <= size) {
        ChartProperty property = properties[data[at] % std::size(properties)];
        std::int16_t element;
        double value;
        std::memcpy(&element, data + at + 1, sizeof element);
        std::memcpy(&value, data + at + 3, sizeof value);
        at += 11;
        // Keep transfers small so a run stays quick.
        if (property == ChartProperty::DataOpen && std::isfinite(value))
            value = std::fmod(std::fabs(value), 64.0 * 65536);
        if (property == ChartProperty::ZoomLevel && std::isfinite(value))
            value = std::fmod(value, 64.0);
        try {
            chart.setNumber(property, element, value);
        } catch (const ChartError&) {
        }
    }
    ChartSurface surface;
    surface.width = 400;
    surface.height = 300;
    ChartGeometry g = layoutChart(chart, surface);
    if (!(g.scale.hi > g.scale.lo) || !std::isfinite(g.scale.lo) || !std::isfinite(g.scale.hi))
        __builtin_trap();
    if (auto hit = hitTest(chart, g, 200, 150)) {
        if (hit->series < 0 || hit->series >= chart.seriesCount() || hit->point < 0 || hit->point >= chart.pointCount())
            __builtin_trap();
    }
    return 0;
}
