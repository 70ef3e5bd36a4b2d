/*
 * Turns a choice from the chart's popup menu into marker positions and text reports.
 * runInspectionCommand subtracts the stored base from the chosen identifier to find the item,
 * moves a marker if one was chosen, refreshes the enabled flags through updateMenu and then writes
 * the requested report. The flags also guard the reports, so a report needs both markers set since
 * the last reset. The markers are kept as bare series and point indices without their chart, which
 * is why resetInspection has to run when the inspected window changes.
 */
#include "graphs/graphical_inspection.h"

#include <algorithm>
#include <string>

#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "results/report_sink.h"

namespace {

// Both upper bounds are exclusive, so a negative index or a chart without series or points gives
// false.
bool isPlottedPoint(const InspectedChart& inspected, int serie, int point)
{
    return serie >= 0 && serie < inspected.chart.seriesCount() && point >= 0 && point < inspected.chart.pointCount();
}

long double valueAt(const InspectedChart& inspected, int serie, int point)
{
    return inspected.chart.value(serie, point);
}

const std::string& labelAt(const InspectedChart& inspected, int point)
{
    return inspected.chart.pointLabel(point);
}

// The time as a number: what the label shows, without the label's rounding.
long double timeAt(const InspectedChart& chart, int point)
{
    // Point 0 lies at initialTime itself: with initialTime 1 and dt 0.5, point 4 is at time 3.
    return chart.initialTime + chart.dt * static_cast<long double>(point);
}

void writeMarkerSet(ReportSink& results, const InspectedChart& chart, int number, int serie, int point)
{
    results.appendLine("");
    // The time is the point's label here, whereas writeMarkerLines computes it with timeAt.
    results.appendLine("Marker " + std::to_string(number) + " Set To: Series: " + std::to_string(serie) +
                       "\tTime: " + labelAt(chart, point));
    results.appendLine("");
}

void writeMarkerLines(ReportSink& results, const InspectionState& state, const InspectedChart& chart)
{
    results.appendLine("");
    results.appendLine("");
    results.appendLine("Marker1: Series: " + std::to_string(state.marker1Serie) +
                       "\tTime: " + formatGeneral(timeAt(chart, state.marker1Point)));
    results.appendLine("Marker2: Series: " + std::to_string(state.marker2Serie) +
                       "\tTime: " + formatGeneral(timeAt(chart, state.marker2Point)));
    results.appendLine("");
}

void writeDistance(ReportSink& results, const InspectionState& state, const InspectedChart& chart)
{
    writeMarkerLines(results, state, chart);
    // Marker 2 minus marker 1, with the sign kept: with dt 0.5, markers at points 6 and 2 give
    // t2-t1 = -2.
    const long double dt = timeAt(chart, state.marker2Point) - timeAt(chart, state.marker1Point);
    const long double dy = valueAt(chart, state.marker2Serie, state.marker2Point) -
                           valueAt(chart, state.marker1Serie, state.marker1Point);
    results.appendLine("Distance: t2-t1: " + formatGeneral(dt) + "\t y2-y1: " + formatGeneral(dy));
    results.appendLine("");
}

struct ExtremumKind {
    const char* localTitle;
    const char* globalTitle;
    bool maximum;
};

// A local extremum needs a neighbour on both sides, so the ends of the
// series never count; the global one is the best value over the marked
// points, the first on ties.
void writeExtrema(ReportSink& results, const InspectionState& state, const InspectedChart& chart,
                  const ExtremumKind& kind)
{
    writeMarkerLines(results, state, chart);
    // The maxima and minima items are enabled only while both markers share a series, so marker
    // 1's series stands for both.
    const int serie = state.marker1Serie;
    const int lo = std::min(state.marker1Point, state.marker2Point);
    const int hi = std::max(state.marker1Point, state.marker2Point);
    const int last = chart.chart.pointCount() - 1;
    // The comparison is strict, so a plateau has no local extremum: in 1, 3, 3, 2 neither 3 beats
    // its equal neighbour, yet the first 3 becomes the global maximum.
    const auto beats = [&](int a, int b) {
        return kind.maximum ? valueAt(chart, serie, a) > valueAt(chart, serie, b)
                            : valueAt(chart, serie, a) < valueAt(chart, serie, b);
    };
    int best = lo;
    // Neighbours are read from the whole series, not just the marked range, so a marked end point
    // can be a local extremum too. The bounds on i are tested before beats reads i - 1 and i + 1.
    for (int i = lo; i <= hi; ++i) {
        if (i > 0 && i < last && beats(i, i + 1) && beats(i, i - 1))
            results.appendLine(kind.localTitle + formatGeneral(valueAt(chart, serie, i)) + " at time " +
                               labelAt(chart, i));
        if (beats(i, best))
            best = i;
    }
    results.appendLine("");
    results.appendLine(kind.globalTitle + formatGeneral(valueAt(chart, serie, best)) + " at time " +
                       labelAt(chart, best));
}

void writeInflectionPoints(ReportSink& results, const InspectionState& state, const InspectedChart& chart)
{
    writeMarkerLines(results, state, chart);
    const int serie = state.marker1Serie;
    const int lo = std::min(state.marker1Point, state.marker2Point);
    const int hi = std::max(state.marker1Point, state.marker2Point);
    // Looks for a step that is smaller or larger than both steps around it. Values 0, 1, 4, 5 have
    // the steps 1, 3, 1, so the point is reported between the second and third values. The limits
    // keep i - 1 and i + 2 inside the marked range; with fewer than four marked points the loop
    // does not run.
    for (int i = lo + 1; i <= hi - 2; ++i) {
        const long double d1 = valueAt(chart, serie, i) - valueAt(chart, serie, i - 1);
        const long double d2 = valueAt(chart, serie, i + 1) - valueAt(chart, serie, i);
        const long double d3 = valueAt(chart, serie, i + 2) - valueAt(chart, serie, i + 1);
        if ((d2 < d1 && d2 < d3) || (d2 > d1 && d2 > d3))
            results.appendLine("Inflection Point:  between " + labelAt(chart, i) + " and " + labelAt(chart, i + 1));
    }
    results.appendLine("");
}

void updateMenu(const InspectionState& state, InspectionMenu& menu)
{
    // The marker2 flag is left alone here: setting marker 1 enables it and a reset clears it.
    const bool both = state.marker1Set && state.marker2Set;
    const bool sameSerie = both && state.marker1Serie == state.marker2Serie;
    menu.distance = both;
    menu.maxima = sameSerie;
    menu.minima = sameSerie;
    menu.inflectionPoints = sameSerie;
}

}  // namespace

InspectionState& sharedInspectionState()
{
    static InspectionState state;
    return state;
}

void resetInspection(InspectionState& state)
{
    // The series and point fields keep their old values; the cleared flags keep the reports from
    // reading them.
    state.marker1Set = false;
    state.marker2Set = false;
    state.menuBase = -100;
}

void resetInspection(InspectionState& state, InspectionMenu& menu)
{
    resetInspection(state);
    menu = InspectionMenu{};
}

void runInspectionCommand(InspectionState& state, InspectionMenu& menu, const InspectedChart& chart,
                          ReportSink& results, int commandId, int serie, int point)
{
    results.appendLine(std::to_string(commandId));
    // After a reset "Marker 1" is the one enabled item, so the first identifier to arrive is taken
    // as its own. If that is 210, a later 213 gives offset 3, the distance report.
    if (state.menuBase == -100)
        state.menuBase = commandId;
    const auto item = static_cast<InspectionItem>(commandId - state.menuBase);
    // A marker chosen beside the plotted points marks nothing.
    const bool onPoint = isPlottedPoint(chart, serie, point);
    if (item == InspectionItem::Marker1 && onPoint) {
        state.marker1Set = true;
        state.marker1Serie = serie;
        state.marker1Point = point;
        writeMarkerSet(results, chart, 1, serie, point);
        menu.marker2 = true;
    } else if (item == InspectionItem::Marker2 && onPoint) {
        state.marker2Set = true;
        state.marker2Serie = serie;
        state.marker2Point = point;
        writeMarkerSet(results, chart, 2, serie, point);
    }
    // Must follow the marker changes and precede the reports. Moving one marker to another series
    // switches maxima, minima and inflection points off again, while distance stays on.
    updateMenu(state, menu);
    // The reports run only while their item is enabled, so both markers lie on this chart.
    if (item == InspectionItem::Distance && menu.distance)
        writeDistance(results, state, chart);
    else if (item == InspectionItem::Maxima && menu.maxima)
        writeExtrema(results, state, chart, {"Local Maximum: ", "Global Maximum: ", true});
    else if (item == InspectionItem::Minima && menu.minima)
        writeExtrema(results, state, chart, {"Local Minimum: ", "Global Minimum: ", false});
    else if (item == InspectionItem::InflectionPoints && menu.inflectionPoints)
        writeInflectionPoints(results, state, chart);
}
